// The defeat window: the run's kills and gold, play again or leave.
#pragma once

#include "screens/ResultWindow.h"

namespace orb {

class GameOverWindow : public ResultWindow {
 public:
  void OpenWindow(int getGoldValue) { Open(getGoldValue); }
};

}  // namespace orb
