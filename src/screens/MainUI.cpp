#include "screens/MainUI.h"

#include <algorithm>

#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "progress/SkillBookWindow.h"
#include "screens/FitText.h"
#include "screens/LabelText.h"
#include "screens/ScrollToBottom.h"
#include "screens/ConfirmationWindow.h"
#include "state/PlayerData.h"

namespace orb {

namespace {

void SetLook(const ObjectRef& button, const std::string& sprite, bool enabled) {
  SceneObject* o = button.Get();
  if (!o) return;
  if (Image* image = o->Get<Image>()) image->sprite = sprite;
  if (Button* b = o->Get<Button>()) b->interactable = enabled;
}

}  // namespace

void MainUI::RefreshDifficultyUI() {
  const PlayerDataRecord& pd = PlayerData;
  SetLook(chaosInfButton, buttonImg[isChaosInfWindowOpen ? 0 : 1], true);
  SetLook(lastChaosButton, buttonImg[2], true);
  SetLook(nextChaosButton, buttonImg[4], true);
  if (pd.System_Difficulty <= 0) SetLook(lastChaosButton, buttonImg[3], false);
  if (pd.System_Difficulty >= pd.System_MaxDifficulty) SetLook(nextChaosButton, buttonImg[5], false);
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
  isChaosInfWindowOpen = true;
  if (SceneObject* w = ChaosInfWindow.Get()) w->SetActive(true);
  RefreshChaosInf();
  RefreshDifficultyUI();
}

void MainUI::ChaosInfSwitch() {
  isChaosInfWindowOpen = !isChaosInfWindowOpen;
  if (SceneObject* w = ChaosInfWindow.Get()) w->SetActive(isChaosInfWindowOpen);
  if (isChaosInfWindowOpen) RefreshChaosInf();
  RefreshDifficultyUI();
}

void MainUI::ChaosInfWindowSwitch(bool value) {
  if (SceneObject* w = ChaosInfWindow.Get()) w->SetActive(value);
  if (value) RefreshChaosInf();
}

void MainUI::RefreshChaosInf() {
  PlayerData.SetChaosInfText();
  SetScrolledText(scrollRect, chaosInfText, PlayerData.Game_DifficultyInf);
  RollToBottom();
}

void MainUI::RollToBottom() {
  if (ScrollToBottom* roll = scrollRect ? scrollRect->Get<ScrollToBottom>() : nullptr) roll->RollToBottom();
}

void MainUI::GameStart() {
  PlayerData.SetChaosInfText();
  ConfirmationWindow* sure = ConfirmationWindow::Find(GetWorld());
  if (PlayerData.GameSave_HaveGameSaveData == 0 || !sure) {
    BlackInGame();
    return;
  }
  // Declining to resume asks whether to start afresh, which overwrites the saved run.
  sure->OpenWindow("LastGameLoad", [this] { BlackInGame(); }, [this, sure] {
    sure->OpenWindow("ResetThisGame", [this] {
      PlayerData.GameSave_HaveGameSaveData = 0;
      BlackInGame();
    });
  });
}

void MainUI::OpenSkillBookWindow() {
  if (auto* window = SkillBookWindow ? SkillBookWindow->Get<orb::SkillBookWindow>() : nullptr) window->OpenWindow();
}

void MainUI::Fade(const char* state) {
  SceneObject* fade = BlackIn.Get();
  if (!fade) return;
  fade->SetActive(true);
  fade->Get<Animator>()->Play(state);
}

void MainUI::BlackInGame() { Fade("BlackOutToGame"); }

void MainUI::BlackInRestartScene() { Fade("BlackOutRestartScene"); }

}  // namespace orb
