#include "screens/MainUI.h"

#include <algorithm>

#include "platform/Button.h"
#include "platform/SceneObject.h"
#include "platform/ScrollView.h"
#include "progress/SkillBookWindow.h"
#include "screens/FitText.h"
#include "kit/LabelText.h"
#include "kit/ScreenLooks.h"
#include "screens/ScrollToBottom.h"
#include "kit/ConfirmationWindow.h"
#include "state/ChaosRecords.h"
#include "state/PlayerData.h"
#include "state/RunStart.h"

namespace orb {

void MainUI::RefreshDifficultyUI() {
  const PlayerDataRecord& pd = PlayerData;
  SetButtonLook(chaosInfButton, buttonImg[isChaosInfWindowOpen ? 0 : 1], true);
  SetButtonLook(lastChaosButton, buttonImg[2], true);
  SetButtonLook(nextChaosButton, buttonImg[4], true);
  // Two separate tests, because both can hold: with a maximum of 0 neither button is enabled.
  if (pd.System_Difficulty <= 0) SetButtonLook(lastChaosButton, buttonImg[3], false);
  if (pd.System_Difficulty >= pd.System_MaxDifficulty) SetButtonLook(nextChaosButton, buttonImg[5], false);
  SetLabelText(chaosText, "混沌 " + std::to_string(pd.System_Difficulty));
}

void MainUI::LastChaosButton() {
  PlayerData.System_Difficulty = std::max(0, PlayerData.System_Difficulty - 1);
  AfterLevelChange();
}

void MainUI::NextChaosButton() {
  PlayerData.System_Difficulty = std::min(PlayerData.System_MaxDifficulty, PlayerData.System_Difficulty + 1);
  AfterLevelChange();
}

void MainUI::AfterLevelChange() {
  RefreshDifficultyUI();
  if (isChaosInfWindowOpen) {
    RefreshChaosInf();
    return;
  }
  // Changing the level also opens a closed panel, so the player sees what the new level does. The
  // buttons are refreshed a second time because the panel button's picture depends on this flag.
  isChaosInfWindowOpen = true;
  if (SceneObject* w = ChaosInfWindow.Get()) w->SetActive(true);
  RefreshChaosInf();
  RefreshDifficultyUI();
}

void MainUI::ChaosInfSwitch() {
  isChaosInfWindowOpen = !isChaosInfWindowOpen;
  if (SceneObject* w = ChaosInfWindow.Get()) w->SetActive(isChaosInfWindowOpen);
  if (isChaosInfWindowOpen) ShowChaosInfFromTop();
  RefreshDifficultyUI();
}

void MainUI::ChaosInfWindowSwitch(bool value) {
  if (SceneObject* w = ChaosInfWindow.Get()) w->SetActive(value);
  if (value) ShowChaosInfFromTop();
}

// The level's effects, then what the player achieved at it, where the window rolls to.
std::string MainUI::DescriptionWithRecords() {
  return PlayerData.Game_DifficultyInf + "\n<size=12> </size>\n<color=#5a2e00>本级记录：</color>" +
         ChaosRecords::Line(PlayerData, PlayerData.System_Difficulty);
}

void MainUI::RefreshChaosInf() {
  PlayerData.SetChaosInfText();
  SetScrolledText(scrollRect, chaosInfText, DescriptionWithRecords());
  RollToBottom();
}

// Opened by its button, the list starts at its first effect; a change of level rolls it to the level's own line.
void MainUI::ShowChaosInfFromTop() {
  PlayerData.SetChaosInfText();
  SetScrolledText(scrollRect, chaosInfText, DescriptionWithRecords());
  if (ScrollView* view = scrollRect ? scrollRect->Get<ScrollView>() : nullptr) view->SetNormalizedPosition(1);
}

void MainUI::RollToBottom() {
  if (ScrollToBottom* roll = scrollRect ? scrollRect->Get<ScrollToBottom>() : nullptr) roll->RollToBottom();
}

void MainUI::GameStart() {
  // Built here as well, since the panel may never have been opened for this level.
  PlayerData.SetChaosInfText();
  ConfirmationWindow* sure = ConfirmationWindow::Find(GetWorld());
  // With no saved run, or no window to ask with, the game starts without a question.
  if (PlayerData.GameSave_HaveGameSaveData == 0 || !sure) {
    BlackInGame();
    return;
  }
  // Declining to resume asks whether to start afresh, which overwrites the saved run.
  sure->OpenWindow("LastGameLoad", [this] { BlackInGame(); }, [this, sure] {
    // The first question has already closed when this runs, so the same window can be used again.
    // Saying no here has no callback: the player stays on this screen and the saved run is kept.
    sure->OpenWindow("ResetThisGame", [this] {
      // Cleared before the fade, so the old run no longer counts as one to resume.
      PlayerData.GameSave_HaveGameSaveData = 0;
      BlackInGame();
    });
  });
}

void MainUI::StartRun(const RunStart& start) {
  StartRun([start] { return start; });
}

void MainUI::StartRun(std::function<RunStart()> make) {
  ConfirmationWindow* sure = ConfirmationWindow::Find(GetWorld());
  if (PlayerData.GameSave_HaveGameSaveData == 0 || !sure) {
    RunStart::Queue(make());
    BlackInGame();
    return;
  }
  sure->OpenWindow("ResetThisGame", [this, make] {
    RunStart::Queue(make());
    BlackInGame();
  });
}

void MainUI::OpenSkillBookWindow() {
  // The member of the same name hides the class here, so the type needs its namespace.
  if (auto* window = SkillBookWindow ? SkillBookWindow->Get<orb::SkillBookWindow>() : nullptr) window->OpenWindow();
}

void MainUI::BlackInGame() { PlayFade(BlackIn, "BlackOutToGame"); }

void MainUI::BlackInRestartScene() { PlayFade(BlackIn, "BlackOutRestartScene"); }

}  // namespace orb
