#include "platform/sdl/SdlGlyphAtlas.h"

#include <algorithm>

#include "platform/Text.h"

namespace orb {

namespace {

// Transparent gaps between glyphs, so linear filtering never pulls in a neighbour.
constexpr int kGap = 1;

// A glyph joins a shelf whose height it fills at least this well, so small glyphs do not waste tall rows.
bool FitsShelf(int shelfHeight, int glyphHeight) { return glyphHeight <= shelfHeight && glyphHeight * 5 >= shelfHeight * 4; }

}  // namespace

void SdlGlyphAtlas::Draw(std::string_view utf8, int x, int y, int pixelSize, SDL_Color tint) {
  if (utf8.empty() || pixelSize <= 0) return;
  int pen = x;
  for (const char32_t c : DecodeUtf8(utf8)) {
    const Glyph& glyph = Find(c, pixelSize);
    Draw(glyph, pen + glyph.ink.x, y + glyph.ink.y, tint);
    pen += glyph.advance;
  }
}

void SdlGlyphAtlas::Draw(const Glyph& glyph, int x, int y, SDL_Color tint) {
  SDL_Texture* texture = glyph.own ? glyph.own.get()
                         : glyph.page >= 0 ? pages_[static_cast<size_t>(glyph.page)].get()
                                           : nullptr;
  if (texture == nullptr) return;
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  const SDL_Rect box{x, y, glyph.ink.w, glyph.ink.h};
  SDL_RenderCopy(renderer_, texture, glyph.own ? &glyph.ownSource : &glyph.source, &box);
}

void SdlGlyphAtlas::BeginFrame() {
  if (full_) {
    Clear();
    return;
  }
  for (const uint64_t key : fresh_) {
    Glyph& glyph = glyphs_.at(key);
    const SDL_Surface& pixels = *glyph.pixels;
    const auto* inkPixels = static_cast<const Uint8*>(pixels.pixels) +
                            static_cast<ptrdiff_t>(glyph.ownSource.y) * pixels.pitch + glyph.ownSource.x * 4;
    SDL_UpdateTexture(pages_[static_cast<size_t>(glyph.page)].get(), &glyph.source, inkPixels, pixels.pitch);
    glyph.pixels.reset();
    glyph.own.reset();
  }
  fresh_.clear();
}

const SdlGlyphAtlas::Glyph& SdlGlyphAtlas::Find(char32_t codepoint, int pixelSize) {
  const uint64_t key = Key(codepoint, pixelSize);
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  Glyph& glyph = glyphs_.emplace(key, Render(codepoint, pixelSize)).first->second;
  if (glyph.pixels) fresh_.push_back(key);
  return glyph;
}

namespace {

// The smallest box holding every pixel of the glyph that is not fully transparent; empty for a space.
SDL_Rect InkOf(const SDL_Surface& glyph) {
  int left = glyph.w, right = -1, top = glyph.h, bottom = -1;
  for (int y = 0; y < glyph.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(glyph.pixels) +
                                                      static_cast<ptrdiff_t>(y) * glyph.pitch);
    for (int x = 0; x < glyph.w; ++x) {
      if ((row[x] & glyph.format->Amask) == 0) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {};
  return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

SdlGlyphAtlas::Glyph SdlGlyphAtlas::Render(char32_t codepoint, int pixelSize) {
  TTF_Font* font = font_->AtSize(pixelSize);
  // Glyphs the font lacks become the same box the metrics measure them as.
  const char32_t shown = font_->Provides(codepoint) ? codepoint : SdlFont::kMissingGlyph;
  Glyph glyph;
  int minX = 0;
  if (TTF_GlyphMetrics32(font, shown, &minX, nullptr, nullptr, nullptr, &glyph.advance) != 0) return glyph;
  SurfacePtr surface(TTF_RenderGlyph32_Blended(font, shown, SDL_Color{255, 255, 255, 255}));
  if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888) return glyph;
  glyph.ownSource = InkOf(*surface);
  if (glyph.ownSource.w <= 0) return glyph;
  // Drawn where the line renderer puts it: a glyph reaching behind its pen widens the line's box leftwards.
  glyph.ink = {glyph.ownSource.x + std::min(0, minX), glyph.ownSource.y, glyph.ownSource.w, glyph.ownSource.h};
  glyph.own.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!glyph.own) return glyph;
  SDL_SetTextureBlendMode(glyph.own.get(), SDL_BLENDMODE_BLEND);
  // A glyph too big for any page keeps its own texture; one with no room left waits until the pages start over.
  if (!FitsAPage(glyph.ink.w, glyph.ink.h)) return glyph;
  full_ = full_ || !Place(glyph.ink.w, glyph.ink.h, glyph);
  if (!full_) glyph.pixels = std::move(surface);
  return glyph;
}

// Shelf packing: rows of similar height filled left to right, a new row below the last when none has room.
bool SdlGlyphAtlas::FitsAPage(int width, int height) { return width + kGap <= kPageSide && height + kGap <= kPageSide; }

bool SdlGlyphAtlas::Place(int width, int height, Glyph& glyph) {
  for (Shelf& shelf : shelves_) {
    if (FitsShelf(shelf.height, height) && shelf.usedWidth + width + kGap <= kPageSide) {
      glyph.page = shelf.page;
      glyph.source = {shelf.usedWidth, shelf.y, width, height};
      shelf.usedWidth += width + kGap;
      return true;
    }
  }
  const int rowHeight = height + kGap;
  auto page = std::find_if(pageBottoms_.begin(), pageBottoms_.end(),
                           [&](int bottom) { return bottom + rowHeight <= kPageSide; });
  if (page == pageBottoms_.end()) {
    if (!AddPage()) return false;
    page = pageBottoms_.end() - 1;
  }
  const int pageIndex = static_cast<int>(page - pageBottoms_.begin());
  shelves_.push_back(Shelf{pageIndex, *page, height, width + kGap});
  glyph.page = pageIndex;
  glyph.source = {0, *page, width, height};
  *page += rowHeight;
  return true;
}

bool SdlGlyphAtlas::AddPage() {
  if (pages_.size() >= kMaxPages) return false;
  TexturePtr page(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPageSide, kPageSide));
  if (!page) return false;
  // A new texture's pixels are undefined; the gaps between glyphs must be transparent.
  const std::vector<Uint32> clear(static_cast<size_t>(kPageSide) * kPageSide, 0);
  SDL_UpdateTexture(page.get(), nullptr, clear.data(), kPageSide * 4);
  SDL_SetTextureBlendMode(page.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(page.get(), SDL_ScaleModeNearest);
  pages_.push_back(std::move(page));
  pageBottoms_.push_back(0);
  return true;
}

void SdlGlyphAtlas::Clear() {
  glyphs_.clear();
  shelves_.clear();
  fresh_.clear();
  full_ = false;
  std::fill(pageBottoms_.begin(), pageBottoms_.end(), 0);
  const std::vector<Uint32> clear(static_cast<size_t>(kPageSide) * kPageSide, 0);
  for (const TexturePtr& page : pages_) SDL_UpdateTexture(page.get(), nullptr, clear.data(), kPageSide * 4);
}

}  // namespace orb
