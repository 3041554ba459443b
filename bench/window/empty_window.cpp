// The floors the window benchmark measures the game against, SDL windows with the game's window and renderer
// flags. empty_window draws nothing but a clear colour. textured_window (this file built with FLOOR_TEXTURED) pays
// what any textured drawing must: at start it makes the textures the game's renderer makes (ARGB8888 sprites and a
// glyph page, a render-target layer the window's size) and then draws, every frame, the layer copied without
// blending or filtering, sprites blended with linear and with nearest filtering, tinted and faded, and a blended
// fill: one draw of each blend mode, filter and target the game's frames use. With --frames N it shows N frames,
// one per vsync, else it shows one and waits for events until it is closed.
//
// usage: empty_window|textured_window [--screen WxH] [--frames N] [--frame-stats FILE]
#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/FrameStats.h"

namespace {

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

#ifdef FLOOR_TEXTURED
// A round sprite fading out to its edge, as the game's balls and panels are: ARGB8888, premultiplied by nothing.
SDL_Texture* MakeSprite(SDL_Renderer* renderer, int side, SDL_ScaleMode filter) {
  std::vector<uint32_t> pixels(static_cast<size_t>(side) * static_cast<size_t>(side));
  const float centre = static_cast<float>(side) / 2;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const float dx = static_cast<float>(x) - centre, dy = static_cast<float>(y) - centre;
      const float reach = 1 - (dx * dx + dy * dy) / (centre * centre);
      const auto alpha = static_cast<uint32_t>(reach > 0 ? reach * 255 : 0);
      pixels[static_cast<size_t>(y * side + x)] = alpha << 24 | static_cast<uint32_t>(x * 255 / side) << 16 | 0x80u << 8 |
                                                  static_cast<uint32_t>(y * 255 / side);
    }
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side);
  if (!texture) return nullptr;
  SDL_UpdateTexture(texture, nullptr, pixels.data(), side * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, filter);
  return texture;
}

struct Floor {
  SDL_Texture* backdrop = nullptr;
  SDL_Texture* sprite = nullptr;
  SDL_Texture* glyphs = nullptr;
  SDL_Texture* layer = nullptr;
};

bool Prepare(SDL_Renderer* renderer, int width, int height, Floor& floor) {
  floor.backdrop = MakeSprite(renderer, 512, SDL_ScaleModeLinear);
  floor.sprite = MakeSprite(renderer, 128, SDL_ScaleModeLinear);
  floor.glyphs = MakeSprite(renderer, 256, SDL_ScaleModeNearest);
  floor.layer = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!floor.backdrop || !floor.sprite || !floor.glyphs || !floor.layer) return false;
  SDL_SetTextureBlendMode(floor.layer, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(floor.layer, SDL_ScaleModeNearest);
  return true;
}

// One frame: the layer baked in the first, then copied; the sprites, the glyph page and a fill over it.
void DrawTextured(SDL_Renderer* renderer, const Floor& floor, int width, int height, long frame) {
  if (frame == 0) {
    SDL_SetRenderTarget(renderer, floor.layer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 20, 24, 40, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, floor.backdrop, nullptr, nullptr);
    SDL_SetRenderTarget(renderer, nullptr);
  }
  SDL_RenderCopy(renderer, floor.layer, nullptr, nullptr);
  const int step = width / 8;
  for (int i = 0; i < 8; ++i) {
    const SDL_Rect scaled{i * step, height / 2 + static_cast<int>(frame % 60), step, step};
    SDL_SetTextureColorMod(floor.sprite, 255, static_cast<Uint8>(128 + i * 16), 255);
    SDL_SetTextureAlphaMod(floor.sprite, static_cast<Uint8>(255 - i * 16));
    SDL_RenderCopy(renderer, floor.sprite, nullptr, &scaled);
  }
  const SDL_Rect exact{width / 4, height / 8, 256, 256};
  SDL_RenderCopy(renderer, floor.glyphs, nullptr, &exact);
  const SDL_Rect panel{0, height - height / 6, width, height / 6};
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 160);
  SDL_RenderFillRect(renderer, &panel);
}
#endif

}  // namespace

int main(int argc, char** argv) {
  const double started = SteadySeconds();
  int width = 540, height = 960;
  long frames = 0;
  std::string statsPath;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--screen" && std::sscanf(argv[i + 1], "%dx%d", &width, &height) == 2 && width > 0 && height > 0 &&
        width <= 16384 && height <= 16384)
      continue;
    if (option == "--frames") {
      frames = std::strtol(argv[i + 1], nullptr, 10);
      if (frames >= 0) continue;
    }
    if (option == "--frame-stats") {
      statsPath = argv[i + 1];
      continue;
    }
    std::fprintf(stderr, "usage: %s [--screen WxH] [--frames N] [--frame-stats FILE]\n", argv[0]);
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 3;
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (renderer == nullptr) return 3;
#ifdef FLOOR_TEXTURED
  Floor floor;
  if (!Prepare(renderer, width, height, floor)) return 3;
#endif
  orb::FrameStats stats;
  bool quit = false;
  for (long frame = 0; !quit && (frame == 0 || frame < frames); ++frame) {
    const double began = SteadySeconds();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) quit = quit || event.type == SDL_QUIT;
    const auto shade = static_cast<Uint8>(frame % 64);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, shade, shade, shade, 255);
    SDL_RenderClear(renderer);
#ifdef FLOOR_TEXTURED
    DrawTextured(renderer, floor, width, height, frame);
#endif
    const double worked = SteadySeconds() - began;
    SDL_RenderPresent(renderer);
    stats.Presented(SteadySeconds() - began - worked);
    stats.Pass(worked, orb::FrameStats::Outcome::Shown, SteadySeconds(), 1, 0);
    if (frame == 0) std::fprintf(stderr, "[info] first frame presented after %.0f ms\n", (SteadySeconds() - started) * 1e3);
  }
  SDL_Event event;
  while (frames == 0 && !quit && SDL_WaitEvent(&event) != 0) quit = event.type == SDL_QUIT;
  if (!statsPath.empty()) stats.Write(statsPath);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
