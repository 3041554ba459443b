// The battle's top bar: the chaos difficulty, the level and the waves still to come, its buttons, the chaos
// description window and the fades before a scene change.
#pragma once

#include <array>
#include <string>

#include "platform/Component.h"
#include "platform/ObjectRef.h"

namespace orb {

class TopUI : public Component {
 public:
  std::array<ObjectRef, 3> UIText;  // 0 chaos difficulty, 1 level, 2 waves
  ObjectRef settingWindow;
  ObjectRef OwnedSkillWindow;
  ObjectRef BlackIn;
  ObjectRef ChaosInfWindow;
  ObjectRef CurseInfWindow;
  ObjectRef chaosInfCatcher;  // takes the taps beside the open chaos panel
  ObjectRef ChaosInfText;
  ObjectRef CurseInfText;
  std::array<std::string, 2> buttonImg;  // the chaos button: 0 window closed, 1 open
  ObjectRef ChaosInfButton;
  ObjectRef scrollRect;
  bool isChaosWindowOn = false;

  void OnStart() override { RefreshInf(); }
  void Update(float) override { RefreshInf(); }
  // With a negative wave count (between levels, the boss on its way) the wave text keeps what it showed.
  void RefreshInf();

  void OpenSettingWindow();
  void OpenOwnedSkillWindow();
  void SwitchChaosInfWindow();
  void CloseChaosInfWindow();
  void BlackInRestartScene();
  void BlackInTitle();

 private:
  void ShowCurse();
};

}  // namespace orb
