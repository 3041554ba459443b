// The defeat window: where the run ended, its kills and gold, play again or leave.
#pragma once

#include <string>

#include "screens/ResultWindow.h"

namespace orb {

class GameOverWindow : public ResultWindow {
 public:
  std::string_view WindowName() const override { return "GameOverWindow"; }
  ObjectRef resultText;  // where the run ended, above the kills

  // "在【混沌 d】止步于等级 L", or the boss fight's line once the run had reached it (level 11).
  static std::string ResultText(int difficulty, int level);
  void OpenWindow(int getGoldValue);
};

}  // namespace orb
