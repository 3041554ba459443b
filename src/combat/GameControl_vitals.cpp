// The player's vitals in battle: hurts, floating texts, the level-up effect.
#include "battle/GameControl.h"
#include "battle/GameInitialize.h"
#include "platform/Engine.h"
#include "platform/IntMath.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "kit/MusicControl.h"
#include "state/PlayerData.h"
#include "data/StageNames.h"

namespace orb {

// The damage goes through the shared record so that skills can change it: 7.9 is stored as 7, the
// trigger runs, and the result is read back. If a skill prevents the hurt, the sound, the effect
// and the end checks are skipped too.
void GameControl::PlayerHurt(float damage) {
  PlayerDataRecord& pd = PlayerData;
  pd.SkillTrigger_DownHPValue = TruncatedInt(damage);
  SkillTrigger(triggers::HurtPlayer, true);
  const int h = pd.SkillTrigger_DownHPValue;
  if (pd.SkillResult_CanNotBeHurt) return;
  MC().PlayMusic("SE_PlayerHurt", 1, 1);
  Setup().CreatePlayerHurtEffect();
  // Under this curse a hurt of 1 costs 3, while one of 5 still costs 5.
  const int loss = h < 3 && pd.Game_CurseBuff[curses::kHurtAtLeastThree] ? 3 : h;
  pd.Player_HP -= static_cast<float>(loss);
  if (pd.Player_HP < static_cast<float>(pd.GameAddUp_HPMin)) pd.GameAddUp_HPMin = TruncatedInt(pd.Player_HP);
  if (pd.Player_HP <= 0 && pd.System_Stage != stages::GameOver) {
    pd.Player_HP = 0;
    WaitToDo(1, routines::GameOver);
  } else if (CountTag("TreasureBox") == 0) {
    // Waiting for the length of a frame puts the check for remaining enemies after the current
    // step.
    WaitToDo(GetEngine().GetTime().deltaTime, routines::IsEnemyAllDie);
  }
  if (pd.Player_HP <= 0) pd.Player_HP = 0;
}

void GameControl::OtherPlayerEffect(const std::string& animationName) {
  Random& random = GetEngine().GetRandom();
  const float x = static_cast<float>(random.Range(-150, 150));
  const float y = static_cast<float>(random.Range(0, 50) + 10);
  CreateSkillAnimation(GetWorld().Find("ExpUI"), animationName, x, y, true);
}

// A negative value lowers the health and can set a new minimum, but no game over is started here.
void GameControl::AddPlayerHP(float addValue) {
  PlayerData.Player_HP += addValue;
  if (PlayerData.Player_HP < static_cast<float>(PlayerData.GameAddUp_HPMin))
    PlayerData.GameAddUp_HPMin = TruncatedInt(PlayerData.Player_HP);
}

void GameControl::CreateLevelUpAnimation() {
  // Any count other than 1 starts no animation.
  if (PlayerData.Player_levelUpNum != 1) return;
  CreateSkillAnimation(GetWorld().Find("UIAnimationPoint"), "LevelUp", 0, 0, true);
}

void GameControl::GainExperience(float value) {
  // ExpUp decides when the callback runs, so the effect, skills and sound belong to a level
  // gained, not to every gain of experience.
  PlayerData.ExpUp(value, [this] {
    CreateLevelUpAnimation();
    SkillTrigger(triggers::LevelUp, false);
    MC().PlayMusic("SE_LevelUp", 6, 1);
  });
}

void GameInitialize::CreatePlayerHurtEffect() {
  // While one hurt effect is still on screen, further hurts don't stack another on it.
  if (!GetWorld().FindAllWithTag("PlayerHurtEffect").empty()) return;
  // The offset is half the height beyond 1920, downwards in sign: 2400 gives -240, and 1920 gives
  // 0.
  SpriteCreate("Effects1", 1080, realHeight, 0, (realHeight - 1920) * -0.5f, true);
}

}  // namespace orb
