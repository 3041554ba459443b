#include "platform/sdl/SdlSpriteCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/Log.h"
#include "platform/SpriteSizeBucket.h"

namespace orb {

namespace {

bool ReadWholeFile(const std::string& path, std::string& out) {
  size_t size = 0;
  void* data = SDL_LoadFile(path.c_str(), &size);
  if (data == nullptr) return false;
  out.assign(static_cast<const char*>(data), size);
  SDL_free(data);
  return true;
}

// Fits the image inside width × height keeping its shape; a zero side is left free.
SurfacePtr RasteriseSvg(const std::string& svg, int width, int height) {
  // SDL gives no stream for an empty text, and the loader neither takes nor closes a null one.
  if (svg.empty()) return nullptr;
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!source) return nullptr;
  SurfacePtr surface(IMG_LoadSizedSVG_RW(source, width, height));
  SDL_RWclose(source);
  return surface;
}

// Beyond this, a box is too far from the sprite's shape to be worth covering; it is stretched from the fitted raster.
constexpr long long kMaxCoverOverBox = 4;

long long Area(int width, int height) { return static_cast<long long>(width) * height; }

struct Cover {
  int width = 0;  // at least, in whole pixels
  int height = 0;
  bool byWidth = false;  // the box is wider than the sprite: its width sets the scale
};

// The smallest box of the sprite's shape that covers width × height; none when that is too far from the box.
std::optional<Cover> CoverFor(float aspect, int width, int height) {
  if (!(aspect > 0)) return std::nullopt;
  const bool byWidth = static_cast<float>(width) >= static_cast<float>(height) * aspect;
  const float coverW = byWidth ? static_cast<float>(width) : static_cast<float>(height) * aspect;
  const float coverH = byWidth ? static_cast<float>(width) / aspect : static_cast<float>(height);
  const bool tooFar = coverW * coverH > static_cast<float>(kMaxCoverOverBox * width * height) ||
                      std::max(coverW, coverH) > static_cast<float>(SpriteSizeBucket::kMaxPixels);
  if (tooFar) return std::nullopt;
  return Cover{static_cast<int>(coverW), static_cast<int>(coverH), byWidth};
}

// How far a raster is from the box it would stand in for: the factor it must be scaled by, either way.
double ScaleDistance(int rasterW, int rasterH, int width, int height) {
  const double ratio = static_cast<double>(Area(rasterW, rasterH)) / static_cast<double>(Area(width, height));
  return std::fabs(std::log(ratio));
}

}  // namespace

SDL_Texture* SdlSpriteCache::Get(const std::string& name, int width, int height, bool intoLayer) {
  Sprite& sprite = Load(name);
  if (sprite.broken) return nullptr;
  if (Raster* serving = Serving(sprite, width, height)) {
    serving->drawnInFrame = frame_;
    std::rotate(sprite.rasters.begin(), sprite.rasters.begin() + (serving - sprite.rasters.data()),
                sprite.rasters.begin() + (serving - sprite.rasters.data()) + 1);
    return sprite.rasters.front().texture.get();
  }
  if (workers_ == nullptr || sprite.rasters.empty()) return MakeNow(name, sprite, width, height);
  Pending* pending = FindPending(name, sprite, width, height);
  if (pending == nullptr) {
    SizeToMake(sprite, width, height);
    Submit(name, sprite, width, height);
    SendUnsent();
    pending = &pending_.back();
  }
  pending->stoodIn = true;
  pending->stoodInLayer = pending->stoodInLayer || intoLayer;
  return Nearest(sprite, width, height);
}

void SdlSpriteCache::Prepare(const std::string& name, int width, int height) {
  Sprite& sprite = Load(name);
  if (sprite.broken) return;
  // A frame that shows a sprite without drawing it (from a layer baked earlier) still uses its raster.
  if (Raster* serving = Serving(sprite, width, height)) {
    serving->drawnInFrame = frame_;
    return;
  }
  if (workers_ == nullptr) return;
  if (sprite.rasters.empty()) {
    // Drawn now, a sprite with no raster at all would be made on the main thread: the frame waits for its first one,
    // whatever size that is being made at (a window scaling in asks for a new size every pass).
    preparedReady_ = false;
    const auto first = std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.name == name; });
    if (first != pending_.end()) {
      first->awaited = true;
      return;
    }
  }
  if (FindPending(name, sprite, width, height)) return;
  SizeToMake(sprite, width, height);
  Submit(name, sprite, width, height);
  pending_.back().awaited = sprite.rasters.empty();
}

