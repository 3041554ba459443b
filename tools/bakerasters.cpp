// Bakes the sprite rasters a browser page's first frame draws into PNG files beside the page, so that a first
// visit decodes pixels instead of parsing SVGs on the page's one thread: bakerasters LIST SPRITES SITE.
// LIST has one "scene sprite WxH" a line (# starts a comment): the scene whose first frame draws the raster. Each
// raster goes to SITE/raster-cache/ under the same key the page's raster store uses (sprite, FNV-1a of the SVG text,
// size), and SITE/baked-rasters.js lists the keys by scene.
#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/TextHash.h"

namespace {

constexpr int kMaxSide = 4096;

struct Raster {
  std::string scene;
  std::string sprite;
  int width = 0;
  int height = 0;
};

// Sprite and scene names are plain (letters, digits, '_'): they are file names and URL parts as they stand.
bool IsPlainName(const std::string& name) {
  if (name.empty()) return false;
  for (const char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

bool ParseSide(std::string_view text, int& side) {
  const auto end = text.data() + text.size();
  return std::from_chars(text.data(), end, side).ptr == end && side >= 1 && side <= kMaxSide;
}

// The list's rasters; a malformed line is reported with its number and stops the bake.
bool ReadList(const char* path, std::vector<Raster>& rasters) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "无法读取 %s\n", path);
    return false;
  }
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    Raster raster;
    std::string size;
    fields >> raster.scene >> raster.sprite >> size;
    const size_t x = size.find('x');
    if (!IsPlainName(raster.scene) || !IsPlainName(raster.sprite) || x == std::string::npos ||
        !ParseSide(std::string_view(size).substr(0, x), raster.width) ||
        !ParseSide(std::string_view(size).substr(x + 1), raster.height)) {
      std::fprintf(stderr, "%s:%d: 应为“场景名 精灵名 宽x高”（边长 1 到 %d）：%s\n", path, number, kMaxSide, line.c_str());
      return false;
    }
    rasters.push_back(raster);
  }
  return true;
}

// The sprite at exactly width × height: the loader fits the image inside the box keeping its shape, and a side it
// leaves a pixel short is stretched, as the page stretches an SVG to the box it draws it in.
SDL_Surface* Rasterise(const std::string& svg, int width, int height) {
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* fitted = source ? IMG_LoadSizedSVG_RW(source, width, height) : nullptr;
  if (source) SDL_RWclose(source);
  if (!fitted || (fitted->w == width && fitted->h == height)) return fitted;
  SDL_Surface* exact = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (exact) {
    SDL_SetSurfaceBlendMode(fitted, SDL_BLENDMODE_NONE);
    SDL_BlitScaled(fitted, nullptr, exact, nullptr);
  }
  SDL_FreeSurface(fitted);
  return exact;
}

bool Bake(const Raster& raster, const std::filesystem::path& sprites, const std::filesystem::path& site,
          std::string& key) {
  const std::filesystem::path file = sprites / (raster.sprite + ".svg");
  std::ifstream in(file, std::ios::binary);
  const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in || svg.empty()) {
    std::fprintf(stderr, "无法读取 %s\n", file.c_str());
    return false;
  }
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(orb::Fnv1a(svg)));
  key = raster.sprite + "/" + hash + "/" + std::to_string(raster.width) + "x" + std::to_string(raster.height) + ".png";
  const std::filesystem::path out = site / "raster-cache" / key;
  std::error_code error;
  std::filesystem::create_directories(out.parent_path(), error);
  SDL_Surface* surface = Rasterise(svg, raster.width, raster.height);
  if (!surface) {
    std::fprintf(stderr, "无法把 %s 绘制成 %d×%d：%s\n", file.c_str(), raster.width, raster.height, SDL_GetError());
    return false;
  }
  const int saved = IMG_SavePNG(surface, out.c_str());
  SDL_FreeSurface(surface);
  if (saved != 0) {
    std::fprintf(stderr, "无法写入 %s：%s\n", out.c_str(), SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "用法: bakerasters 列表 精灵目录 网站目录\n");
    return 2;
  }
  std::vector<Raster> rasters;
  if (!ReadList(argv[1], rasters)) return 1;
  const std::filesystem::path site = argv[3];
  std::error_code error;
  std::filesystem::remove_all(site / "raster-cache", error);
  std::map<std::string, std::string> keysByScene;
  for (const Raster& raster : rasters) {
    std::string key;
    if (!Bake(raster, argv[2], site, key)) return 1;
    std::string& keys = keysByScene[raster.scene];
    keys += (keys.empty() ? "\"" : ",\n    \"") + key + "\"";
  }
  const std::filesystem::path list = site / "baked-rasters.js";
  std::ofstream out(list);
  out << "// The sprite rasters baked beside the page for a first visit's first frame, by the scene that draws them\n"
         "// (made by bakerasters).\nwindow.OrbBakedRasters = {";
  const char* separator = "\n";
  for (const auto& [scene, keys] : keysByScene) {
    out << separator << "  \"" << scene << "\": [\n    " << keys << "\n  ]";
    separator = ",\n";
  }
  out << "\n};\n";
  if (!out) {
    std::fprintf(stderr, "无法写入 %s\n", list.c_str());
    return 1;
  }
  return 0;
}
