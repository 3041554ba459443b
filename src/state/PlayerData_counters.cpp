// The skill engine's scratch values and the run's counters, kept in the state record.
#include <algorithm>

#include "platform/IntMath.h"
#include "state/PlayerData.h"

namespace orb {

void PlayerDataRecord::ST_ResetResultValue() {
  SkillResult_EnemyAddDamage = 0;
  SkillResult_CanNotBeHurt = false;
  SkillResult_AddDamage = 0;
}

bool PlayerDataRecord::ST_AddUpData(const std::string& tagName, int addValue, int triggerValue, int& triggerNum) {
  auto& names = SkillTrigger_AddUpTagName;
  auto& counts = SkillTrigger_AddUpTagValue;
  auto it = std::find(names.begin(), names.end(), tagName);
  size_t at;
  if (it != names.end()) {
    at = static_cast<size_t>(it - names.begin());
    counts[at] = SaturatingAdd(counts[at], SaturatingAdd(addValue, SkillResult_AddUpNum));
  } else {
    names.push_back(tagName);
    counts.push_back(SaturatingAdd(addValue, SkillResult_AddUpNum));
    at = names.size() - 1;
  }
  int crossings = 0;
  // A threshold below 1 would never be used up; the tables never hold one, so guard rather than divide by it.
  if (triggerValue >= 1 && counts[at] >= triggerValue) {
    crossings = counts[at] / triggerValue;
    counts[at] %= triggerValue;
  }
  if (counts[at] == 0) {
    names.erase(names.begin() + static_cast<std::ptrdiff_t>(at));
    counts.erase(counts.begin() + static_cast<std::ptrdiff_t>(at));
  }
  triggerNum = crossings;
  return crossings > 0;
}

int PlayerDataRecord::AddUpCount(const std::string& tagName) const {
  const auto it = std::find(SkillTrigger_AddUpTagName.begin(), SkillTrigger_AddUpTagName.end(), tagName);
  return it == SkillTrigger_AddUpTagName.end() ? 0 : SkillTrigger_AddUpTagValue[it - SkillTrigger_AddUpTagName.begin()];
}

void PlayerDataRecord::ST_DeleteBall(int num, int type, ObjectRef firstBall) {
  SkillTrigger_TheFirstBall = firstBall;
  SkillTrigger_DeleteBallNum = num;
  SkillTrigger_DeleteBallType = type;
  SkillTrigger_IsDeletingBall = true;
  if (type >= 0 && type < static_cast<int>(GameAddUp_DeleteBallTimes.size())) GameAddUp_DeleteBallTimes[type] = SaturatingAdd(GameAddUp_DeleteBallTimes[type], 1);
}

void PlayerDataRecord::ST_AttackEnemy(ObjectRef enemy, ObjectRef bullet) {
  SkillTrigger_TheEnemy = enemy;
  SkillTrigger_TheBullet = bullet;
}

void PlayerDataRecord::ST_BulletMiss(ObjectRef bullet) { SkillTrigger_TheBullet = bullet; }

void PlayerDataRecord::ST_EnemyDie(ObjectRef enemy) { SkillTrigger_TheEnemy = enemy; }

void PlayerDataRecord::ST_EnemyCreate(ObjectRef enemy) { SkillTrigger_TheEnemy = enemy; }

void PlayerDataRecord::ST_EnemyAttacking(ObjectRef enemy) { SkillTrigger_TheEnemy = enemy; }

void PlayerDataRecord::ST_BulletCreate(ObjectRef bullet, bool value) {
  SkillTrigger_TheBullet = bullet;
  SkillTrigger_IsSpecialBulletCreate = value;
}

}  // namespace orb
