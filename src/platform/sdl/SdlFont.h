// The game's Chinese font, opened once through SDL_ttf and switched between pixel sizes.
#pragma once

#include <memory>
#include <string>

#include "platform/sdl/SdlHandles.h"

namespace orb {

struct FontFile {
  std::string path;
  int faceIndex = 0;
};

class SdlFont {
 public:
  // Finds the font through fontconfig and opens it. Throws std::runtime_error naming the package to install when
  // the machine has no Chinese font.
  static std::shared_ptr<SdlFont> OpenChinese();
  // Starts the fontconfig lookup OpenChinese needs on a thread of its own, so it overlaps other start-up work.
  static void FindChineseSoon();
  explicit SdlFont(const FontFile& file);
  ~SdlFont();
  SdlFont(const SdlFont&) = delete;
  SdlFont& operator=(const SdlFont&) = delete;

  // The font set to the pixel size; switching sizes drops SDL_ttf's glyph cache, so callers cache what they measure.
  TTF_Font* AtSize(int pixelSize);
  bool Provides(char32_t codepoint) const { return TTF_GlyphIsProvided32(font_.get(), codepoint) != 0; }
  // Another handle on the same face, for a thread of its own (a handle is never used by two threads at once); null
  // when it cannot be opened. Handles must not be opened or closed by two threads at once either.
  FontPtr OpenAnother() const;

  // What a glyph the font lacks is drawn and measured as, so missing characters look and lay out alike.
  static constexpr char32_t kMissingGlyph = U'\u25A1';

 private:
  FontFile file_;
  FontPtr font_;
  int size_ = 0;
};

}  // namespace orb
