// A guard that keeps SDL subsystems initialised for as long as it lives.
#pragma once

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace orb {

// SDL counts initialisations per subsystem, so guards may overlap (the window and the sound device both hold one).
class SdlSubsystems {
 public:
  explicit SdlSubsystems(Uint32 flags) : flags_(flags) {
    if (SDL_InitSubSystem(flags) != 0) throw std::runtime_error(std::string("SDL 无法启动：") + SDL_GetError());
  }
  ~SdlSubsystems() { SDL_QuitSubSystem(flags_); }
  SdlSubsystems(const SdlSubsystems&) = delete;
  SdlSubsystems& operator=(const SdlSubsystems&) = delete;

 private:
  Uint32 flags_;
};

}  // namespace orb
