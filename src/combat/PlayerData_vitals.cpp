// The player's experience, level-ups and gold, kept in the state record.
#include "battle/GameControl.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "screens/MusicControl.h"
#include "state/PlayerData.h"

namespace orb {

void PlayerDataRecord::AddGold(float addValue) { Player_Gold += addValue; }

void PlayerDataRecord::ExpUp(World& world, float value) {
  if (value > 1 && Game_CurseBuff[1]) value = 1;
  Player_EXP += value;
  if (Player_EXP < Player_MaxEXP) return;
  if (Player_Level >= Player_MaxLevel) {
    Player_EXP = Player_MaxEXP;
    return;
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
  if (GameControl* gc = GameControl::Find(world)) {
    gc->CreateLevelUpAnimation();
    gc->SkillTrigger("LevelUp", false);
  }
  if (MusicControl* mc = MusicControl::Find(world)) mc->PlayMusic("SE_LevelUp", 6, 1);
  if (Player_EXP >= Player_MaxEXP) ExpUp(world, 0);
  if (Player_Level >= Player_MaxLevel) Player_EXP = Player_MaxEXP;
}

}  // namespace orb
