#include "platform/sdl/SdlAlsaMessages.h"

#include <SDL.h>

#include <mutex>

namespace orb {

namespace {

// ALSA's handler type, spelt out here so the game needs neither its headers nor a link to it.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

void DropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

void InstallSilentHandler() {
  // Loaded the way SDL loads it, so both share the one copy; it stays loaded for the process so the handler does
  // not vanish with it before SDL opens it too.
  void* alsa = SDL_LoadObject("libasound.so.2");
  if (alsa == nullptr) {
    SDL_ClearError();
    return;
  }
  auto* setHandler = reinterpret_cast<SetAlsaErrorHandler>(SDL_LoadFunction(alsa, "snd_lib_error_set_handler"));
  if (setHandler == nullptr) {
    SDL_ClearError();
    return;
  }
  setHandler(DropAlsaMessage);
}

}  // namespace

void SilenceAlsaMessages() {
  static std::once_flag once;
  std::call_once(once, InstallSilentHandler);
}

}  // namespace orb
