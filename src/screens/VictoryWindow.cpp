#include "screens/VictoryWindow.h"

#include "platform/Label.h"
#include "platform/SceneObject.h"
#include "kit/MusicControl.h"
#include "screens/OwnedSkillWindow.h"
#include "state/PlayerData.h"

namespace orb {

std::string VictoryWindow::ResultText(int difficulty, int maxDifficulty, int finalDifficulty) {
  const std::string d = std::to_string(difficulty);
  // Only a win at the highest unlocked level unlocks something. Level 3 with 5 unlocked gets the
  // plain text; level 5 with 5 unlocked and 10 as the last one announces level 6.
  if (difficulty != maxDifficulty) return "恭喜通关【混沌 " + d + "】难度";
  // Tested before the unlock text, which would otherwise announce a level beyond the last.
  if (difficulty == finalDifficulty) return "恭喜通关最高的\n【混沌 " + d + "】难度\n感谢您的游玩";
  return "恭喜通关【混沌 " + d + "】难度\n【混沌 " + std::to_string(difficulty + 1) + "】难度已解锁";
}

void VictoryWindow::OpenWindow(int getGoldValue) {
  Open(getGoldValue);
  const PlayerDataRecord& pd = PlayerData;  // read before the unlock below
  if (SceneObject* label = resultText.Get())
    // A practice run unlocks nothing: it says no more than that the level was won.
    label->Get<Label>()->text = ResultText(pd.System_Difficulty,
                                           pd.Origin().practice ? -1 : pd.System_MaxDifficulty, pd.System_FinalDifficulty);
  PlayerData.DifficultyUp();
}

void VictoryWindow::BackToTitleScene() {
  // Set before the base class leaves the scene, because TitleInitialize::OnStart uses it to select
  // the highest unlocked level.
  PlayerData.System_IsDifficultyUp = true;
  ResultWindow::BackToTitleScene();
}

void VictoryWindow::OpenOwnedSkillWindow() {
  if (MusicControl* mc = MusicControl::Find(GetWorld())) mc->ButtonSE();
  if (auto* window = ownedSkillWindow ? ownedSkillWindow->Get<OwnedSkillWindow>() : nullptr) window->OpenWindow();
}

}  // namespace orb
