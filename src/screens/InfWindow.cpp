/*
 * Keeps the information flag, the window's object and the open-window list in step for the windows
 * derived from it.
 */
#include "screens/InfWindow.h"

#include "platform/SceneObject.h"
#include "state/PlayerData.h"

namespace orb {

void InfWindow::Show() {
  PlayerData.System_IsInfWindowOpen = true;
  Owner().SetActive(true);
  MarkOpen();
}

void InfWindow::CloseWindow() {
  PlayerData.System_IsInfWindowOpen = false;
  Owner().SetActive(false);
  MarkClosed();
}

}  // namespace orb
