// The title screen's main menu: the chaos difficulty selector with its description window, and the start of a run.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/ObjectRef.h"

namespace orb {

struct RunStart;

class MainUI : public Component {
 public:
  ObjectRef ChaosInfWindow;
  // 0 info button (window open), 1 info button (closed), 2/3 previous level on/off, 4/5 next level on/off.
  std::array<std::string, 6> buttonImg;
  ObjectRef chaosInfButton;
  ObjectRef lastChaosButton;
  ObjectRef nextChaosButton;
  ObjectRef chaosText;
  ObjectRef chaosInfText;
  ObjectRef scrollRect;
  ObjectRef SkillBookWindow;
  ObjectRef BlackIn;
  bool isChaosInfWindowOpen = false;

  void RefreshDifficultyUI();
  void LastChaosButton();
  void NextChaosButton();
  void ChaosInfSwitch();
  void ChaosInfWindowSwitch(bool value);
  void RefreshChaosInf();
  void RollToBottom();
  void ShowChaosInfFromTop();
  void GameStart();
  // A fresh run from the given start (a seed played again): after the confirmation that a saved run will be
  // overwritten, when there is one.
  void StartRun(const RunStart& start);
  // The same for a start made only once it begins (the day's run counts its first attempt then).
  void StartRun(std::function<RunStart()> make);
  void OpenSkillBookWindow();
  void BlackInGame();
  void BlackInRestartScene();

 private:
  void AfterLevelChange();
  static std::string DescriptionWithRecords();
};

}  // namespace orb
