/*
 * Looks for a window manager's announcement on the X root window; a window outside X11, or a build
 * without it, gets true.
 */
#include "platform/sdl/SdlWindowManager.h"

#include <SDL_syswm.h>

namespace orb {

bool WindowManagerRunning(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  // SDL checks this version before filling info, so it must be set first.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) == SDL_FALSE || info.subsystem != SDL_SYSWM_X11) return true;
  Display* display = info.info.x11.display;
  // An EWMH window manager names its own window in this property of the root window.
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  // True above means look up only: None says the name was never interned, so no property can carry
  // it.
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* value = nullptr;
  const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                        &format, &count, &remaining, &value);
  const bool announced = status == Success && value != nullptr && count == 1;
  if (value != nullptr) XFree(value);
  return announced;
#else
  (void)window;
  return true;
#endif
}

}  // namespace orb
