// Where the player stood when the run was saved, beside the board and the enemies: the skill shop and, for a save
// within a player round, the steps left.
#pragma once

#include <string>
#include <vector>

namespace orb {

struct SavedRound {
  // The steps of a save made as the round begins, before its steps are given.
  static constexpr int kRoundStart = -1;
  int stepsLeft = kRoundStart;  // Player_Step
  int levelUps = 0;             // Player_levelUpNum: level-ups whose skill is still to be chosen
  bool offersOnShow = false;    // the shop was open, showing `offers`
  int allowance = 2;            // Game_ShowConditionSkillNum: offers whose condition is unmet still allowed
  int redrawRise = 0;           // Game_RefreshSkillNeedUp: what paid redraws have added to the price
  std::vector<std::string> offers;  // SkillShopItem

  bool WithinRound() const { return stepsLeft != kRoundStart; }
};

}  // namespace orb
