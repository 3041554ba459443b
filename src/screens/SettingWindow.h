// The settings window: five presentation switches and the animation speed, all saved at once; the version; the
// way to the help, to a new run, back to the title and to resetting every saved value.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "kit/GameWindow.h"
#include "platform/ObjectRef.h"

namespace orb {

class SettingWindow : public GameWindow {
 public:
  std::string_view WindowName() const override { return "SettingWindow"; }
  // Modal, and the game stands still; closing it resumes the game only in a battle (a shop or curse choice still
  // open keeps its own pause), while the title stays still until a scene change.
  WindowRule Rule() const override { return {.holdsBoard = true, .pauses = true, .resumesOnClose = InBattle()}; }
  ObjectRef HowToPlayWindow;
  // Music, sound, icons, grid, ball numbers: "on" then "off" for each.
  std::array<std::string, 10> buttonImg;
  ObjectRef SEButton;
  ObjectRef BGMButton;
  ObjectRef IconButton;
  ObjectRef GridButton;
  ObjectRef BallNumButton;
  ObjectRef versionText;  // tapped, it opens InfWindow
  ObjectRef InfWindow;    // the panel about the game
  std::array<ObjectRef, 5> ButtonText;  // music, sound, icons, grid, ball numbers
  ObjectRef speedButtonText;            // the animation speed: "动画速度 1×" …
  // The developer windows (SettingWindow_developer.cpp), offered only when the game runs with its developer tools.
  ObjectRef test;        // the test window's label
  ObjectRef TestWindow;
  ObjectRef GMWindow;
  static inline bool developerTools = false;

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
  void OpenInfWindow();
  void CloseInfWindow();

  void OpenGMWindow();
  void OpenTestWindow();
  void CloseTestWindow();
  // Repairs a board that lost balls, and unblocks a player's round that did not open.
  void ResetStage();
  // false: the skill named in the field "SIDInput"; true: the fixed test pair "0044,0054".
  void AddSID(bool testMode);
  // Wins the run at once, paying what a victory pays for the kills so far.
  void ToVictory();
  // The gold ToVictory pays: trunc((1 + 0.1 × difficulty) × kills × 6).
  static int VictoryGold(int difficulty, int kills);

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
