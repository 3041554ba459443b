// The font's glyphs rendered once per pixel size into a few shared textures, and lines of text drawn from them.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/sdl/SdlFont.h"
#include "platform/sdl/SdlHandles.h"

namespace orb {

// A window draws text that changes every frame (damage numbers, counters, a banner's growing letters): a glyph is
// far cheaper to render than a line, and each one is rendered once, so a new line costs the main thread almost
// nothing and no texture per line is kept. Glyphs sit at the pens the font metrics give, so drawn text lines up with
// its layout.
class SdlGlyphAtlas {
 public:
  SdlGlyphAtlas(SDL_Renderer* renderer, std::shared_ptr<SdlFont> font) : renderer_(renderer), font_(std::move(font)) {}

  // Draws the line in white tinted by tint, its top-left at (x, y) in whole pixels.
  void Draw(std::string_view utf8, int x, int y, int pixelSize, SDL_Color tint);
  // Before a frame draws anything: the glyphs new in the last one move into their pages. Changing a page a frame
  // has already drawn from would make the GPU finish that frame's drawing first, so new glyphs are drawn from
  // textures of their own until then.
  void BeginFrame();
  long long HeldBytes() const { return static_cast<long long>(pages_.size()) * kPageSide * kPageSide * 4; }
  size_t Glyphs() const { return glyphs_.size(); }

  // Pages are made as glyphs need room, a megabyte at a time; when all are full, every glyph is rendered afresh as
  // it is next drawn.
  static constexpr int kPageSide = 512;
  static constexpr size_t kMaxPages = 8;

 private:
  struct Glyph {
    int advance = 0;
    SDL_Rect ink{};  // the glyph's visible pixels, from the pen and the line's top
    int page = -1;   // -1: in no page
    SDL_Rect source{};
    TexturePtr own;  // the glyph as rendered: drawn from until it is in its page, or always if no page fits it
    SDL_Rect ownSource{};
    SurfacePtr pixels;  // new this frame, to be copied into its page
  };
  struct Shelf {
    int page = 0;
    int y = 0;
    int height = 0;
    int usedWidth = 0;
  };
  static uint64_t Key(char32_t codepoint, int pixelSize) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(pixelSize)) << 32) | codepoint;
  }
  const Glyph& Find(char32_t codepoint, int pixelSize);
  Glyph Render(char32_t codepoint, int pixelSize);
  void Draw(const Glyph& glyph, int x, int y, SDL_Color tint);
  static bool FitsAPage(int width, int height);
  bool Place(int width, int height, Glyph& glyph);
  bool AddPage();
  void Clear();

  SDL_Renderer* renderer_;
  std::shared_ptr<SdlFont> font_;
  std::unordered_map<uint64_t, Glyph> glyphs_;
  std::vector<TexturePtr> pages_;
  std::vector<Shelf> shelves_;
  std::vector<int> pageBottoms_;  // the first row of each page no shelf holds yet
  std::vector<uint64_t> fresh_;   // the glyphs new this frame
  bool full_ = false;             // a glyph found no room: start over next frame
};

}  // namespace orb
