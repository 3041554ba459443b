#include "combat/Enemy.h"

#include <cmath>
#include <vector>

#include "kit/BattlePort.h"
#include "kit/ObjectPool.h"
#include "combat/ElementBullet.h"
#include "combat/ElementBulletS.h"
#include "combat/EnemyAttack.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/IntMath.h"
#include "platform/Physics.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "kit/MusicControl.h"
#include "state/PlayerData.h"
#include "data/BattleGrid.h"
#include "data/EnemyKind.h"
#include "data/StageNames.h"
#include "state/RunStream.h"

namespace orb {

namespace {

constexpr int kHiddenDigit = 10;

// Reads the number before the first comma, or the whole text if there is none; empty text gives 0.
int FirstCell(const std::string& enemyIndex) { return std::atoi(enemyIndex.substr(0, enemyIndex.find(',')).c_str()); }

}  // namespace

BattlePort& Enemy::Battle() const { return BattlePort::Of(GetWorld()); }

MusicControl* Enemy::MC() const { return MusicControl::Find(GetWorld()); }

void Enemy::OnStart() {
  fall_.range = BattleGrid::kCellWorld;
}

void Enemy::OnEnable() {
  fall_.Reset(Owner());
  isDieNow = false;
  ShowIcon(ATKIcon, false);
  enemyHP = 4;
  EnemyLevel(PlayerData.Game_Level);
  SetHPNum(TruncatedInt(enemyHP));
  flash_.Stop();
  ShowLook(false);
  if (enemies::IsBoss(EnemyID)) {
    ShowSpecialAction(EnemyID);
    enemyIndex = "2,3,4,5,10,11,12,13";
  }
}

void Enemy::EnemyLevel(int level) {
  const PlayerDataRecord& pd = PlayerData;
  const float levelExtras = static_cast<float>(pd.Game_ExtraEnemyHP + (level - 1) * pd.Game_ExtraEnemyHPUp);
  const float bossLevelExtras = static_cast<float>(pd.Game_ExtraEnemyHP + pd.Game_ExtraBossCreateEnemyHP);
  const float l = static_cast<float>(level);
  switch (EnemyID) {
    case enemies::kBat:
      if (level == 0) enemyHP = 3 + static_cast<float>(pd.Game_ExtraEnemyHP);
      else if (level <= 10) enemyHP = 3 * l + 2 + levelExtras;
      else enemyHP = 25 + bossLevelExtras;
      break;
    case enemies::kWisp: case enemies::kWitch: case enemies::kGolem: case enemies::kCrystalCrab:
    case enemies::kSlime: case enemies::kGhost:
      if (level >= 1 && level <= 10) enemyHP = 2 * l + 2 + levelExtras;
      else enemyHP = 20 + bossLevelExtras;
      if (EnemyID == enemies::kCrystalCrab) enemySpecialValue = 5;
      break;
    case enemies::kSmallSlime:
      if (level >= 1) enemyHP = l + 1 + static_cast<float>(pd.Game_Enemy5SpecialValueUp);
      break;
    case enemies::kStone:
      enemyHP = level == 0 ? 3 : std::trunc(l / 2.5f) + 1 + static_cast<float>(pd.Game_Enemy3SpecialValueUp);
      break;
    case enemies::kBoss: case enemies::kBossEarth: case enemies::kBossWater: case enemies::kBossFire:
    case enemies::kBossWind:
      BossLevel(EnemyID);
      break;
    default: break;
  }
  if (EnemyID >= enemies::kSmallSlime) {
    enemyEXP = 0;
  } else {
    enemyEXP = level - 1 > 8 ? 3 : static_cast<float>((level - 1) / 3 + 1);
  }
}

void Enemy::SetEnemyIndex(const std::string& value) {
  enemyIndex = value;
  const int first = FirstCell(value);
  if (BattleGrid::IsCell(first) && BattleGrid::Row(first) == BattleGrid::kBottomRow) {
    ShowIcon(ATKIcon, true);
    return;
  }
  if (enemies::IsSpecial(EnemyID) && EnemyID != enemies::kSlime) ShowSpecialAction(EnemyID);
}

void Enemy::SetHP(int hp) {
  enemyHP = static_cast<float>(hp);
  RefreshHP();
}

void Enemy::SetDigit(const ObjectRef& slot, int pictureIndex, bool shown) {
  SceneObject* o = slot.Get();
  if (!o) return;
  o->SetActive(shown);
  if (shown && pictureIndex >= 0 && pictureIndex < static_cast<int>(numSprite.size()))
    o->Get<SpriteRenderer>()->sprite = numSprite[pictureIndex];
}

void Enemy::SetHPNum(int value) {
  value = std::max(0, std::min(value, 999));
  // Under the curse the tens digit is shown even below 10, so the display tells only whether
  // health has reached 100.
  if (PlayerData.Game_CurseBuff[curses::kMaskedEnemyHealth]) {
    SetDigit(numObj[0], kHiddenDigit, value >= 100);
    SetDigit(numObj[1], kHiddenDigit, true);
    SetDigit(numObj[2], kHiddenDigit, true);
    CentreDigits();
    return;
  }
  SetDigit(numObj[0], value / 100, value >= 100);
  SetDigit(numObj[1], value / 10 % 10, value >= 10);
  SetDigit(numObj[2], value % 10, true);
  CentreDigits();
}

void Enemy::CentreDigits() {
  // The shown digits sit centred under the unit, whatever their count.
  std::vector<SceneObject*> shown;
  for (const ObjectRef& slot : numObj)
    if (SceneObject* o = slot.Get(); o && o->ActiveSelf()) shown.push_back(o);
  const float spacing = 0.15f;
  // Two digits sit at -0.075 and 0.075, three at -0.15, 0 and 0.15. With none shown the loop does
  // not run and x goes unused.
  float x = -spacing * static_cast<float>(shown.size() - 1) / 2;
  for (SceneObject* o : shown) {
    const Vec3 p = o->LocalPosition();
    o->SetLocalPosition({x, p.y, p.z});
    x += spacing;
  }
}

void Enemy::SetSpecialNum(int value) { ShowTwoDigits(value, 0); }

// first is the left slot of a pair in sNumObj. A single digit takes that left slot and hides the
// right one: 7 shows as 7, 12 as 1 and 2.
void Enemy::ShowTwoDigits(int value, std::size_t first) {
  value = std::max(0, value);
  if (value < 10) {
    SetDigit(sNumObj[first + 1], 0, false);
    SetDigit(sNumObj[first], value % 10, true);
  } else {
    SetDigit(sNumObj[first], value / 10 % 10, true);
    SetDigit(sNumObj[first + 1], value % 10, true);
  }
}

void Enemy::ShowIcon(const ObjectRef& icon, bool shown) {
  if (SceneObject* o = icon.Get()) o->SetActive(shown);
}

float Enemy::GetEnemyValue(const std::string& str) const {
  if (str == "HP") return enemyHP;
  if (str == "EXP") return enemyEXP;
  if (str == "ID") return static_cast<float>(EnemyID);
  if (str == "IsHalfHP") return enemyHP < bossHalfHP ? 1.0f : 0.0f;
  return 0;
}

bool Enemy::InBottomRow() const { return std::fabs(Owner().Position().y - BattleGrid::FieldRowY(BattleGrid::kBottomRow)) < 1e-3f; }

void Enemy::EnemyMoveDown() {
  if (enemies::IsBoss(EnemyID)) {
    fall_.StepInPlace();
    return;
  }
  if (!InBottomRow()) {
    enemyIndex = std::to_string(std::atoi(enemyIndex.c_str()) + BattleGrid::kColumns);
    fall_.StepDown();
    return;
  }
  AttackFromBottomRow();
}

void Enemy::AttackFromBottomRow() {
  PlayerData.ST_EnemyAttacking(Owner().Ref());
  Battle().SkillTrigger(triggers::EnemyAttacking, true);
  Battle().GainExperience(enemyEXP);
  if (isDieNow) return;
  ObjectPool& pool = ObjectPool::Find(GetWorld());
  SceneObject& shot = pool.GetObject(enemyBullet, Owner().Position());
  shot.Get<EnemyAttack>()->SetDamage(std::max(enemyHP + static_cast<float>(PlayerData.SkillResult_EnemyAddDamage), 0.0f));
  pool.ReturnObject(Owner());
}

void Enemy::Update(float deltaTime) {
  if (flash_.Running()) ShowLook(flash_.Advance(deltaTime));
  if (fall_.Advance(Owner(), deltaTime, !enemies::IsBoss(EnemyID))) Land();
}

void Enemy::Land() {
  if (!InBottomRow()) {
    for (int id : {1, 2, 3, 4}) ShowSpecialAction(id);
    if (EnemyID == enemies::kSlime) IsEnemy5SpecialActionOn = true;
    for (int id : {6, 10, 11, 12, 13, 14}) ShowSpecialAction(id);
  } else {
    ShowIcon(ATKIcon, true);
    if (EnemyID == enemies::kCrystalCrab || EnemyID == enemies::kGhost) {
      ShowIcon(SpecialActionIcon, false);
      enemySpecialValue = EnemyID == enemies::kCrystalCrab ? 5 : 0;
    }
  }
  PlayerData.Game_IsEnemyMoveOver = true;
}

void Enemy::OnTriggerEnter(SceneObject& other) {
  if (other.Tag() == "ElementBullet" || other.Tag() == "ElementBulletS") HurtByBullet(other);
}

void Enemy::HurtByBullet(SceneObject& bullet) {
  auto* normal = bullet.Get<ElementBullet>();
  auto* special = bullet.Get<ElementBulletS>();
  // A normal bullet that already hit something is on its way out.
  if (normal && normal->Spent()) return;
  const float b = bossSpecialValue;
  if (EnemyID != enemies::kStone) {
    PlayerData.ST_AttackEnemy(Owner().Ref(), bullet.Ref());
    Battle().SkillTrigger(triggers::AttackEnemy, true);
  }
  float d = normal ? normal->bulletDamage : special->bulletDamage;
  const int element = normal ? normal->bulletType : special->bulletType;
  if (EnemyID == enemies::kCrystalCrab && element == TruncatedInt(enemySpecialValue)) {
    d -= 1;
    if (MusicControl* mc = MC()) mc->PlayEvent(sounds::kCrabResist);
  }
  int cut = 0;
  BossHitReaction(b, cut);
  BeHurt(d - static_cast<float>(cut), false);
  if (normal) {
    normal->PlayEndAnimation();
    if (MusicControl* mc = MC()) mc->PlayMusic("SE_BulletHit", 2, 1);
  }
}

void Enemy::BeHurt(float damage, bool isKill) {
  if (isDieNow) return;
  float e = damage;
  if (damage > 5 && PlayerData.Game_CurseBuff[curses::kHitCapFive] && !isKill) e = 5;
  enemyHP -= e;
  if (enemyHP > 0) {
    StartFlash();
    RefreshHP();
    if (EnemyID == enemies::kWisp) {
      enemySpecialValue -= damage;
      if (enemySpecialValue <= 0) {
        IsEnemy1SpecialActionOn = false;
        ShowIcon(SpecialActionIcon, false);
      } else {
        SetSpecialNum(TruncatedInt(enemySpecialValue));
      }
    }
    return;
  }
  Die();
}

void Enemy::Die() {
  enemyHP = 0;
  SetHPNum(0);
  isDieNow = true;
  World& world = GetWorld();
  ObjectPool& pool = ObjectPool::Find(world);
  if (EnemyID == enemies::kGhost) ChangeBall(TruncatedInt(enemySpecialValue * 0.5f + 0.5f));
  if (EnemyID == enemies::kBat && PlayerData.Game_CurseBuff[curses::kDyingBatAttacks] && RunRandom(GetEngine(), RunStream::Enemies).Range(0.0f, 100.0f) > 50) {
    SceneObject& shot = pool.GetObject(enemySpecialAttack.empty() ? enemyBullet : enemySpecialAttack, Owner().Position());
    PlayerData.ST_EnemyAttacking(Owner().Ref());
    Battle().SkillTrigger(triggers::EnemyAttacking, true);
    shot.Get<EnemyAttack>()->SetDamage(std::max(3.0f + static_cast<float>(PlayerData.SkillResult_EnemyAddDamage), 0.0f));
  }
  if (EnemyID == enemies::kStone) {
    pool.ReturnObject(Owner());
  } else {
    PlayerData.ST_EnemyDie(Owner().Ref());
    Battle().SkillTrigger(triggers::EnemyDie, false);
    pool.GetObject("EnemyDieEffect", Owner().Position());
    pool.ReturnObject(Owner());
    if (MusicControl* mc = MC()) mc->PlayMusic("SE_EnemyDie", 3, 1);
  }
  Battle().GainExperience(enemyEXP);
  PlayerData.Game_KillEnemyNum += 1;
  if (EnemyID <= enemies::kSmallSlime) Battle().WaitToDo(GetEngine().GetTime().deltaTime, routines::IsEnemyAllDie);
  if (enemies::IsBoss(EnemyID)) Battle().VictoryControl(true);
}

void Enemy::StartFlash() {
  flash_.Start();
  ShowLook(true);
}

void Enemy::ShowLook(bool flashing) {
  if (SceneObject* img = Owner().FindChild("Img")) img->Get<SpriteRenderer>()->sprite = flashing ? flashSprite : sprite;
}

}  // namespace orb
