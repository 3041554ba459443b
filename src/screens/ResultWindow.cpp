#include "screens/ResultWindow.h"

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/SceneObject.h"
#include "screens/MusicControl.h"
#include "state/PlayerData.h"

namespace orb {

namespace {
void SetText(const ObjectRef& label, const std::string& text) {
  if (SceneObject* o = label.Get()) o->Get<Label>()->text = text;
}
}  // namespace

void ResultWindow::Open(int getGoldValue) {
  Owner().SetActive(true);
  RefreshInf(getGoldValue);
  PlayerData.System_IsWindowOpen = true;
  MarkOpen();
}

void ResultWindow::RefreshInf(int getGoldValue) {
  SetText(killNumText, "x" + std::to_string(PlayerData.Game_KillEnemyNum));
  SetText(getGoldText, "x" + std::to_string(getGoldValue));
}

void ResultWindow::Fade(const char* state) {
  if (MusicControl* mc = MusicControl::Find(GetWorld())) mc->ButtonSE();
  SceneObject* fade = blackIn.Get();
  if (!fade) return;
  fade->SetActive(true);
  fade->Get<Animator>()->Play(state);
}

void ResultWindow::PlayAgain() {
  PlayerData.ResetPlayerData();
  Fade("BlackOutRestartScene");
}

void ResultWindow::BackToTitleScene() {
  // Until the game has its title scene, leaving a finished run starts a fresh one.
  Fade(GetEngine().HasScene("TitleScene") ? "BlackOutToTitle" : "BlackOutRestartScene");
}

}  // namespace orb
