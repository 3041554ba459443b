// The table checker: every problem of the skill and achievement tables that the game would trip over.
#pragma once

#include <string>
#include <vector>

#include "data/JsonData.h"

namespace orb {

// One line per problem, each naming the table and the record, as
// "skills.json: record 12 (0035): TriggerTag[0] "AddUp_KillEnemy" is not a condition the game knows".
// Empty when the tables are sound. Lines that need a designer's look but may be meant (a chain of skills that
// fire each other's stage, guarded by a condition) go to warnings when it is given.
std::vector<std::string> CheckTables(const SkillItem& skills, const AchievementItem& achievements,
                                     std::vector<std::string>* warnings = nullptr);

}  // namespace orb
