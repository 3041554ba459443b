#include "platform/sdl/SdlGlyphAtlas.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/Text.h"

namespace orb {

namespace {

// Transparent gaps between glyphs, so linear filtering never pulls in a neighbour.
constexpr int kGap = 1;

// A glyph joins a shelf whose height it fills at least this well, so small glyphs do not waste tall rows.
bool FitsShelf(int shelfHeight, int glyphHeight) { return glyphHeight <= shelfHeight && glyphHeight * 5 >= shelfHeight * 4; }

}  // namespace

void SdlGlyphAtlas::Draw(std::string_view utf8, int x, int y, int pixelSize, SDL_Color tint, bool intoLayer) {
  if (utf8.empty() || pixelSize <= 0) return;
  int pen = x;
  for (const char32_t c : DecodeUtf8(utf8)) {
    const uint64_t key = Key(c, pixelSize);
    const auto pending = glyphs_.count(key) != 0 ? pending_.end() : pending_.find(key);
    int standInSize = 0;
    const Glyph* standIn = pending != pending_.end() ? StandIn(c, pixelSize, standInSize) : nullptr;
    if (standIn != nullptr) {
      const float scale = static_cast<float>(pixelSize) / static_cast<float>(standInSize);
      DrawScaled(*standIn, pen, y, scale, tint);
      pen += static_cast<int>(std::lround(static_cast<float>(standIn->advance) * scale));
      pending->second.stoodIn = true;
      pending->second.stoodInLayer = pending->second.stoodInLayer || intoLayer;
      continue;
    }
    const Glyph& glyph = Find(c, pixelSize);
    DrawScaled(glyph, pen, y, 1, tint);
    pen += glyph.advance;
  }
}

// How far from the size asked for a rendered size may stand in: text animating through sizes finds the size of the
// frame before.
constexpr int kStandInSizes = 6;

const SdlGlyphAtlas::Glyph* SdlGlyphAtlas::StandIn(char32_t codepoint, int pixelSize, int& standInSize) const {
  for (int apart = 1; apart <= kStandInSizes; ++apart) {
    for (const int size : {pixelSize - apart, pixelSize + apart}) {
      if (size <= 0) continue;
      if (const auto found = glyphs_.find(Key(codepoint, size)); found != glyphs_.end()) {
        standInSize = size;
        return &found->second;
      }
    }
  }
  return nullptr;
}

// The glyph's ink at the pen, scaled about the pen and the line's top (1: as rendered, pixel for pixel).
void SdlGlyphAtlas::DrawScaled(const Glyph& glyph, int x, int y, float scale, SDL_Color tint) {
  SDL_Texture* texture = glyph.own ? glyph.own.get()
                         : glyph.page >= 0 ? pages_[static_cast<size_t>(glyph.page)].get()
                                           : nullptr;
  if (texture == nullptr) return;
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  const SDL_FRect box{static_cast<float>(x) + static_cast<float>(glyph.ink.x) * scale,
                      static_cast<float>(y) + static_cast<float>(glyph.ink.y) * scale,
                      static_cast<float>(glyph.ink.w) * scale, static_cast<float>(glyph.ink.h) * scale};
  SDL_RenderCopyF(renderer_, texture, glyph.own ? &glyph.ownSource : &glyph.source, &box);
}

bool SdlGlyphAtlas::TakeLateArrivals() {
  AdoptArrived();
  return std::exchange(lateArrivals_, false);
}

void SdlGlyphAtlas::BeginFrame() {
  AdoptArrived();
  if (full_) {
    Clear();
    return;
  }
  for (const uint64_t key : fresh_) {
    Glyph& glyph = glyphs_.at(key);
    CopyIntoPage(glyph, *glyph.pixels);
    glyph.pixels.reset();
    glyph.own.reset();
  }
  fresh_.clear();
}

const SdlGlyphAtlas::Glyph& SdlGlyphAtlas::Find(char32_t codepoint, int pixelSize) {
  const uint64_t key = Key(codepoint, pixelSize);
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  Rendered rendered;
  if (const auto pending = pending_.find(key); pending != pending_.end()) {
    rendered = Claim(pending->second);
    if (!rendered.done) rendered = RenderHere(codepoint, pixelSize);
    pending_.erase(pending);
  } else {
    rendered = RenderHere(codepoint, pixelSize);
  }
  return Adopt(key, std::move(rendered), /*midFrame=*/true);
}

void SdlGlyphAtlas::Prepare(std::string_view utf8, int pixelSize) {
  if (workers_ == nullptr || pixelSize <= 0) return;
  for (const char32_t c : DecodeUtf8(utf8)) {
    const uint64_t key = Key(c, pixelSize);
    if (glyphs_.count(key) != 0) continue;
    const auto pending = pending_.find(key);
    if (pending == pending_.end()) {
      Order(key, c, pixelSize);
    } else if (pending->second.rendered.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      AdoptArrived();
      if (glyphs_.count(key) != 0) continue;
    }
    int standInSize = 0;
    if (pending_.count(key) == 0 || StandIn(c, pixelSize, standInSize) == nullptr) preparedReady_ = false;
  }
}

// Glyphs the font lacks become the same box the metrics measure them as.
char32_t SdlGlyphAtlas::Shown(char32_t codepoint) const {
  return font_->Provides(codepoint) ? codepoint : SdlFont::kMissingGlyph;
}

void SdlGlyphAtlas::Order(uint64_t key, char32_t codepoint, int pixelSize) {
  auto job = std::make_shared<Job>();
  std::promise<Rendered> promise;
  pending_.emplace(key, Pending{job, promise.get_future()});
  orders_.push_back(GlyphOrder{std::move(job), std::move(promise), Shown(codepoint), pixelSize});
}

// A frame's new glyphs go to the workers in one batch per thread: a few hand-overs instead of one per glyph, so the
// main thread seldom meets a worker holding the queue's lock.
void SdlGlyphAtlas::SendOrders() {
  if (orders_.empty()) return;
  const size_t batches = std::min<size_t>(workers_->ThreadCount(), orders_.size());
  std::vector<std::vector<GlyphOrder>> split(batches);
  for (size_t i = 0; i < orders_.size(); ++i) split[i % batches].push_back(std::move(orders_[i]));
  orders_.clear();
  for (std::vector<GlyphOrder>& batch : split) {
    workers_->Submit([handles = handles_, batch = std::move(batch)]() mutable {
      FontPtr font = handles->Borrow();
      int size = 0;
      for (GlyphOrder& order : batch) {
        if (order.job->claimed.exchange(true)) continue;
        if (font && order.pixelSize != size && TTF_SetFontSize(font.get(), order.pixelSize) == 0) size = order.pixelSize;
        order.promise.set_value(font && size == order.pixelSize ? RenderWith(font.get(), order.shown) : Rendered{});
      }
      if (font) handles->GiveBack(std::move(font));
    });
  }
}

// The worker's glyph when it has started on it (waited for), else nothing: the caller renders it itself.
SdlGlyphAtlas::Rendered SdlGlyphAtlas::Claim(Pending& pending) {
  if (!pending.job->claimed.exchange(true)) return {};
  return pending.rendered.get();
}

SdlGlyphAtlas::~SdlGlyphAtlas() {
  for (auto& [key, pending] : pending_)
    if (pending.job->claimed.exchange(true)) pending.rendered.wait();
}

FontPtr SdlGlyphAtlas::FontHandles::Borrow() {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (idle_.empty()) return font_->OpenAnother();  // under the lock: two threads must not open handles at once
  FontPtr handle = std::move(idle_.back());
  idle_.pop_back();
  return handle;
}

void SdlGlyphAtlas::FontHandles::GiveBack(FontPtr handle) {
  const std::lock_guard<std::mutex> lock(mutex_);
  idle_.push_back(std::move(handle));
}

void SdlGlyphAtlas::AdoptArrived() {
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->second.rendered.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      ++it;
      continue;
    }
    Rendered rendered = it->second.rendered.get();
    const uint64_t key = it->first;
    lateArrivals_ = lateArrivals_ || it->second.stoodIn;
    lateArrivalsInLayer_ = lateArrivalsInLayer_ || it->second.stoodInLayer;
    it = pending_.erase(it);
    if (rendered.done && glyphs_.count(key) == 0) Adopt(key, std::move(rendered), /*midFrame=*/false);
  }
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

