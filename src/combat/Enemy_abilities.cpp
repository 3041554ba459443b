// The special kinds' abilities: arming after a placement or a step, and using them in the enemy round.
#include <cmath>
#include <vector>

#include "kit/BattlePort.h"
#include "kit/ObjectPool.h"
#include "board/ElementBall.h"
#include "combat/Enemy.h"
#include "combat/EnemyAttack.h"
#include "platform/Engine.h"
#include "platform/IntMath.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "kit/MusicControl.h"
#include "state/PlayerData.h"
#include "data/EnemyKind.h"
#include "data/StageNames.h"
#include "state/RunStream.h"

namespace orb {

void Enemy::ShowSpecialAction(int id) {
  if (id != EnemyID) return;
  const PlayerDataRecord& pd = PlayerData;
  const int level = pd.Game_Level;
  switch (id) {
    case enemies::kWisp:
      IsEnemy1SpecialActionOn = true;
      enemySpecialValue = static_cast<float>(pd.Game_Enemy1SpecialValueUp + level / 2 + 1);
      break;
    case enemies::kWitch:
      IsEnemy2SpecialActionOn = true;
      enemySpecialValue = static_cast<float>(pd.Game_Enemy2SpecialValueUp) + std::trunc(static_cast<float>(level) / 2.5f) + 1;
      break;
    case enemies::kGolem:
      Battle().CreateEnemy3Stone(std::atoi(enemyIndex.c_str()));
      if (MusicControl* mc = MC()) mc->PlayEvent(sounds::kGolemStone);
      return;
    case enemies::kCrystalCrab: {
      const int element = RunRandom(GetEngine(), RunStream::Enemies).Range(0, 4);
      enemySpecialValue = static_cast<float>(element);
      if (SceneObject* icon = SpecialActionIcon.Get()) {
        icon->SetActive(true);
        icon->Get<SpriteRenderer>()->sprite = numSprite[11 + element];
        for (const ObjectRef& digit : sNumObj)
          if (SceneObject* d = digit.Get()) d->SetActive(false);
      }
      return;
    }
    case enemies::kSlime:
      IsEnemy5SpecialActionOn = true;
      return;
    case enemies::kGhost:
      IsEnemy6SpecialActionOn = true;
      enemySpecialValue = static_cast<float>(pd.Game_Enemy6SpecialValueUp) + std::trunc(static_cast<float>(level) / 3.5f) + 1;
      break;
    case enemies::kBoss: case enemies::kBossEarth: case enemies::kBossWater: case enemies::kBossFire:
    case enemies::kBossWind:
      if (!BossShowSpecialAction(id)) return;
      break;
    default:
      return;
  }
  ShowSpecialValueIcon();
}

void Enemy::ShowSpecialValueIcon() {
  if (SceneObject* icon = SpecialActionIcon.Get()) {
    icon->SetActive(true);
    icon->Get<SpriteRenderer>()->sprite = "icon_special";
  }
  SetSpecialNum(TruncatedInt(enemySpecialValue));
}

SavedEnemyState Enemy::SavedState() const {
  SavedEnemyState state;
  // The order has to match the SavedEnemyState indices that RestoreSavedState reads by name;
  // changing one side alone would arm the wrong ability.
  state.armed = {IsEnemy1SpecialActionOn, IsEnemy2SpecialActionOn, IsEnemy5SpecialActionOn, IsEnemy6SpecialActionOn,
                 IsBoss0SpecialActionOn};
  state.specialValue = enemySpecialValue;
  state.bossSpecialValue = bossSpecialValue;
  state.experience = enemyEXP;
  return state;
}

void Enemy::RestoreSavedState(const SavedEnemyState& state) {
  IsEnemy1SpecialActionOn = state.armed[SavedEnemyState::kWisp];
  IsEnemy2SpecialActionOn = state.armed[SavedEnemyState::kWitch];
  IsEnemy5SpecialActionOn = state.armed[SavedEnemyState::kSlime];
  IsEnemy6SpecialActionOn = state.armed[SavedEnemyState::kGhost];
  IsBoss0SpecialActionOn = state.armed[SavedEnemyState::kBoss];
  enemySpecialValue = state.specialValue;
  bossSpecialValue = state.bossSpecialValue;
  enemyEXP = state.experience;
  bool armed = false;
  switch (EnemyID) {
    case enemies::kWisp: armed = IsEnemy1SpecialActionOn; break;
    case enemies::kWitch: armed = IsEnemy2SpecialActionOn; break;
    case enemies::kGhost: armed = IsEnemy6SpecialActionOn; break;
    case enemies::kBoss: case enemies::kBossEarth: case enemies::kBossWater: case enemies::kBossFire:
    case enemies::kBossWind: armed = IsBoss0SpecialActionOn; break;
    case enemies::kCrystalCrab: {
      // The placement drew an element of its own; the saved one goes on the icon it showed.
      SceneObject* icon = SpecialActionIcon.Get();
      const int element = TruncatedInt(enemySpecialValue);
      if (icon && icon->ActiveSelf() && element >= 0 && element <= 3)
        icon->Get<SpriteRenderer>()->sprite = numSprite[11 + element];
      return;
    }
    default: return;
  }
  if (armed) ShowSpecialValueIcon();
  else ShowIcon(SpecialActionIcon, false);
  if (EnemyID == enemies::kBoss) return;
  ShowIcon(BossSpecialActionIcon, armed);
  if (armed) SetBossSpecialNum(TruncatedInt(bossSpecialValue));
}

void Enemy::EnemySpecialAction() {
  World& world = GetWorld();
  ObjectPool& pool = ObjectPool::Find(world);
  Random& random = RunRandom(GetEngine(), RunStream::Enemies);
  const auto hideIcon = [&] {
    if (SceneObject* icon = SpecialActionIcon.Get()) icon->SetActive(false);
  };
  if (EnemyID == enemies::kWisp && IsEnemy1SpecialActionOn) {
    IsEnemy1SpecialActionOn = false;
    hideIcon();
    SceneObject& shot = pool.GetObject(enemySpecialAttack, Owner().Position());
    PlayerData.ST_EnemyAttacking(Owner().Ref());
    Battle().SkillTrigger(triggers::EnemyAttacking, true);
    shot.Get<EnemyAttack>()->SetDamage(
        std::max(enemySpecialValue + static_cast<float>(PlayerData.SkillResult_EnemyAddDamage), 0.0f));
  } else if (EnemyID == enemies::kWitch && IsEnemy2SpecialActionOn) {
    IsEnemy2SpecialActionOn = false;
    hideIcon();
    const std::vector<SceneObject*> enemies = world.FindAllWithTag("Enemy");
    if (enemies.empty()) return;
    SceneObject* target = enemies[random.Range(0, static_cast<int>(enemies.size()))];
    SceneObject& shot = pool.GetObject(enemySpecialAttack, Owner().Position());
    shot.Get<EnemyAttack>()->Enemy2SpecialAttack(TruncatedInt(enemySpecialValue), *target);
  } else if (EnemyID == enemies::kSlime && IsEnemy5SpecialActionOn) {
    IsEnemy5SpecialActionOn = false;
    const std::vector<int>& free = PlayerData.Game_HaveNotEnemyIndexNow;
    if (free.empty()) return;
    const int cell = free[random.Range(0, static_cast<int>(free.size()))];
    SceneObject* marker = Battle().CreateEnemy5CreateArea(cell);
    if (!marker) return;
    SceneObject& shot = pool.GetObject(enemySpecialAttack, Owner().Position());
    shot.Get<EnemyAttack>()->Enemy5SpecialAttack(cell, *marker);
    if (MusicControl* mc = MC()) mc->PlayEvent(sounds::kSlimeSplit);
  } else if (EnemyID == enemies::kGhost && IsEnemy6SpecialActionOn) {
    IsEnemy6SpecialActionOn = false;
    hideIcon();
    ChangeBall(TruncatedInt(enemySpecialValue));
  } else if (enemies::IsBoss(EnemyID)) {
    BossSpecialAction(EnemyID);
  }
}

void Enemy::ChangeBall(int num) {
  World& world = GetWorld();
  std::vector<SceneObject*> candidates;
  for (SceneObject* o : world.FindAllWithTag("Ball"))
    if (o->Get<ElementBall>()->GetBallType() <= 3) candidates.push_back(o);
  std::vector<SceneObject*> chosen;
  Random& random = RunRandom(GetEngine(), RunStream::Enemies);
  while (num > 0 && !candidates.empty()) {
    const int pick = random.Range(0, static_cast<int>(candidates.size()));
    chosen.push_back(candidates[pick]);
    candidates.erase(candidates.begin() + pick);
    --num;
  }
  if (chosen.empty()) return;
  if (MusicControl* mc = MC()) mc->PlayEvent(sounds::kNoElement);
  ObjectPool& pool = ObjectPool::Find(world);
  for (SceneObject* ball : chosen)
    pool.GetObject(enemySpecialAttack.empty() ? "EnemyAttackCurse" : enemySpecialAttack, Owner().Position())
        .Get<EnemyAttack>()
        ->Enemy6SpecialAttack(*ball);
}

void Enemy::EnemyHPUp(int value) {
  if (MusicControl* mc = MC()) mc->PlayMusic("SE_HPUp", 3, 0.7f);
  // 999 is the most that the three health digits can show, so 990 + 20 ends at 999.
  enemyHP = std::min(enemyHP + static_cast<float>(value), 999.0f);
  RefreshHP();
}

}  // namespace orb
