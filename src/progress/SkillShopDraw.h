// The skill shop's draw: three new offers shaped by the draw mode, the player's level and the skills already owned.
#pragma once

#include <array>
#include <string>

namespace orb {

class PlayerDataRecord;
class Random;
struct SkillDataContent;

// Works on the record's SkillShopItem, OwnedSkillID and draw values for one draw; PlayerData.RefreshSkillShop
// forwards here.
class SkillShopDraw {
 public:
  explicit SkillShopDraw(PlayerDataRecord& record);

  // Three new offers into SkillShopItem, replacing the three before them. It draws from the engine's random
  // source, or without one (unit tests) from a seeded source of the record's own.
  void Refresh();

 private:
  bool IsSkillConditionRight(const std::string& tag) const;
  int GetElementRandomFinalType(const std::array<int, 5>& elementTypeNum);
  int QualityWeight(const std::string& quality) const;
  bool IsOfferable(const SkillDataContent& skill, bool conditionAlwaysApplies) const;
  bool PassesDrawMode(const SkillDataContent& skill, int slot, const std::array<int, 5>& elementCounts,
                      const std::array<int, 3>& categoryCounts);

  PlayerDataRecord& pd_;
  Random& random_;
};

}  // namespace orb
