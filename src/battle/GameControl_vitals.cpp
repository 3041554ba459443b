// The battle's side of the player's vitals: what a hurt fires, shows and plays, the floating texts, the level-up.
#include "battle/GameControl.h"
#include "battle/GameInitialize.h"
#include "platform/Engine.h"
#include "combat/PlayerVitals.h"
#include "platform/IntMath.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "kit/MusicControl.h"
#include "state/PlayerData.h"
#include "data/StageNames.h"

namespace orb {

void GameControl::PlayerHurt(float damage) {
  PlayerDataRecord& pd = PlayerData;
  pd.SkillTrigger_DownHPValue = TruncatedInt(damage);
  SkillTrigger(triggers::HurtPlayer, true);
  const int h = pd.SkillTrigger_DownHPValue;
  if (pd.SkillResult_CanNotBeHurt) return;
  MC().PlayMusic("SE_PlayerHurt", 1, 1);
  Setup().CreatePlayerHurtEffect();
  if (PlayerVitals::LoseHealth(static_cast<float>(PlayerVitals::HurtLoss(h))))
    WaitToDo(1, routines::GameOver);
  else if (CountTag("TreasureBox") == 0)
    WaitToDo(GetEngine().GetTime().deltaTime, routines::IsEnemyAllDie);
}

void GameControl::OtherPlayerEffect(const std::string& animationName) {
  Random& random = GetEngine().GetDecorRandom();
  const float x = static_cast<float>(random.Range(-150, 150));
  const float y = static_cast<float>(random.Range(0, 50) + 10);
  CreateSkillAnimation(GetWorld().Find("ExpUI"), animationName, x, y, true);
}

void GameControl::CreateLevelUpAnimation() {
  if (PlayerData.Player_levelUpNum != 1) return;
  CreateSkillAnimation(GetWorld().Find("UIAnimationPoint"), "LevelUp", 0, 0, true);
}

void GameControl::GainExperience(float value) {
  PlayerData.ExpUp(value, [this] {
    CreateLevelUpAnimation();
    SkillTrigger(triggers::LevelUp, false);
    MC().PlayMusic("SE_LevelUp", 6, 1);
  });
}

}  // namespace orb
