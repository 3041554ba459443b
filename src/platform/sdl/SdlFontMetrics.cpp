/*
 * Answers from two maps that only grow; a miss switches the font to the size asked for and
 * measures there, so repeated queries leave the font alone.
 */
#include "platform/sdl/SdlFontMetrics.h"

namespace orb {

float SdlFontMetrics::Advance(char32_t codepoint, int pixelSize) {
  if (pixelSize <= 0) return 0;
  // Size 32 and 'A' (0x41) give 0x2000000041.
  const uint64_t key = AdvanceKey(codepoint, pixelSize);
  if (const auto found = advances_.find(key); found != advances_.end()) return found->second;
  const float advance = MeasureAdvance(codepoint, pixelSize);
  advances_.emplace(key, advance);
  return advance;
}

float SdlFontMetrics::MeasureAdvance(char32_t codepoint, int pixelSize) {
  TTF_Font* font = font_->AtSize(pixelSize);
  const char32_t shown = font_->Provides(codepoint) ? codepoint : SdlFont::kMissingGlyph;
  int advance = 0;
  // A failed measurement counts as zero width, which Advance caches too, so it is not retried.
  if (TTF_GlyphMetrics32(font, shown, nullptr, nullptr, nullptr, nullptr, &advance) != 0) return 0;
  return static_cast<float>(advance);
}

const SdlFontMetrics::SizeMetrics& SdlFontMetrics::SizeMetricsAt(int pixelSize) {
  if (const auto found = sizes_.find(pixelSize); found != sizes_.end()) return found->second;
  SizeMetrics metrics;
  if (pixelSize > 0) {
    TTF_Font* font = font_->AtSize(pixelSize);
    metrics = {static_cast<float>(TTF_FontLineSkip(font)), static_cast<float>(TTF_FontAscent(font))};
  }
  // The reference survives later insertions, as rehashing an unordered_map does not move its
  // elements.
  return sizes_.emplace(pixelSize, metrics).first->second;
}

}  // namespace orb
