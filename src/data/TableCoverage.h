// Which words of the skill engine and the achievement checks no record of the tables uses.
#pragma once

#include <string>
#include <vector>

#include "data/JsonData.h"

namespace orb {

// One line per word that no record uses, as "value name \"HP*0.05\"", grouped by kind in vocabulary order.
// Empty when the tables use the whole vocabulary.
std::vector<std::string> UnusedVocabulary(const SkillItem& skills, const AchievementItem& achievements);

}  // namespace orb
