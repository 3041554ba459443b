// The floor the window benchmark measures the game against: an SDL window with the game's window and renderer
// flags that draws nothing but a clear colour. With --frames N it shows N frames, one per vsync, else it shows one
// and waits for events until it is closed.
//
// usage: empty_window [--screen WxH] [--frames N] [--frame-stats FILE]
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/FrameStats.h"

namespace {

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

int main(int argc, char** argv) {
  const double started = SteadySeconds();
  int width = 540, height = 960;
  long frames = 0;
  std::string statsPath;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--screen" && std::sscanf(argv[i + 1], "%dx%d", &width, &height) == 2) continue;
    if (option == "--frames") {
      frames = std::strtol(argv[i + 1], nullptr, 10);
      continue;
    }
    if (option == "--frame-stats") {
      statsPath = argv[i + 1];
      continue;
    }
    std::fprintf(stderr, "usage: empty_window [--screen WxH] [--frames N] [--frame-stats FILE]\n");
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 3;
  SDL_Window* window = SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (renderer == nullptr) return 3;
  orb::FrameStats stats;
  bool quit = false;
  for (long frame = 0; !quit && (frame == 0 || frame < frames); ++frame) {
    const double began = SteadySeconds();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) quit = quit || event.type == SDL_QUIT;
    const auto shade = static_cast<Uint8>(frame % 64);
    SDL_SetRenderDrawColor(renderer, shade, shade, shade, 255);
    SDL_RenderClear(renderer);
    const double worked = SteadySeconds() - began;
    SDL_RenderPresent(renderer);
    stats.Pass(worked, true, SteadySeconds(), 1, 0);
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
