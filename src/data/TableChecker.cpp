#include "data/TableChecker.h"

#include "data/AchievementTableChecker.h"
#include "data/SkillIndex.h"
#include "data/SkillTableChecker.h"
#include "data/TriggerLoops.h"

namespace orb {

std::vector<std::string> CheckTables(const SkillItem& skills, const AchievementItem& achievements,
                                     std::vector<std::string>* warnings) {
  const SkillIndex index(skills);
  std::vector<std::string> problems;
  CheckSkillTable(skills, index, problems);
  TriggerLoops(skills).Report(problems, warnings);
  CheckAchievementTable(achievements, index, problems);
  return problems;
}

}  // namespace orb
