// Big sprite rasters kept on disk between starts, so a second start rasterises none of its backdrops and panels.
#pragma once

#include <cstdint>
#include <string>

#include "platform/sdl/SdlHandles.h"

namespace orb {

// A raster is found by its sprite's name, a hash of the SVG text and the size asked for: an edited sprite or
// another size is a different file. Files are raw pixels behind a small header, written whole or not at all; a
// file that does not read back as expected is rasterised again.
class SdlRasterCache {
 public:
  // An empty folder keeps nothing (headless screenshots and tests never touch the disk).
  explicit SdlRasterCache(std::string folder) : folder_(std::move(folder)) {}

  bool Enabled() const { return !folder_.empty(); }
  // Only rasters of at least this many pixels are kept: small ones are quicker to make than to read.
  static constexpr long long kMinPixels = 64 * 64;

  SurfacePtr Load(const std::string& name, const std::string& svg, int width, int height) const;
  void Store(const std::string& name, const std::string& svg, int width, int height, SDL_Surface& raster) const;

 private:
  std::string PathFor(const std::string& name, const std::string& svg, int width, int height) const;
  std::string folder_;
};

}  // namespace orb
