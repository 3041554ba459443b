// The achievement table's checks: stages, conditions and their goals, types and rewards.
#pragma once

#include <string>
#include <vector>

#include "data/JsonData.h"
#include "data/SkillIndex.h"

namespace orb {

// Appends one line per problem of the achievement table to out; rewards and goals name skill books of index.
void CheckAchievementTable(const AchievementItem& achievements, const SkillIndex& index,
                           std::vector<std::string>& out);

}  // namespace orb
