// The skill shop's draw: three new offers shaped by the draw mode, the player's level and the skills already owned.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_set>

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
  // What the owned skills give every candidate of one draw, gathered once at its start.
  void GatherOwned();
  bool IsSkillConditionRight(const std::string& tag) const;
  int GetElementRandomFinalType(const std::array<int, 5>& elementTypeNum);
  int QualityWeight(const std::string& quality) const;
  bool IsOfferable(const SkillDataContent& skill, bool conditionAlwaysApplies) const;
  bool PassesDrawMode(const SkillDataContent& skill, int slot, const std::array<int, 5>& elementCounts,
                      const std::array<int, 3>& categoryCounts);

  PlayerDataRecord& pd_;
  Random& random_;
  std::unordered_set<std::string_view> owned_;
  std::unordered_set<std::string_view> metConditions_;  // every tag of a table record of an owned skill
  std::array<float, 5> elementWeights_{};               // draw mode 1: 1 plus each owned skill's listings
};

}  // namespace orb
