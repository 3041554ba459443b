// One row of the achievements window: name, completion time or "未完成", description and reward.
#pragma once

#include <array>
#include <string>

#include "platform/Component.h"
#include "platform/ObjectRef.h"

namespace orb {

class AchievementOneUI : public Component {
 public:
  static constexpr const char* kTag = "AchievementOneUI";

  // 0 name, 1 status, 2 description, 3 reward.
  std::array<ObjectRef, 4> ATexts;
  // The card's picture, its seal, and their looks for an open and a completed record.
  ObjectRef card;
  ObjectRef seal;
  std::array<std::string, 2> cardLooks;
  std::array<std::string, 2> sealLooks;

  void RefreshInf(const std::string& aid);
  // The four texts of a row, for the record as the profile has it now.
  static std::array<std::string, 4> RowTexts(const std::string& aid);
};

}  // namespace orb
