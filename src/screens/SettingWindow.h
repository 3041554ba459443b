// The settings window: five presentation switches and the animation speed, all saved at once; the version; the
// way to the help, to a new run, back to the title and to resetting every saved value.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "screens/GameWindow.h"
#include "platform/ObjectRef.h"

namespace orb {

class SettingWindow : public GameWindow {
 public:
  std::string_view WindowName() const override { return "SettingWindow"; }
  ObjectRef HowToPlayWindow;
  // Music, sound, icons, grid, ball numbers: "on" then "off" for each.
  std::array<std::string, 10> buttonImg;
  ObjectRef SEButton;
  ObjectRef BGMButton;
  ObjectRef IconButton;
  ObjectRef GridButton;
  ObjectRef BallNumButton;
  ObjectRef versionText;
  std::array<ObjectRef, 5> ButtonText;  // music, sound, icons, grid, ball numbers
  ObjectRef speedButtonText;            // the animation speed: "动画速度 1×" …

  // The animation speeds a player can choose, in the order the button steps through them.
  static constexpr std::array<float, 3> kAnimationSpeeds = {1.0f, 1.5f, 2.0f};
  // The speed the game runs at for a stored value: one of the choices, else 1.
  static float ValidAnimationSpeed(float stored);

  void OpenWindow();
  // Closing resumes game time only in a battle, and only when no skill choice or curse choice keeps it paused.
  void CloseWindow() override;
  void RefreshInf();
  void SESwitch();
  void BGMSwitch();
  void IconSwitch();
  void GridSwitch();
  void BallNumSwitch();
  void AnimationSpeedSwitch();
  void ResetData();
  void PlayAgain();
  void BackToTitleScene();
  void BackToTitleSceneOnPlaying();
  void OpenHowToPlayWindow();

 private:
  bool InBattle() const;
  // Asks the question of the scene's confirmation window; yes runs the action.
  void AskSure(const std::string& type, std::function<void()> yes);
  template <class T>
  T* SceneScreen(const char* name) const;
};

// Applies the stored animation speed to the engine's clock.
void ApplyAnimationSpeed(class Engine& engine);

}  // namespace orb
