// SVG sprites rasterised at the pixel sizes they are drawn at (in size buckets), kept as textures of one SDL renderer.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlRasterCache.h"

namespace orb {

class SdlSpriteCache {
 public:
  // Big rasters are kept in diskCacheFolder between starts (none when it is empty).
  SdlSpriteCache(SDL_Renderer* renderer, std::string spriteDir, std::string diskCacheFolder = "")
      : renderer_(renderer), spriteDir_(std::move(spriteDir)), disk_(std::move(diskCacheFolder)) {}

  // The sprite <spriteDir>/<name>.svg rasterised for a box of width × height pixels (the raster may be up to one
  // size bucket larger; the renderer shrinks it); null when the file is missing or cannot be read, which is logged
  // once per sprite.
  SDL_Texture* Get(const std::string& name, int width, int height);

  // How many rasters were made (not read from the disk cache) since the cache was created.
  size_t Rasterisations() const { return rasterisations_; }

  // A sprite keeps the sizes it is drawn at while they add up to at most this many times the area of its largest
  // one, and never more than kSizesPerSprite: every bucket an animation passes through (a growing burst, a bar that
  // fills, a banner that swells; together a few times the largest) stays, while a board that is resized again and
  // again does not pile sizes up.
  static constexpr long long kAreaPerSprite = 6;
  static constexpr size_t kSizesPerSprite = 24;

 private:
  struct Raster {
    int width = 0;
    int height = 0;
    TexturePtr texture;
  };
  struct Sprite {
    std::string svg;       // the file's text, read once
    bool broken = false;   // missing or unreadable: already logged, never retried
    float aspect = 0;      // width over height, learned from the first raster
    bool drawn = false;    // has had a raster: a new size after that is a change of size
    std::vector<Raster> rasters;  // most recently used first
  };

  Sprite& Load(const std::string& name);
  static void DropLeastRecentBeyondBudget(Sprite& sprite);
  static SurfacePtr RasteriseCovering(Sprite& sprite, int width, int height);
  SDL_Texture* Rasterise(const std::string& name, Sprite& sprite, int width, int height);

  SDL_Renderer* renderer_;
  std::string spriteDir_;
  SdlRasterCache disk_;
  std::unordered_map<std::string, Sprite> sprites_;
  size_t rasterisations_ = 0;
};

}  // namespace orb
