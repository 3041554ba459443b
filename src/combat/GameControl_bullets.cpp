// The battle controller's bullets: a normal one per cleared element ball, a special one per full column.
#include "battle/GameControl.h"
#include "battle/GameInitialize.h"
#include "kit/ObjectPool.h"
#include "combat/ElementBullet.h"
#include "combat/ElementBulletS.h"
#include "platform/SceneObject.h"
#include "state/PlayerData.h"
#include "data/StageNames.h"

namespace orb {

// Types above 3, such as a cursed ball's 4, make no bullet and set off no skills.
void GameControl::CreateNormalBullet(const std::string& obj, Vec3 point, int type, float addDamage) {
  if (type > 3) return;
  SceneObject& o = Setup().Pool().GetObject(obj, point);
  auto* bullet = o.Get<ElementBullet>();
  bullet->SetBulletType(type);
  bullet->AddBulletDamage(addDamage);
  // The bullet is recorded only once its type and extra damage are set, so skills run by the
  // trigger find it complete. The flag tells normal bullets from special ones.
  PlayerData.ST_BulletCreate(o.Ref(), false);
  SkillTrigger(triggers::BulletCreate, true);
}

// Follows the same order as the normal bullet, but also hands the column to the bullet along with
// its type.
void GameControl::CreateSpecialBullet(const std::string& obj, Vec3 point, int type, int xIndex, float addDamage) {
  if (type > 3) return;
  SceneObject& o = Setup().Pool().GetObject(obj, point);
  auto* bullet = o.Get<ElementBulletS>();
  bullet->SetBulletType(type, xIndex);
  bullet->AddBulletDamage(addDamage);
  PlayerData.ST_BulletCreate(o.Ref(), true);
  SkillTrigger(triggers::BulletCreate, true);
}

}  // namespace orb
