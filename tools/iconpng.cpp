// Rasterises the game's SVG icon into the PNG sizes the desktop's icon theme wants: iconpng SVG SIZE OUT.png
#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <cstdio>
#include <string_view>

// Checks the arguments, draws the SVG at the requested square size and saves it as PNG, returning
// 2 for bad arguments and 1 when drawing or writing fails.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "用法: iconpng SVG 边长 输出.png\n");
    return 2;
  }
  int size = 0;
  const std::string_view sizeText = argv[2];
  // Parsing must consume the whole argument, so "64px" stops at the p and is refused; an
  // overflowing number leaves size at 0, below the range.
  if (std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size).ptr != sizeText.data() + sizeText.size() ||
      size < 8 || size > 1024) {
    std::fprintf(stderr, "边长应为 8 到 1024 的整数: %s\n", argv[2]);
    return 2;
  }
  SDL_RWops* source = SDL_RWFromFile(argv[1], "rb");
  SDL_Surface* icon = source ? IMG_LoadSizedSVG_RW(source, size, size) : nullptr;
  if (source) SDL_RWclose(source);
  // The loader keeps the drawing's shape, so a 2:1 SVG at 64 comes out 64×32 and is refused.
  if (icon == nullptr || icon->w != size || icon->h != size) {
    std::fprintf(stderr, "无法把 %s 绘制成 %d×%d：%s\n", argv[1], size, size, SDL_GetError());
    return 1;
  }
  const int saved = IMG_SavePNG(icon, argv[3]);
  SDL_FreeSurface(icon);
  if (saved != 0) {
    std::fprintf(stderr, "无法写入 %s：%s\n", argv[3], SDL_GetError());
    return 1;
  }
  return 0;
}
