// What an open window does to the battle: whether it holds the board and whether it stops game time.
#pragma once

namespace orb {

// A window states its rule and the scene's WindowRegistry applies it, so "a window is open" has one keeper:
// PlayerData.System_IsWindowOpen is set while any open window holds the board, and the time scale is 0 while any
// open window pauses. When the last pausing window closes, game time runs as it did before the pause began,
// unless the window that closed last keeps it still.
struct WindowRule {
  bool holdsBoard = false;      // board input and the stage machine wait (System_IsWindowOpen)
  bool pauses = false;          // game time stands still (time scale 0)
  bool resumesOnClose = true;   // a pause it ends gives game time back
};

}  // namespace orb
