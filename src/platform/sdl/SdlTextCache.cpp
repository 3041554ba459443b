/*
 * Turns a string and pixel size into a white texture once, then hands the same one back on later
 * calls. A list holds the lines in order of use and a hash index points into it, so the two must
 * change together.
 */
#include "platform/sdl/SdlTextCache.h"

#include <functional>

#include "platform/Text.h"

namespace orb {

namespace {

// Glyphs the font lacks become the same box the metrics measure them as, so drawn width matches laid-out width.
std::string WithMissingGlyphsBoxed(std::string_view utf8, const SdlFont& font) {
  std::u32string codepoints = DecodeUtf8(utf8);
  for (char32_t& c : codepoints) {
    if (!font.Provides(c)) c = SdlFont::kMissingGlyph;
  }
  return EncodeUtf8(codepoints);
}

}  // namespace

size_t SdlTextCache::KeyHash::operator()(const KeyView& key) const {
  return std::hash<std::string_view>{}(key.text) * 31 + static_cast<size_t>(key.pixelSize);
}

const SdlTextCache::Line* SdlTextCache::Get(std::string_view utf8, int pixelSize) {
  if (utf8.empty() || pixelSize <= 0) return nullptr;
  if (const auto found = index_.find(KeyView{utf8, pixelSize}); found != index_.end()) {
    // Splicing relinks the node without moving it, so the iterator in the index and line pointers
    // handed out earlier stay valid.
    entries_.splice(entries_.begin(), entries_, found->second);
    return &found->second->line;
  }
  Line line = Render(utf8, pixelSize);
  // A failure is not stored, so the next call for this text renders again.
  if (!line.texture) return nullptr;
  // With room for two, drawing A, B, A, then C drops B. Pointers to the dropped line dangle.
  if (entries_.size() >= capacity_) DropLeastRecent();
  entries_.push_front(Entry{Key{std::string(utf8), pixelSize}, std::move(line)});
  index_.emplace(entries_.front().key, entries_.begin());
  return &entries_.front().line;
}

SdlTextCache::Line SdlTextCache::Render(std::string_view utf8, int pixelSize) {
  const std::string shown = WithMissingGlyphsBoxed(utf8, *font_);
  SurfacePtr surface(TTF_RenderUTF8_Blended(font_->AtSize(pixelSize), shown.c_str(), SDL_Color{255, 255, 255, 255}));
  if (!surface) return {};
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!texture) return {};
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return Line{std::move(texture), surface->w, surface->h};
}

void SdlTextCache::DropLeastRecent() {
  // The index goes first, because the key it needs lives in the list entry.
  index_.erase(entries_.back().key);
  entries_.pop_back();
}

}  // namespace orb
