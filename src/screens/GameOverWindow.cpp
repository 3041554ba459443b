#include "screens/GameOverWindow.h"

#include "platform/SceneObject.h"
#include "kit/LabelText.h"
#include "state/PlayerData.h"

namespace orb {

std::string GameOverWindow::ResultText(int difficulty, int level) {
  const std::string chaos = "在【混沌 " + std::to_string(difficulty) + "】";
  // Being past the last normal level means the boss was reached: with a maximum of 10, level 11
  // gets this line.
  if (level > PlayerData.Game_MaxLevel) return chaos + "倒在了蝙蝠王面前";
  return chaos + "止步于等级 " + std::to_string(level);
}

void GameOverWindow::OpenWindow(int getGoldValue) {
  Open(getGoldValue);
  SetLabelText(resultText, ResultText(PlayerData.System_Difficulty, PlayerData.Game_Level));
}

}  // namespace orb
