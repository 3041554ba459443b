// The skill table's checks: each record's kind, conditions, results and animations, and the skills the game names.
#pragma once

#include <string>
#include <vector>

#include "data/JsonData.h"
#include "data/SkillIndex.h"

namespace orb {

// Appends one line per problem of the skill table to out.
void CheckSkillTable(const SkillItem& skills, const SkillIndex& index, std::vector<std::string>& out);

}  // namespace orb
