#include "combat/ElementBullet.h"

#include "kit/BattlePort.h"
#include "kit/ObjectPool.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "state/PlayerData.h"
#include "data/StageNames.h"

namespace orb {

SceneObject* ElementBullet::Launch(ObjectPool& pool, const std::string& templateName, Vec3 point, int type,
                             float addDamage) {
  if (type > 3) return nullptr;
  SceneObject& o = pool.GetObject(templateName, point);
  auto* bullet = o.Get<ElementBullet>();
  bullet->SetBulletType(type);
  bullet->AddBulletDamage(addDamage);
  return &o;
}

void ElementBullet::OnEnable() {
  spent_ = false;
  // A reused bullet still holds its last damage, so it restarts from 1 before bonuses are added.
  bulletDamage = 1;
  Owner().SetLocalRotation(90);
  Owner().Get<Body>()->velocity = {0, bulletSpeed};
  if (SceneObject* img = Owner().FindChild("Img")) img->Get<Animator>()->Play("BulletNormal");
}

void ElementBullet::SetBulletType(int type) {
  bulletType = type;
  if (type >= 0 && type < 4)
    if (SceneObject* img = Owner().FindChild("Img")) img->Get<SpriteRenderer>()->sprite = "bullet_" + std::to_string(type);
}

void ElementBullet::Update(float) {
  if (spent_) return;
  Engine& engine = GetEngine();
  const Vec2 screen = engine.GetCamera().WorldToScreen(Owner().Position().xy(), engine.ScreenSize());
  if (screen.y >= 0) return;
  PlayerData.ST_BulletMiss(Owner().Ref());
  BattlePort::Of(GetWorld()).SkillTrigger(triggers::BulletMiss, true);
  ObjectPool::Find(GetWorld()).ReturnObject(Owner());
}

void ElementBullet::PlayEndAnimation() {
  spent_ = true;
  Owner().Get<Body>()->velocity = {};
  if (SceneObject* img = Owner().FindChild("Img")) {
    if (bulletType >= 0 && bulletType < 4) img->Get<SpriteRenderer>()->sprite = "bullet_hit_" + std::to_string(bulletType);
    img->Get<Animator>()->Play("BulletEnd");
  }
}

}  // namespace orb