void SdlSpriteCache::SendUnsent() {
  if (workers_) workers_->Submit(unsent_);
}

// The smallest raster that may be drawn into the box. A box squashed or stretched away from the sprite's shape is
// drawn from a raster covering it, which may be the one another box of the same width (or height) already has: a
// banner swelling in height needs one raster, not one per size it passes.
SdlSpriteCache::Raster* SdlSpriteCache::Serving(Sprite& sprite, int width, int height) {
  const std::optional<Cover> cover = CoverFor(sprite.aspect, width, height);
  Raster* best = nullptr;
  for (Raster& r : sprite.rasters) {
    const bool serves = SpriteSizeBucket::Serves(r.width, r.height, width, height) ||
                        (cover && SpriteSizeBucket::Serves(r.textureWidth, r.textureHeight, cover->width, cover->height));
    if (serves && (best == nullptr || r.bytes < best->bytes)) best = &r;
  }
  return best;
}

SdlSpriteCache::Sprite& SdlSpriteCache::Load(const std::string& name) {
  const auto [entry, inserted] = sprites_.try_emplace(name);
  Sprite& sprite = entry->second;
  if (inserted) {
    const std::string path = spriteDir_ + "/" + name + ".svg";
    auto svg = std::make_shared<std::string>();
    sprite.broken = !ReadWholeFile(path, *svg);
    sprite.svg = std::move(svg);
    if (sprite.broken) {
      Log::Error("找不到精灵图文件：" + path);
    } else if (sprite.svg->find("<svg") == std::string::npos) {
      // Text that is no SVG never reaches the image library, whose SVG reader leaks what it parsed on failure.
      sprite.broken = true;
      Log::Error("精灵图文件不是 SVG 图片：" + path);
    }
  }
  return sprite;
}

void SdlSpriteCache::SizeToMake(const Sprite& sprite, int& width, int& height) {
  // A sprite seen at another size before is changing size: its new raster is a bucket, to serve what comes next.
  if (!sprite.drawn) return;
  width = SpriteSizeBucket::For(width);
  height = SpriteSizeBucket::For(height);
}

// Runs on a worker as well as on the main thread: it reads only what it is handed and the disk cache.
SdlSpriteCache::Made SdlSpriteCache::Make(const std::string& name, const std::string& svg, float aspect, int width,
                                          int height) const {
  Made made;
  made.aspect = aspect;
  const bool kept = disk_.Enabled() && Area(width, height) >= SdlRasterCache::kMinPixels;
  if (kept) made.surface = disk_.Load(name, svg, width, height);
  if (!made.surface) {
    made.rasterised = true;
    made.surface = RasteriseCovering(svg, made.aspect, width, height);
    if (made.surface && kept) disk_.Store(name, svg, width, height, *made.surface);
  }
  // Every raster keeps the sprite's shape, one read from the disk cache too.
  if (made.aspect <= 0 && made.surface && made.surface->h > 0)
    made.aspect = static_cast<float>(made.surface->w) / static_cast<float>(made.surface->h);
  return made;
}

SdlSpriteCache::Pending* SdlSpriteCache::FindPending(const std::string& name, const Sprite& sprite, int width,
                                                     int height) {
  const std::optional<Cover> cover = CoverFor(sprite.aspect, width, height);
  for (Pending& p : pending_) {
    if (p.name != name) continue;
    if (SpriteSizeBucket::Serves(p.width, p.height, width, height)) return &p;
    const std::optional<Cover> coming = CoverFor(sprite.aspect, p.width, p.height);
    if (cover && coming && SpriteSizeBucket::Serves(coming->width, coming->height, cover->width, cover->height))
      return &p;
  }
  return nullptr;
}

void SdlSpriteCache::Submit(const std::string& name, const Sprite& sprite, int width, int height) {
  auto job = std::make_shared<Job>();
  std::future<Made> made = unsent_.Add(
      [this, job, name, svg = sprite.svg, aspect = sprite.aspect, width, height]() -> Made {
        if (job->claimed.exchange(true)) return {};
        return Make(name, *svg, aspect, width, height);
      });
  Pending pending;
  pending.name = name;
  pending.width = width;
  pending.height = height;
  pending.job = std::move(job);
  pending.made = std::move(made);
  pending_.push_back(std::move(pending));
}

