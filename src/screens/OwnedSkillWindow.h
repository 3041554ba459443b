// The owned-skill window: the run's shop skills five to a page, or the five equipped book pages, and the counts of
// owned shop skills by element and category.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "kit/GameWindow.h"
#include "platform/ObjectRef.h"

namespace orb {

class OwnedSkillWindow : public GameWindow {
 public:
  std::string_view WindowName() const override { return "OwnedSkillWindow"; }
  // Modal: the board waits while it is open; game time runs on.
  WindowRule Rule() const override { return {.holdsBoard = true}; }
  // 0..4 the entries of a page, 5..9 their quality labels.
  std::array<ObjectRef, 10> skillItemText;
  ObjectRef pageText;
  ObjectRef LastButton;
  ObjectRef NextButton;
  // 0 previous active, 1 next active, 2 previous inactive, 3 next inactive.
  std::array<std::string, 4> buttonImg;
  ObjectRef pageUIObj;
  ObjectRef titleText;
  ObjectRef buttonText;
  std::array<ObjectRef, 8> skillTypeTexts;
  std::array<ObjectRef, 5> qualityLight;
  bool isOwnedSkillState = true;
  int page = 0;
  int maxPage = 1;
  std::vector<std::string> showOwnedSkill;
  std::array<int, 8> skillTypeNum{};  // 0..4 ball types, 5 "ATK", 6 "DEF", 7 "ALT"

  void OpenWindow();
  void CloseWindow() override;
  void NextPage();
  void LastPage();
  void ChangeState();
  void RefreshInf();

 private:
  void CountSkillTypes();
  void RefreshOwnedState();
  void RefreshBookState();
};

}  // namespace orb
