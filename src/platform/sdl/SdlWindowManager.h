// Whether a window manager runs on the window's display: without one, the desktop's full-screen request is never
// carried out although SDL reports the window at the screen's size.
#pragma once

#include <SDL.h>

namespace orb {

// True unless the window is on an X display where no EWMH window manager has announced itself; other video systems
// always carry out full-screen requests.
bool WindowManagerRunning(SDL_Window* window);

}  // namespace orb
