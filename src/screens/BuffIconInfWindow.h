// The window a buff icon opens: the skill its counter belongs to, and how far the counter has come.
#pragma once

#include <string>

#include "platform/ObjectRef.h"
#include "screens/InfWindow.h"

namespace orb {

class BuffIconInfWindow : public InfWindow {
 public:
  std::string_view WindowName() const override { return "BuffIconInfWindow"; }
  static constexpr const char* kNoSkillText = "（该计数没有对应的技能）";

  // Set by the scene: two labels and the picture of the window.
  ObjectRef skillContent;
  ObjectRef skillOtherInf;
  ObjectRef skillIcon;

  // sid "xxxx" (or one the skill table lacks) is a counter of no skill: the window shows only its count.
  void OpenWindow(const std::string& sid, int nowNum, const std::string& iconImg);
};

}  // namespace orb
