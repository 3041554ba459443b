// Bakes the sprite rasters a browser page's first frame draws into image files beside the page, so that a first
// visit decodes pixels instead of parsing SVGs on the page's one thread: bakerasters LIST SPRITES SITE.
// LIST has one "viewport scene sprite WxH" a line (# starts a comment): the phone viewport ("412x915@2.625", CSS
// pixels and pixel ratio) and the scene whose first frame draws the raster; "animated" after it marks a sprite whose
// size moves while the first frame is made, baked at one size that stands in for the others. Each raster goes to SITE/raster-cache/
// under the key the page's raster store uses (sprite, FNV-1a of the SVG text, size), as a PNG or, where that is
// smaller, a lossless WebP of the same pixels under the same key with .webp for .png; SITE/baked-rasters.js lists
// the files by viewport and scene.
#include <SDL.h>
#include <SDL_image.h>
#include <webp/encode.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/TextHash.h"

namespace {

constexpr int kMaxSide = 4096;

struct Raster {
  std::string viewport;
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

// "412x915@2.625": CSS width and height (1 to kMaxSide) and a pixel ratio of digits and one point.
bool IsViewport(const std::string& text) {
  const size_t x = text.find('x'), at = text.find('@');
  int side = 0;
  if (x == std::string::npos || at == std::string::npos || at < x || at + 1 == text.size()) return false;
  const std::string ratio = text.substr(at + 1);
  if (ratio.find_first_not_of("0123456789.") != std::string::npos || ratio.find('.') != ratio.rfind('.') ||
      ratio.front() == '.' || ratio.back() == '.')
    return false;
  const auto sideOk = [&](std::string_view digits) {
    const auto end = digits.data() + digits.size();
    return !digits.empty() && std::from_chars(digits.data(), end, side).ptr == end && side >= 1 && side <= kMaxSide;
  };
  return sideOk(std::string_view(text).substr(0, x)) && sideOk(std::string_view(text).substr(x + 1, at - x - 1));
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
    std::string mark, rest;
    fields >> raster.viewport >> raster.scene >> raster.sprite >> size >> mark >> rest;
    const size_t x = size.find('x');
    if (!IsViewport(raster.viewport) || !IsPlainName(raster.scene) || !IsPlainName(raster.sprite) ||
        x == std::string::npos || !ParseSide(std::string_view(size).substr(0, x), raster.width) ||
        !ParseSide(std::string_view(size).substr(x + 1), raster.height) || !(mark.empty() || mark == "animated") ||
        !rest.empty()) {
      std::fprintf(stderr, "%s:%d: 应为“视口(宽x高@像素比) 场景名 精灵名 宽x高 [animated]”（边长 1 到 %d）：%s\n", path,
                   number, kMaxSide, line.c_str());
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

// The raster's pixels as a lossless WebP (empty when the encoder fails).
std::string LosslessWebp(SDL_Surface* surface) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return {};
  uint8_t* encoded = nullptr;
  const size_t size = WebPEncodeLosslessRGBA(static_cast<const uint8_t*>(rgba->pixels), rgba->w, rgba->h,
                                             rgba->pitch, &encoded);
  std::string out(reinterpret_cast<const char*>(encoded), size);
  WebPFree(encoded);
  SDL_FreeSurface(rgba);
  return out;
}

// Bakes the raster once (a file two viewports share is written for the first); `file` is its name under
// raster-cache/, the key with .webp for .png when the WebP is the smaller.
bool Bake(const Raster& raster, const std::filesystem::path& sprites, const std::filesystem::path& site,
          std::map<std::string, std::string>& baked, std::string& file) {
  const std::filesystem::path source = sprites / (raster.sprite + ".svg");
  std::ifstream in(source, std::ios::binary);
  const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in || svg.empty()) {
    std::fprintf(stderr, "无法读取 %s\n", source.c_str());
    return false;
  }
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(orb::Fnv1a(svg)));
  const std::string stem = raster.sprite + "/" + hash + "/" + std::to_string(raster.width) + "x" +
                           std::to_string(raster.height);
  if (const auto it = baked.find(stem); it != baked.end()) {
    file = it->second;
    return true;
  }
  const std::filesystem::path png = site / "raster-cache" / (stem + ".png");
  std::error_code error;
  std::filesystem::create_directories(png.parent_path(), error);
  SDL_Surface* surface = Rasterise(svg, raster.width, raster.height);
  if (!surface) {
    std::fprintf(stderr, "无法把 %s 绘制成 %d×%d：%s\n", source.c_str(), raster.width, raster.height, SDL_GetError());
    return false;
  }
  const int saved = IMG_SavePNG(surface, png.c_str());
  const std::string webp = saved == 0 ? LosslessWebp(surface) : std::string();
  SDL_FreeSurface(surface);
  if (saved != 0) {
    std::fprintf(stderr, "无法写入 %s：%s\n", png.c_str(), SDL_GetError());
    return false;
  }
  file = stem + ".png";
  if (!webp.empty() && webp.size() < std::filesystem::file_size(png, error) && !error) {
    const std::filesystem::path smaller = site / "raster-cache" / (stem + ".webp");
    std::ofstream out(smaller, std::ios::binary);
    out.write(webp.data(), static_cast<std::streamsize>(webp.size()));
    if (!out) {
      std::fprintf(stderr, "无法写入 %s\n", smaller.c_str());
      return false;
    }
    std::filesystem::remove(png, error);
    file = stem + ".webp";
  }
  baked[stem] = file;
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
  std::map<std::string, std::string> baked;
  std::map<std::string, std::map<std::string, std::string>> filesByViewport;
  for (const Raster& raster : rasters) {
    std::string file;
    if (!Bake(raster, argv[2], site, baked, file)) return 1;
    std::string& files = filesByViewport[raster.viewport][raster.scene];
    files += (files.empty() ? "\"" : ",\n      \"") + file + "\"";
  }
  const std::filesystem::path list = site / "baked-rasters.js";
  std::ofstream out(list);
  out << "// The sprite rasters baked beside the page for a first visit's first frame, by the phone viewport and the\n"
         "// scene that draws them (made by bakerasters).\nwindow.OrbBakedRasters = {";
  const char* separator = "\n";
  for (const auto& [viewport, scenes] : filesByViewport) {
    out << separator << "  \"" << viewport << "\": {";
    const char* sceneSeparator = "\n";
    for (const auto& [scene, files] : scenes) {
      out << sceneSeparator << "    \"" << scene << "\": [\n      " << files << "\n    ]";
      sceneSeparator = ",\n";
    }
    out << "\n  }";
    separator = ",\n";
  }
  out << "\n};\n";
  if (!out) {
    std::fprintf(stderr, "无法写入 %s\n", list.c_str());
    return 1;
  }
  return 0;
}
