// One entry of the full skill list: the skill's text, its element and category icons, its quality and whether the
// player has ever bought it.
#pragma once

#include <array>
#include <string>

#include "platform/Component.h"
#include "platform/ObjectRef.h"

namespace orb {

class AllSkillOneUI : public Component {
 public:
  // The text a skill never bought shows in place of its description.
  static constexpr const char* kHiddenText = "<color=#8088B0>（购买过一次后显示详细效果）</color>";

  ObjectRef skillContent;
  ObjectRef isUseText;
  std::array<ObjectRef, 4> typeIcon;  // 0, 1 elements; 2, 3 categories
  // 0..4 ball types, 5 "ATK", 6 "ALT", 7 "DEF".
  std::array<std::string, 8> iconImg;
  ObjectRef qualityLight;
  ObjectRef qualityText;

  void SetInf(const std::string& sid);

 private:
  void ShowIcons(size_t first, const std::vector<int>& pictures);
};

}  // namespace orb
