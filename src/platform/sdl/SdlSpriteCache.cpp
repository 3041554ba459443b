#include "platform/sdl/SdlSpriteCache.h"

#include <SDL_image.h>

#include <algorithm>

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

}  // namespace

SDL_Texture* SdlSpriteCache::Get(const std::string& name, int width, int height) {
  Sprite& sprite = Load(name);
  if (sprite.broken) return nullptr;
  const auto serves = [&](const Raster& r) { return SpriteSizeBucket::Serves(r.width, r.height, width, height); };
  auto best = sprite.rasters.end();
  for (auto it = sprite.rasters.begin(); it != sprite.rasters.end(); ++it)
    if (serves(*it) && (best == sprite.rasters.end() || it->width * it->height < best->width * best->height)) best = it;
  if (best == sprite.rasters.end()) {
    // A sprite seen at another size before is changing size: its new raster is a bucket, to serve what comes next.
    const bool seenBefore = sprite.drawn;
    return Rasterise(name, sprite, seenBefore ? SpriteSizeBucket::For(width) : width,
                     seenBefore ? SpriteSizeBucket::For(height) : height);
  }
  std::rotate(sprite.rasters.begin(), best, best + 1);
  return sprite.rasters.front().texture.get();
}

SdlSpriteCache::Sprite& SdlSpriteCache::Load(const std::string& name) {
  const auto [entry, inserted] = sprites_.try_emplace(name);
  Sprite& sprite = entry->second;
  if (inserted) {
    const std::string path = spriteDir_ + "/" + name + ".svg";
    sprite.broken = !ReadWholeFile(path, sprite.svg);
    if (sprite.broken) {
      Log::Error("找不到精灵图文件：" + path);
    } else if (sprite.svg.find("<svg") == std::string::npos) {
      // Text that is no SVG never reaches the image library, whose SVG reader leaks what it parsed on failure.
      sprite.broken = true;
      Log::Error("精灵图文件不是 SVG 图片：" + path);
    }
  }
  return sprite;
}

SDL_Texture* SdlSpriteCache::Rasterise(const std::string& name, Sprite& sprite, int width, int height) {
  const bool kept = disk_.Enabled() && static_cast<long long>(width) * height >= SdlRasterCache::kMinPixels;
  SurfacePtr surface = kept ? disk_.Load(name, sprite.svg, width, height) : nullptr;
  if (!surface) {
    ++rasterisations_;
    surface = RasteriseCovering(sprite, width, height);
    if (surface && kept) disk_.Store(name, sprite.svg, width, height, *surface);
  }
  sprite.drawn = true;
  TexturePtr texture(surface ? SDL_CreateTextureFromSurface(renderer_, surface.get()) : nullptr);
  if (!texture) {
    Log::Error("无法绘制精灵图 " + name + ".svg：" + SDL_GetError());
    sprite.broken = true;
    sprite.rasters.clear();
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  sprite.rasters.insert(sprite.rasters.begin(), Raster{width, height, std::move(texture)});
  DropLeastRecentBeyondBudget(sprite);
  return sprite.rasters.front().texture.get();
}

void SdlSpriteCache::DropLeastRecentBeyondBudget(Sprite& sprite) {
  const auto area = [](const Raster& r) { return static_cast<long long>(r.width) * r.height; };
  long long largest = 0, total = 0;
  for (const Raster& r : sprite.rasters) {
    largest = std::max(largest, area(r));
    total += area(r);
  }
  // The newest raster (at the front) always stays.
  while (sprite.rasters.size() > 1 &&
         (sprite.rasters.size() > kSizesPerSprite || total > kAreaPerSprite * largest)) {
    total -= area(sprite.rasters.back());
    sprite.rasters.pop_back();
  }
}

// The rasteriser keeps the image's shape and fits it inside the box, so a panel drawn wider than its art would be
// stretched up and blur. Covering the box instead means the stretch only ever shrinks pixels.
SurfacePtr SdlSpriteCache::RasteriseCovering(Sprite& sprite, int width, int height) {
  if (sprite.aspect <= 0) {
    SurfacePtr fitted = RasteriseSvg(sprite.svg, width, height);
    if (!fitted || fitted->h <= 0) return nullptr;
    sprite.aspect = static_cast<float>(fitted->w) / static_cast<float>(fitted->h);
    if (fitted->w >= width && fitted->h >= height) return fitted;
  }
  const bool boxIsWider = static_cast<float>(width) >= static_cast<float>(height) * sprite.aspect;
  const float coverW = boxIsWider ? static_cast<float>(width) : static_cast<float>(height) * sprite.aspect;
  const float coverH = boxIsWider ? static_cast<float>(width) / sprite.aspect : static_cast<float>(height);
  const bool tooFar = coverW * coverH > static_cast<float>(kMaxCoverOverBox * width * height) ||
                      std::max(coverW, coverH) > static_cast<float>(SpriteSizeBucket::kMaxPixels);
  if (tooFar) return RasteriseSvg(sprite.svg, width, height);
  return boxIsWider ? RasteriseSvg(sprite.svg, width, 0) : RasteriseSvg(sprite.svg, 0, height);
}

}  // namespace orb
