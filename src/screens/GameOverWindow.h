// The defeat window: the run's kills and gold, play again or leave.
#pragma once

#include "screens/ResultWindow.h"

namespace orb {

class GameOverWindow : public ResultWindow {
 public:
  std::string_view WindowName() const override { return "GameOverWindow"; }
  void OpenWindow(int getGoldValue) { Open(getGoldValue); }
};

}  // namespace orb