SdlGlyphAtlas::Rendered SdlGlyphAtlas::RenderHere(char32_t codepoint, int pixelSize) {
  return RenderWith(font_->AtSize(pixelSize), Shown(codepoint));
}

SdlGlyphAtlas::Rendered SdlGlyphAtlas::RenderWith(TTF_Font* font, char32_t shown) {
  Rendered rendered;
  rendered.done = true;  // a glyph the font cannot measure is drawn as nothing, and not asked for again
  if (TTF_GlyphMetrics32(font, shown, &rendered.minX, nullptr, nullptr, nullptr, &rendered.advance) != 0) return rendered;
  SurfacePtr surface(TTF_RenderGlyph32_Blended(font, shown, SDL_Color{255, 255, 255, 255}));
  if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888) return rendered;
  rendered.ink = InkOf(*surface);
  if (rendered.ink.w > 0) rendered.surface = std::move(surface);
  return rendered;
}

const SdlGlyphAtlas::Glyph& SdlGlyphAtlas::Adopt(uint64_t key, Rendered rendered, bool midFrame) {
  Glyph& glyph = glyphs_.emplace(key, Glyph{}).first->second;
  glyph.advance = rendered.advance;
  if (!rendered.surface) return glyph;
  glyph.ownSource = rendered.ink;
  // Drawn where the line renderer puts it: a glyph reaching behind its pen widens the line's box leftwards.
  glyph.ink = {glyph.ownSource.x + std::min(0, rendered.minX), glyph.ownSource.y, glyph.ownSource.w,
               glyph.ownSource.h};
  // A glyph too big for any page keeps its own texture; one with no room left waits until the pages start over.
  const bool fits = FitsAPage(glyph.ink.w, glyph.ink.h);
  const bool placed = fits && !full_ && Place(glyph.ink.w, glyph.ink.h, glyph);
  full_ = full_ || (fits && !placed);
  // Between frames a glyph goes straight into its page; in the middle of one, that page may have been drawn from.
  if (placed && !midFrame) {
    CopyIntoPage(glyph, *rendered.surface);
    return glyph;
  }
  glyph.own.reset(SDL_CreateTextureFromSurface(renderer_, rendered.surface.get()));
  if (glyph.own) SDL_SetTextureBlendMode(glyph.own.get(), SDL_BLENDMODE_BLEND);
  if (placed) {
    glyph.pixels = std::move(rendered.surface);
    fresh_.push_back(key);
  }
  return glyph;
}

void SdlGlyphAtlas::CopyIntoPage(const Glyph& glyph, const SDL_Surface& pixels) {
  const auto* inkPixels = static_cast<const Uint8*>(pixels.pixels) +
                          static_cast<ptrdiff_t>(glyph.ownSource.y) * pixels.pitch + glyph.ownSource.x * 4;
  SDL_UpdateTexture(pages_[static_cast<size_t>(glyph.page)].get(), &glyph.source, inkPixels, pixels.pitch);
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