// The raster closest in scale stands in, stretched or shrunk by the renderer for the frame or two until the right
// one arrives.
SDL_Texture* SdlSpriteCache::Nearest(Sprite& sprite, int width, int height) {
  Raster* nearest = nullptr;
  double distance = std::numeric_limits<double>::infinity();
  for (Raster& r : sprite.rasters) {
    const double d = ScaleDistance(r.width, r.height, width, height);
    if (d < distance) distance = d, nearest = &r;
  }
  nearest->drawnInFrame = frame_;
  return nearest->texture.get();
}

// The main thread makes the raster itself, unless a worker has already started on it: then it waits for that one.
SDL_Texture* SdlSpriteCache::MakeNow(const std::string& name, Sprite& sprite, int width, int height) {
  if (Pending* pending = FindPending(name, sprite, width, height)) {
    Pending taken = std::move(*pending);
    pending_.erase(pending_.begin() + (pending - pending_.data()));
    Made made = taken.arrived                       ? std::move(*taken.arrived)
                : taken.job->claimed.exchange(true) ? taken.made.get()
                                                    : Make(name, *sprite.svg, sprite.aspect, taken.width, taken.height);
    return Finish(name, sprite, std::move(made), taken.width, taken.height);
  }
  SizeToMake(sprite, width, height);
  return Finish(name, sprite, Make(name, *sprite.svg, sprite.aspect, width, height), width, height);
}

