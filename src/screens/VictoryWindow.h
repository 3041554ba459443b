// The victory window: kills, gold, the chaos level won and what it unlocked; play again, leave, owned skills.
#pragma once

#include <string>

#include "screens/ResultWindow.h"

namespace orb {

class VictoryWindow : public ResultWindow {
 public:
  std::string_view WindowName() const override { return "VictoryWindow"; }
  ObjectRef resultText;
  ObjectRef ownedSkillWindow;

  void OpenWindow(int getGoldValue);
  void BackToTitleScene() override;
  void OpenOwnedSkillWindow();
  // The congratulation for winning this chaos level with that level unlocked at most.
  static std::string ResultText(int difficulty, int maxDifficulty, int finalDifficulty);
};

}  // namespace orb
