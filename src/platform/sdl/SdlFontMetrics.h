// Glyph metrics of the game's Chinese font, cached per pixel size so the line breaker can measure every frame.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/Backend.h"
#include "platform/sdl/SdlFont.h"

namespace orb {

class SdlFontMetrics : public FontMetrics {
 public:
  explicit SdlFontMetrics(std::shared_ptr<SdlFont> font) : font_(std::move(font)) {}
  // Advances are whole pixels, as SDL_ttf places glyphs, so they add up to the width it renders.
  float Advance(char32_t codepoint, int pixelSize) override;
  float LineHeight(int pixelSize) override { return SizeMetricsAt(pixelSize).lineHeight; }
  float Ascent(int pixelSize) override { return SizeMetricsAt(pixelSize).ascent; }

 private:
  struct SizeMetrics {
    float lineHeight = 0;
    float ascent = 0;
  };
  static uint64_t AdvanceKey(char32_t codepoint, int pixelSize) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(pixelSize)) << 32) | codepoint;
  }
  float MeasureAdvance(char32_t codepoint, int pixelSize);
  const SizeMetrics& SizeMetricsAt(int pixelSize);

  std::shared_ptr<SdlFont> font_;
  std::unordered_map<uint64_t, float> advances_;
  std::unordered_map<int, SizeMetrics> sizes_;
};

}  // namespace orb
