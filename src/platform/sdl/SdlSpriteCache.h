// SVG sprites rasterised at the pixel sizes they are drawn at (in size buckets), kept as textures of one SDL renderer.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sdl/SdlHandles.h"

namespace orb {

class SdlSpriteCache {
 public:
  SdlSpriteCache(SDL_Renderer* renderer, std::string spriteDir)
      : renderer_(renderer), spriteDir_(std::move(spriteDir)) {}

  // The sprite <spriteDir>/<name>.svg rasterised for a box of width × height pixels (the raster may be up to one
  // size bucket larger; the renderer shrinks it); null when the file is missing or cannot be read, which is logged
  // once per sprite.
  SDL_Texture* Get(const std::string& name, int width, int height);

  // How many rasters were made since the cache was created.
  size_t Rasterisations() const { return rasterisations_; }

  // A sprite keeps at most this many sizes; an orb that pulses or a board that is resized does not pile them up.
  static constexpr size_t kSizesPerSprite = 4;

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
    std::vector<Raster> rasters;  // most recently used first
  };

  Sprite& Load(const std::string& name);
  static SurfacePtr RasteriseCovering(Sprite& sprite, int width, int height);
  SDL_Texture* Rasterise(const std::string& name, Sprite& sprite, int width, int height);

  SDL_Renderer* renderer_;
  std::string spriteDir_;
  std::unordered_map<std::string, Sprite> sprites_;
  size_t rasterisations_ = 0;
};

}  // namespace orb
