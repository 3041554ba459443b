// The player's experience, level-ups and gold, kept in the state record.
#include "state/PlayerData.h"
#include "data/StageNames.h"

namespace orb {

void PlayerDataRecord::AddGold(float addValue) {
  Player_Gold += addValue;
  AchievementTrigger("GetGold");
}

int PlayerDataRecord::ExpUp(float value, const std::function<void()>& onLevelUp) {
  if (value > 1 && Game_CurseBuff[curses::kExperienceOne]) value = 1;
  Player_EXP += value;
  if (Player_EXP < Player_MaxEXP) return 0;
  if (Player_Level >= Player_MaxLevel) {
    Player_EXP = Player_MaxEXP;
    return 0;
  }
  if (Player_SkillRandomMode != 0) {
    Player_FreeRefreshSkillNum = 0;
  } else {
    Player_FreeRefreshSkillNum += 1;
    if (Player_levelUpNum == 0 && Player_FreeRefreshSkillNum >= 2) Player_FreeRefreshSkillNum = 1;
  }
  Player_EXP -= Player_MaxEXP;
  Player_levelUpNum += 1;
  Player_Level += 1;
  const int level = Player_Level;
  Player_MaxEXP = static_cast<float>(2 * level + level / 2 + Game_ExtraEXPNeed + 3);
  AchievementTrigger("LevelUp");
  if (onLevelUp) onLevelUp();
  int levelUps = 1;
  if (Player_EXP >= Player_MaxEXP) levelUps += ExpUp(0, onLevelUp);
  if (Player_Level >= Player_MaxLevel) Player_EXP = Player_MaxEXP;
  return levelUps;
}

}  // namespace orb
