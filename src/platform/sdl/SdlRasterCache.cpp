/*
 * Saves sprite rasters as raw 4-byte pixels and reads them back into new surfaces. Store and Load
 * build the same path through PathFor, so changed SVG text or another size simply misses. Load
 * answers null for a miss or an unreadable file alike, and Store leaves at most a warning behind,
 * so neither stops the caller from drawing.
 */
#include "platform/sdl/SdlRasterCache.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/Log.h"
#include "platform/TextHash.h"

namespace orb {

namespace {

namespace fs = std::filesystem;

constexpr std::array<char, 8> kMagic{'O', 'R', 'B', 'R', 'A', 'S', 'T', '1'};

// Written and read as raw memory: 8 + 4 + 4 + 4 = 20 bytes in the machine's own byte order. A
// changed layout needs a new kMagic, or older files would be misread.
struct Header {
  std::array<char, 8> magic = kMagic;
  uint32_t format = 0;
  int32_t width = 0;
  int32_t height = 0;
};

}  // namespace

std::string SdlRasterCache::PathFor(const std::string& name, const std::string& svg, int width, int height) const {
  char key[64];
  std::snprintf(key, sizeof key, "-%016llx-%dx%d.raster", static_cast<unsigned long long>(Fnv1a(svg)), width, height);
  return folder_ + "/sprites/" + name + key;
}

SurfacePtr SdlRasterCache::Load(const std::string& name, const std::string& svg, int width, int height) const {
  if (!Enabled()) return nullptr;
  std::ifstream in(PathFor(name, svg, width, height), std::ios::binary);
  Header header;
  if (!in || !in.read(reinterpret_cast<char*>(&header), sizeof header) || header.magic != kMagic) return nullptr;
  // Rasters are at most 4096 on a side; anything else is not a file this cache wrote.
  if (header.width <= 0 || header.height <= 0 || header.width > 4096 || header.height > 4096) return nullptr;
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, header.width, header.height, 32, header.format));
  if (!surface) return nullptr;
  // Rows are stored packed, while a surface's pitch may be wider than width * 4, so each row is
  // placed separately.
  const auto rowBytes = static_cast<std::streamsize>(header.width) * 4;
  for (int y = 0; y < header.height; ++y) {
    if (!in.read(static_cast<char*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch, rowBytes))
      return nullptr;
  }
  return surface;
}

void SdlRasterCache::Store(const std::string& name, const std::string& svg, int width, int height,
                           SDL_Surface& raster) const {
  // Load assumes four bytes per pixel, so other formats are not stored.
  if (!Enabled() || raster.format->BytesPerPixel != 4) return;
  const fs::path path = PathFor(name, svg, width, height);
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  // Written beside its place and renamed into it, so a reader never sees half a file.
  const fs::path partial = path.string() + ".part" + std::to_string(getpid());
  {
    std::ofstream out(partial, std::ios::binary);
    Header header;
    header.format = raster.format->format;
    header.width = raster.w;
    header.height = raster.h;
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    const auto rowBytes = static_cast<std::streamsize>(raster.w) * 4;
    for (int y = 0; y < raster.h && out; ++y)
      out.write(static_cast<const char*>(raster.pixels) + static_cast<ptrdiff_t>(y) * raster.pitch, rowBytes);
    if (!out) {
      out.close();
      fs::remove(partial, error);
      Log::Warning("无法写入图像缓存：" + path.string());
      return;
    }
  }
  // The partial file lies in the same folder, so the rename stays on one filesystem and replaces
  // an existing raster in one step.
  fs::rename(partial, path, error);
  if (error) fs::remove(partial, error);
}

}  // namespace orb
