#include "combat/ElementBulletS.h"

#include <sstream>

#include "kit/BattlePort.h"
#include "kit/ObjectPool.h"
#include "platform/Animator.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "combat/Enemy.h"
#include "state/PlayerData.h"
#include "data/BattleGrid.h"
#include "data/StageNames.h"

namespace orb {

SceneObject* ElementBulletS::Launch(ObjectPool& pool, const std::string& templateName, Vec3 point, int type, int xIndex,
                             float addDamage) {
  if (type > 3) return nullptr;
  SceneObject& o = pool.GetObject(templateName, point);
  auto* bullet = o.Get<ElementBulletS>();
  bullet->SetBulletType(type, xIndex);
  bullet->AddBulletDamage(addDamage);
  return &o;
}

namespace {

bool ColumnHasEnemy(World& world, int column) {
  for (SceneObject* o : world.FindAllWithTag("Enemy")) {
    std::stringstream cells(o->Get<Enemy>()->enemyIndex);
    std::string cell;
    while (std::getline(cells, cell, ','))
      if (!cell.empty() && BattleGrid::Column(std::atoi(cell.c_str())) == column) return true;
  }
  return false;
}

}  // namespace

void ElementBulletS::OnEnable() {
  bulletDamage = 5;
  if (SceneObject* img = Owner().FindChild("Img")) img->Get<Animator>()->Play("BulletSNormal");
}

void ElementBulletS::SetBulletType(int type, int value) {
  bulletType = type;
  bulletIndex = value;
  if (SceneObject* img = Owner().FindChild("Img"))
    img->Get<SpriteRenderer>()->sprite = "bullet_s_" + std::to_string(type >= 0 && type < 4 ? type : 0);
  // The beam covers the whole column of the enemy grid, whichever ball of the column fired it.
  const float middle = (BattleGrid::FieldRowY(0) + BattleGrid::FieldRowY(BattleGrid::kBottomRow)) / 2;
  Owner().SetPosition({BattleGrid::ColumnX(value), middle, 0});
  World& world = GetWorld();
  if (ColumnHasEnemy(world, bulletIndex) || !world.FindAllWithTag("TreasureBox").empty()) return;
  BattlePort& battle = BattlePort::Of(world);
  for (int i = 0; i < 5; ++i) {
    PlayerData.ST_BulletMiss(Owner().Ref());
    battle.SkillTrigger(triggers::BulletMiss, true);
  }
}

}  // namespace orb