SDL_Texture* SdlSpriteCache::Finish(const std::string& name, Sprite& sprite, Made made, int width, int height,
                                    TexturePtr texture) {
  if (made.rasterised) ++rasterisations_;
  if (sprite.aspect <= 0) sprite.aspect = made.aspect;
  sprite.drawn = true;
  if (!texture && made.surface) texture.reset(SDL_CreateTextureFromSurface(renderer_, made.surface.get()));
  if (!texture) {
    if (!sprite.broken) Log::Error("无法绘制精灵图 " + name + ".svg：" + SDL_GetError());
    sprite.broken = true;
    for (const Raster& r : sprite.rasters) heldBytes_ -= r.bytes;
    sprite.rasters.clear();
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  const long long bytes = Area(made.surface->w, made.surface->h) * 4;
  heldBytes_ += bytes;
  sprite.rasters.insert(sprite.rasters.begin(),
                        Raster{width, height, made.surface->w, made.surface->h, std::move(texture), bytes, frame_});
  DropLeastRecentBeyondBudget(sprite);
  return sprite.rasters.front().texture.get();
}

void SdlSpriteCache::BeginFrame(long long budgetBytes) {
  FinishArrived();
  DropLeastRecentlyDrawnBeyond(budgetBytes);
  ++frame_;
}

bool SdlSpriteCache::TakeLateArrivals() {
  FinishArrived();
  return std::exchange(lateArrivals_, false);
}

// Making a texture is the main thread's share of a raster, about a millisecond a megabyte under a software GL: a
// pass takes the arrivals that fit in this much (and at least one), the rest the next passes.
constexpr long long kArrivalBytesPerPass = 1024 * 1024;

void SdlSpriteCache::FinishArrived() {
  SendUnsent();
  long long uploaded = 0;
  for (size_t i = 0; i < pending_.size() && uploaded < kArrivalBytesPerPass;) {
    Pending& p = pending_[i];
    if (!p.arrived && p.made.wait_for(std::chrono::seconds(0)) == std::future_status::ready) p.arrived = p.made.get();
    const long long bytes = p.arrived && p.arrived->surface ? Area(p.arrived->surface->w, p.arrived->surface->h) * 4 : 0;
    // A first raster a frame is held for goes up whole: the pass shows nothing, and the frame waits no longer.
    const bool waits = !p.arrived || (!p.awaited && (bytes > kArrivalBytesPerPass
                                                         ? !UploadStrip(p, uploaded)
                                                         : uploaded > 0 && uploaded + bytes > kArrivalBytesPerPass));
    if (waits) {
      ++i;
      continue;
    }
    if (p.awaited || bytes <= kArrivalBytesPerPass) uploaded += bytes;
    Pending arrived = std::move(p);
    pending_.erase(pending_.begin() + static_cast<ptrdiff_t>(i));
    Sprite& sprite = sprites_.at(arrived.name);
    if (sprite.broken) continue;
    Made made = std::move(*arrived.arrived);
    Finish(arrived.name, sprite, std::move(made), arrived.width, arrived.height, std::move(arrived.texture));
    lateArrivals_ = lateArrivals_ || arrived.stoodIn;
    lateArrivalsInLayer_ = lateArrivalsInLayer_ || arrived.stoodInLayer;
  }
}

// A raster bigger than a pass's upload goes up in strips of rows, over as many passes as it takes; true once it is
// all up (or its texture cannot be made: Finish then reports it).
bool SdlSpriteCache::UploadStrip(Pending& pending, long long& uploaded) {
  const SDL_Surface& surface = *pending.arrived->surface;
  if (!pending.texture) {
    pending.texture.reset(
        SDL_CreateTexture(renderer_, surface.format->format, SDL_TEXTUREACCESS_STATIC, surface.w, surface.h));
    if (!pending.texture) return true;
  }
  const long long rowBytes = static_cast<long long>(surface.w) * 4;
  const int rows = static_cast<int>(
      std::clamp<long long>((kArrivalBytesPerPass - uploaded) / rowBytes, 1, surface.h - pending.rowsUploaded));
  const SDL_Rect strip{0, pending.rowsUploaded, surface.w, rows};
  SDL_UpdateTexture(pending.texture.get(), &strip,
                    static_cast<const Uint8*>(surface.pixels) + static_cast<ptrdiff_t>(pending.rowsUploaded) * surface.pitch,
                    surface.pitch);
  pending.rowsUploaded += rows;
  uploaded += rows * rowBytes;
  return pending.rowsUploaded >= surface.h;
}

void SdlSpriteCache::DropLeastRecentBeyondBudget(Sprite& sprite) {
  long long largest = 0, total = 0;
  for (const Raster& r : sprite.rasters) {
    largest = std::max(largest, Area(r.width, r.height));
    total += Area(r.width, r.height);
  }
  // The newest raster (at the front) always stays.
  while (sprite.rasters.size() > 1 &&
         (sprite.rasters.size() > kSizesPerSprite || total > kAreaPerSprite * largest)) {
    total -= Area(sprite.rasters.back().width, sprite.rasters.back().height);
    heldBytes_ -= sprite.rasters.back().bytes;
    sprite.rasters.pop_back();
  }
}

// Drops the rasters drawn longest ago until the rest fit; what the last kInUseFrames frames drew always stays, so
// the budget may be exceeded by screens that need more.
void SdlSpriteCache::DropLeastRecentlyDrawnBeyond(long long budgetBytes) {
  while (heldBytes_ > budgetBytes) {
    Sprite* owner = nullptr;
    size_t index = 0;
    uint64_t oldest = frame_ > kInUseFrames ? frame_ - kInUseFrames + 1 : 0;
    for (auto& [name, sprite] : sprites_)
      for (size_t i = 0; i < sprite.rasters.size(); ++i)
        if (sprite.rasters[i].drawnInFrame < oldest) oldest = sprite.rasters[i].drawnInFrame, owner = &sprite, index = i;
    if (owner == nullptr) return;
    heldBytes_ -= owner->rasters[index].bytes;
    owner->rasters.erase(owner->rasters.begin() + static_cast<ptrdiff_t>(index));
  }
}

// The rasteriser keeps the image's shape and fits it inside the box, so a panel drawn wider than its art would be
// stretched up and blur. Covering the box instead means the stretch only ever shrinks pixels.
SurfacePtr SdlSpriteCache::RasteriseCovering(const std::string& svg, float& aspect, int width, int height) {
  if (aspect <= 0) {
    SurfacePtr fitted = RasteriseSvg(svg, width, height);
    if (!fitted || fitted->h <= 0) return nullptr;
    aspect = static_cast<float>(fitted->w) / static_cast<float>(fitted->h);
    if (fitted->w >= width && fitted->h >= height) return fitted;
  }
  const std::optional<Cover> cover = CoverFor(aspect, width, height);
  if (!cover) return RasteriseSvg(svg, width, height);
  return cover->byWidth ? RasteriseSvg(svg, width, 0) : RasteriseSvg(svg, 0, height);
}

}  // namespace orb
