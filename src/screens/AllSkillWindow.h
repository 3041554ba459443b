// The full skill list of the title screen: every shop skill, filtered by element or category, by quality.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "kit/GameWindow.h"
#include "platform/ObjectRef.h"

namespace orb {

class AllSkillWindow : public GameWindow {
 public:
  std::string_view WindowName() const override { return "AllSkillWindow"; }
  // Modal: the board waits while it is open; game time runs on.
  WindowRule Rule() const override { return {.holdsBoard = true}; }
  static constexpr float kEntryHeight = 350;  // design pixels from one entry to the next

  std::string SkillOneUIObj = "AllSkillOneUI";  // the entry template
  // 0..4 the ball types, 5 "ATK", 6 "ALT", 7 "DEF", 8 all.
  std::array<ObjectRef, 9> chooseTypeButton;
  ObjectRef ContentBox;
  ObjectRef scrollRect;
  std::array<std::string, 2> buttonImg;  // 0 normal, 1 selected
  ObjectRef haveUseSkillNum;

  // The shop skills the filter lists, quality 0 first, in table order within a quality.
  static std::vector<std::string> ListedSkills(const std::string& type);

  void OpenWindow();
  void CloseWindow() override;
  void ChangeType(const std::string& type);
  void RefreshInf(const std::string& type);
};

}  // namespace orb
