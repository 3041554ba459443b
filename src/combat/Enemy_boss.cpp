// The bat king: its starting values, its ranged attack, its four element forms and their reactions.
#include <algorithm>

#include "kit/BattlePort.h"
#include "kit/ObjectPool.h"
#include "board/ElementBall.h"
#include "combat/Enemy.h"
#include "combat/EnemyAttack.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/IntMath.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "kit/MusicControl.h"
#include "state/PlayerData.h"
#include "data/EnemyKind.h"
#include "data/StageNames.h"
#include "state/RunStream.h"

namespace orb {

namespace {

constexpr float kRangedDamage = 15;
constexpr float kFireBonus = 8;
constexpr float kWaterHealCap = 40;
constexpr float kWindChanceCap = 40;

}  // namespace

// Without extra health the boss starts at 500 with a half mark of 250. The mark is fixed here and
// doesn't follow later healing. Arming here sets only the flag and value; the icons come with
// BossShowSpecialAction.
void Enemy::BossLevel(int) {
  const PlayerDataRecord& pd = PlayerData;
  enemyHP = 500 + static_cast<float>(pd.Game_ExtraEnemyHP + pd.Game_ExtraBossHP);
  bossHalfHP = enemyHP * 0.5f;
  if (pd.Game_IsBossAttackOn) {
    IsBoss0SpecialActionOn = true;
    enemySpecialValue = kRangedDamage + static_cast<float>(pd.Game_BossExtraATK);
  }
  PlayerData.Game_TheBossObj = Owner().Ref();
}

bool Enemy::BossShowSpecialAction(int) {
  if (!PlayerData.Game_IsBossAttackOn) return false;
  IsBoss0SpecialActionOn = true;
  enemySpecialValue = kRangedDamage + static_cast<float>(PlayerData.Game_BossExtraATK);
  const auto showForm = [&](float value) {
    bossSpecialValue = value;
    ShowIcon(BossSpecialActionIcon, true);
    SetBossSpecialNum(TruncatedInt(value));
  };
  if (EnemyID == enemies::kBossEarth) showForm(1);
  if (EnemyID == enemies::kBossWater) showForm(20);
  if (EnemyID == enemies::kBossWind) showForm(2);
  if (EnemyID == enemies::kBossFire) {
    showForm(kFireBonus);
    enemySpecialValue += kFireBonus;
  }
  return true;
}

void Enemy::BossSpecialAction(int) {
  if (!IsBoss0SpecialActionOn) return;
  IsBoss0SpecialActionOn = false;
  ShowIcon(SpecialActionIcon, false);
  World& world = GetWorld();
  SceneObject& shot = ObjectPool::Find(world).GetObject(enemySpecialAttack, Owner().Position());
  PlayerData.ST_EnemyAttacking(Owner().Ref());
  Battle().SkillTrigger(triggers::EnemyAttacking, true);
  bool fireBonus = false;
  if (EnemyID == enemies::kBossEarth || EnemyID == enemies::kBossWind) ShowIcon(BossSpecialActionIcon, false);
  if (EnemyID == enemies::kBossWater) {
    ShowIcon(BossSpecialActionIcon, false);
    const float n = static_cast<float>(world.FindAllWithTag("Enemy").size());
    const float heal = std::min(5 * n + bossSpecialValue - 5, kWaterHealCap);
    if (MusicControl* mc = MC()) mc->PlayMusic("SE_HPUp", 3, 0.7f);
    enemyHP = std::min(enemyHP + heal, 999.0f);
    RefreshHP();
    PlaySpecialEffect();
  }
  if (EnemyID == enemies::kBossFire) {
    ShowIcon(BossSpecialActionIcon, false);
    int fireBalls = 0;
    for (SceneObject* o : world.FindAllWithTag("Ball")) fireBalls += o->Get<ElementBall>()->GetBallType() == 2 ? 1 : 0;
    fireBonus = RunRandom(GetEngine(), RunStream::Enemies).Range(0, 100) < 2 * fireBalls;
  }
  const float bonus = fireBonus ? bossSpecialValue : 0;
  shot.Get<EnemyAttack>()->SetDamage(
      std::max(enemySpecialValue + static_cast<float>(PlayerData.SkillResult_EnemyAddDamage) + bonus, 0.0f));
  if (fireBonus) PlaySpecialEffect();
}

void Enemy::SetBossSpecialNum(int bossValue) { ShowTwoDigits(bossValue, 2); }

void Enemy::BossHitReaction(float b, int& damageCut) {
  Random& random = RunRandom(GetEngine(), RunStream::Enemies);
  if (EnemyID == enemies::kBossEarth) {
    damageCut = 1;
    if (random.Range(0, 100) < 40) {
      PlaySpecialEffect();
      Battle().PlayerHurt(b);
    }
  } else if (EnemyID == enemies::kBossWind) {
    if (static_cast<float>(random.Range(0, 100)) < bossSpecialValue) {
      if (PlayerData.Player_Step >= 1) {
        PlayerData.Player_Step -= 1;
        Battle().OtherPlayerEffect("StepDown");
        PlaySpecialEffect();
      }
    } else {
      bossSpecialValue = std::min(bossSpecialValue + 2, kWindChanceCap);
      SetBossSpecialNum(TruncatedInt(bossSpecialValue));
    }
  }
}

void Enemy::PlaySpecialEffect() {
  SceneObject* effect = SpecialEffect.Get();
  if (!effect) return;
  effect->SetActive(true);
  effect->Get<Animator>()->Play("SpecialEffect");
}

}  // namespace orb
