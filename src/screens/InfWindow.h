// An information window over the battle: shown, it sets System_IsInfWindowOpen; its button or Esc closes it.
#pragma once

#include "kit/GameWindow.h"

namespace orb {

class InfWindow : public GameWindow {
 public:
  void CloseWindow() override;

 protected:
  // Shows the window with the texts its OpenWindow has set.
  void Show();
};

}  // namespace orb
