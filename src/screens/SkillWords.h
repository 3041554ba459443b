// Reading a skill record's type list: the ball types it concerns and its categories.
#pragma once

#include <string>
#include <vector>

namespace orb {

struct SkillDataContent;

// The numbers of SkillType[0] ("1,3" gives 1 and 3); a part that is not a number is left out.
std::vector<int> SkillElements(const SkillDataContent& skill);
// The words of SkillType[2] ("ATK", "DEF", "ALT"), split at ",".
std::vector<std::string> SkillCategories(const SkillDataContent& skill);

}  // namespace orb
