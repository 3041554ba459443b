#include "screens/SettingWindow.h"

#include <algorithm>

#include "kit/BattlePort.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "screens/BallNumUI.h"
#include "screens/BasicBG.h"
#include "screens/HowToPlayWindow.h"
#include "kit/LabelText.h"
#include "kit/MusicControl.h"
#include "kit/NumberText.h"
#include "kit/ConfirmationWindow.h"
#include "screens/MainUI.h"
#include "screens/TopUI.h"
#include "kit/WindowRegistry.h"
#include "state/PlayerData.h"

namespace orb {

namespace {

// Ties a flag of the player data, chosen by member pointer, to its two labels, so RefreshInf can
// handle the switches in one loop.
struct Switch {
  bool PlayerDataRecord::*setting;
  const char* on;
  const char* off;
};

// The order must match the buttons array in RefreshInf, the ButtonText labels and the picture
// pairs in buttonImg; moving an entry here alone would put its state on another button.
const std::array<Switch, 5> kSwitches = {{
    {&PlayerDataRecord::System_IsBGMOn, "音乐已开启", "音乐已关闭"},
    {&PlayerDataRecord::System_IsSEOn, "音效已开启", "音效已关闭"},
    {&PlayerDataRecord::System_IsIconOn, "图案已开启", "图案已关闭"},
    {&PlayerDataRecord::System_IsGridOn, "网格已开启", "网格已关闭"},
    {&PlayerDataRecord::System_IsBallNumOn, "辅助已开启", "辅助已关闭"},
}};

void SetSprite(const ObjectRef& button, const std::string& sprite) {
  if (Image* image = button ? button->Get<Image>() : nullptr) image->sprite = sprite;
}

std::string SpeedText(float speed) { return "动画速度 " + NumberText(speed) + "×"; }

}  // namespace

float SettingWindow::ValidAnimationSpeed(float stored) {
  // Only an exact match counts, so a stored value between two speeds, or one that is not a number,
  // falls back to 1.
  for (float speed : kAnimationSpeeds)
    if (stored == speed) return speed;
  return 1.0f;
}

void ApplyAnimationSpeed(Engine& engine) {
  // The checked speed is written back as well, so the label drawn from PlayerData agrees with the
  // speed the engine runs at.
  PlayerData.System_AnimationSpeed = SettingWindow::ValidAnimationSpeed(PlayerData.System_AnimationSpeed);
  engine.GetTime().speed = PlayerData.System_AnimationSpeed;
}

bool SettingWindow::InBattle() const { return GetEngine().ActiveScene() == "GameScene"; }

void SettingWindow::OpenWindow() {
  Owner().SetActive(true);
  RefreshInf();
  MarkOpen();
}

void SettingWindow::CloseWindow() {
  MarkClosed();
  Owner().SetActive(false);
}

void SettingWindow::RefreshInf() {
  const std::array<ObjectRef*, 5> buttons = {&BGMButton, &SEButton, &IconButton, &GridButton, &BallNumButton};
  for (size_t i = 0; i < kSwitches.size(); ++i) {
    const bool on = PlayerData.*kSwitches[i].setting;
    // Switch i uses picture 2i when on and 2i + 1 when off: the grid switch, i = 3, has pictures 6
    // and 7.
    SetSprite(*buttons[i], buttonImg[2 * i + (on ? 0 : 1)]);
    SetLabelText(ButtonText[i], on ? kSwitches[i].on : kSwitches[i].off);
  }
  SetLabelText(speedButtonText, SpeedText(PlayerData.System_AnimationSpeed));
  SetLabelText(versionText, "当前版本号：" + NumberText(PlayerData.System_ThisVersion));
}

void SettingWindow::SESwitch() {
  PlayerData.System_IsSEOn = !PlayerData.System_IsSEOn;
  PlayerData.SaveData();
  // PlayMusic checks the setting only when a sound starts, so effects already playing have to be
  // stopped here. The loop begins at 1 to leave the music on channel 0 alone.
  if (!PlayerData.System_IsSEOn)
    if (MusicControl* mc = MusicControl::Find(GetWorld()))
      for (int channel = 1; channel < MusicControl::kChannels; ++channel) mc->PauseMusic(channel);
  RefreshInf();
}

void SettingWindow::BGMSwitch() {
  PlayerData.System_IsBGMOn = !PlayerData.System_IsBGMOn;
  PlayerData.SaveData();
  if (MusicControl* mc = MusicControl::Find(GetWorld())) {
    // The flag has already been flipped, which matters because PlayMusic returns early while music
    // is off. Nothing starts when no track name is recorded.
    if (!PlayerData.System_IsBGMOn)
      mc->PauseMusic(0);
    else if (!PlayerData.System_BGMName.empty())
      mc->PlayMusic(PlayerData.System_BGMName, 0, 1);
  }
  RefreshInf();
}

void SettingWindow::IconSwitch() {
  PlayerData.System_IsIconOn = !PlayerData.System_IsIconOn;
  PlayerData.SaveData();
  RefreshInf();
  if (!InBattle()) return;
  BattlePort::Of(GetWorld()).RefreshBallIcon();
}

void SettingWindow::GridSwitch() {
  PlayerData.System_IsGridOn = !PlayerData.System_IsGridOn;
  PlayerData.SaveData();
  RefreshInf();
  if (!InBattle()) return;
  // Objects that are inactive, themselves or through a parent, are passed over.
  for (SceneObject* o : GetWorld().Objects())
    if (BasicBG* bg = o->ActiveInHierarchy() ? o->Get<BasicBG>() : nullptr) bg->RefreshBasicBG();
}

void SettingWindow::BallNumSwitch() {
  PlayerData.System_IsBallNumOn = !PlayerData.System_IsBallNumOn;
  PlayerData.SaveData();
  RefreshInf();
  if (!InBattle()) return;
  // Unlike in GridSwitch, inactive objects are included, so a hidden panel also learns of the
  // change.
  for (SceneObject* o : GetWorld().Objects())
    if (BallNumUI* panel = o->Get<BallNumUI>()) panel->RefreshUI();
}

void SettingWindow::AnimationSpeedSwitch() {
  // Searching for the validated speed means an odd stored value is treated as 1, which must
  // therefore be among kAnimationSpeeds for the search to succeed. After the last speed the choice
  // wraps to the first.
  const auto at = std::find(kAnimationSpeeds.begin(), kAnimationSpeeds.end(),
                            ValidAnimationSpeed(PlayerData.System_AnimationSpeed));
  PlayerData.System_AnimationSpeed = (at + 1 == kAnimationSpeeds.end()) ? kAnimationSpeeds[0] : *(at + 1);
  PlayerData.SaveData();
  ApplyAnimationSpeed(GetEngine());
  RefreshInf();
}

void SettingWindow::AskSure(const std::string& type, std::function<void()> yes) {
  // Without a confirmation window in the scene the action is dropped, not run unasked.
  if (ConfirmationWindow* sure = ConfirmationWindow::Find(GetWorld())) sure->OpenWindow(type, std::move(yes));
}

// Gives null when either the named object or its component is absent, so callers skip the fade in
// a scene that lacks that screen.
template <class T>
T* SettingWindow::SceneScreen(const char* name) const {
  SceneObject* o = GetWorld().Find(name);
  return o ? o->Get<T>() : nullptr;
}

void SettingWindow::ResetData() {
  AskSure("DeleteData", [this] {
    PlayerData.DeleteData();
    PlayerData.SaveData();
    if (MainUI* menu = SceneScreen<MainUI>("MainUI")) menu->BlackInRestartScene();
  });
}

void SettingWindow::PlayAgain() {
  AskSure("Restart", [this] {
    PlayerData.GameSave_HaveGameSaveData = 0;
    PlayerData.ResetPlayerData();
    if (TopUI* top = SceneScreen<TopUI>("TopUI")) top->BlackInRestartScene();
  });
}

void SettingWindow::BackToTitleScene() {
  WindowRegistry::ResumeForSceneChange(GetEngine());
  GetEngine().LoadScene("TitleScene");
}

void SettingWindow::BackToTitleSceneOnPlaying() {
  AskSure("BackToTitle", [this] {
    if (TopUI* top = SceneScreen<TopUI>("TopUI")) top->BlackInTitle();
  });
}

void SettingWindow::OpenInfWindow() {
  if (SceneObject* panel = InfWindow.Get()) panel->SetActive(true);
}

void SettingWindow::CloseInfWindow() {
  if (SceneObject* panel = InfWindow.Get()) panel->SetActive(false);
}

void SettingWindow::OpenHowToPlayWindow() {
  // Inside this class the member HowToPlayWindow hides the type of the same name, hence the orb::
  // in front of the type.
  if (auto* help = HowToPlayWindow ? HowToPlayWindow->Get<orb::HowToPlayWindow>() : nullptr) help->OpenWindow();
}

}  // namespace orb
