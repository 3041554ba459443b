#include "combat/EnemyAttack.h"

#include <cmath>
#include <numbers>

#include "kit/BattlePort.h"
#include "kit/ObjectPool.h"
#include "board/ElementBall.h"
#include "combat/Enemy.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/IntMath.h"
#include "platform/Physics.h"
#include "platform/SceneObject.h"
#include "platform/StateMath.h"
#include "platform/World.h"
#include "kit/MusicControl.h"
#include "state/PlayerData.h"

namespace orb {

namespace {

// Degrees per radian: multiplying turns an Atan2 result into degrees, dividing turns angle_ back
// for Cos and Sin.
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

}  // namespace

// Height from which the flight limits are measured; without the area, -6 puts the lower limit at
// -9.
float EnemyAttack::PlayerAreaY() const {
  SceneObject* area = GetWorld().Find("PlayerHurtArea");
  return area ? area->Position().y : -6.0f;
}

void EnemyAttack::MoveToPoint(Vec2 point, float speed) {
  const Vec2 p = Owner().Position().xy();
  // The angle is kept, not just the velocity, because Home goes on turning from it.
  angle_ = statemath::Atan2(point.y - p.y, point.x - p.x) * kDegrees;
  Owner().Get<Body>()->velocity = {speed * statemath::Cos(angle_ / kDegrees), speed * statemath::Sin(angle_ / kDegrees)};
}

void EnemyAttack::OnEnable() {
  nowTime_ = 0;
  damage_ = 0;
  finalPoint_ = ObjectRef();
  if (auto* c = Owner().Get<Collider>()) c->enabled = true;
  Owner().Get<Body>()->velocity = {};
  if (EnemyAttackType == kHoming) {
    const Vec3 p = Owner().Position();
    Random& random = GetEngine().GetDecorRandom();
    const float x = p.x > 0 ? random.Range(9.0f, 11.0f) : random.Range(-11.0f, -9.0f);
    MoveToPoint({x, p.y - 5}, flySpeed);
    if (SceneObject* area = GetWorld().Find("PlayerHurtArea")) finalPoint_ = area->Ref();
  } else if (EnemyAttackType == kStraightDown) {
    Owner().SetLocalRotation(-90);
    Owner().Get<Body>()->velocity = {0, -kStraightSpeed};
  }
  if (auto* animator = Owner().Get<Animator>(); animator && animator->HasState("Fly")) animator->Play("Fly");
  // The slime's split and the ghost's curse are heard as what they do, by the enemy that casts them.
  const bool shot = EnemyAttackType == kHoming || EnemyAttackType == kStraightDown || EnemyAttackType == kHeal;
  if (MusicControl* mc = MusicControl::Find(GetWorld()); mc && shot) mc->PlayEvent(sounds::kEnemyShot);
}

void EnemyAttack::Update(float deltaTime) {
  if (EnemyAttackType == kHoming) {
    Home(deltaTime);
    return;
  }
  const Vec3 p = Owner().Position();
  // With the area at y = -6, a is -9, so the projectile is removed below -9, above 9 or beyond 5
  // to either side. Homing shots have left the method by now, as their opening swing aims well
  // past x = 5.
  const float a = PlayerAreaY() - 3;
  if (std::fabs(p.x) > 5 || p.y < a || p.y > -a) GetWorld().Destroy(Owner());
}

void EnemyAttack::Home(float deltaTime) {
  nowTime_ += deltaTime;
  if (nowTime_ >= createTime) {
    nowTime_ = 0;
    ObjectPool::Find(GetWorld()).GetObject(effect, Owner().Position());
  }
  SceneObject* target = finalPoint_.Get();
  const Vec3 p = Owner().Position();
  if (target) {
    const Vec3 t = target->Position();
    const float wanted = statemath::Atan2(t.y - p.y, t.x - p.x) * kDegrees;
    // At 60 frames a second this is 2.5 degrees a frame. The clamp to the wanted angle below stops
    // the shot from swinging to and fro across its target.
    const float turn = kTurnRate * deltaTime;
    if (angle_ < wanted) angle_ = std::min(angle_ + turn, wanted);
    else angle_ = std::max(angle_ - turn, wanted);
    Owner().Get<Body>()->velocity = {flySpeed * statemath::Cos(angle_ / kDegrees), flySpeed * statemath::Sin(angle_ / kDegrees)};
  }
  // A homing shot that has dropped past the player's area goes back to the pool without hurting
  // anyone.
  if (p.y < PlayerAreaY() - 3) ObjectPool::Find(GetWorld()).ReturnObject(Owner());
}

void EnemyAttack::Enemy2SpecialAttack(int damage, SceneObject& toEnemy) {
  finalPoint_ = toEnemy.Ref();
  damage_ = static_cast<float>(damage);
  // The course is set once, to where the target stands now; nothing steers this kind later.
  MoveToPoint(toEnemy.Position().xy(), kStraightSpeed);
}

void EnemyAttack::Enemy5SpecialAttack(int index, SceneObject& toArea) {
  finalPoint_ = toArea.Ref();
  // The grid cell travels in damage_ and is truncated back to an int on arrival, so cell 12 comes
  // out as 12.
  damage_ = static_cast<float>(index);
  MoveToPoint(toArea.Position().xy(), kStraightSpeed);
}

void EnemyAttack::Enemy6SpecialAttack(SceneObject& toBall) {
  finalPoint_ = toBall.Ref();
  MoveToPoint(toBall.Position().xy(), kStraightSpeed);
}

void EnemyAttack::OnTriggerEnter(SceneObject& other) {
  const bool attack = EnemyAttackType == kHoming || EnemyAttackType == kStraightDown;
  if (attack && other.Tag() == "Player") {
    HitPlayer();
    return;
  }
  if (&other != finalPoint_.Get()) return;
  if (EnemyAttackType == kHeal || EnemyAttackType == kCurse) Arrive(other);
  if (EnemyAttackType == kSplit) {
    BattlePort::Of(GetWorld()).CreateEnemy5Small(TruncatedInt(damage_));
    ObjectPool::Find(GetWorld()).ReturnObject(other);
    GetWorld().Destroy(Owner());
  }
}

void EnemyAttack::HitPlayer() {
  World& world = GetWorld();
  BattlePort::Of(world).PlayerHurt(damage_);
  ObjectPool::Find(world).ReturnObject(Owner());
  if (world.FindAllWithTag("Enemy").empty()) PlayerData.Game_IsEnemyMoveOver = true;
}

void EnemyAttack::Arrive(SceneObject& target) {
  Owner().Get<Body>()->velocity = {};
  if (auto* c = Owner().Get<Collider>()) c->enabled = false;
  if (EnemyAttackType == kHeal) Owner().SetPosition(target.Position());
  Finish();
  if (EnemyAttackType == kHeal) {
    if (auto* enemy = target.Get<Enemy>()) enemy->EnemyHPUp(TruncatedInt(damage_));
    return;
  }
  if (MusicControl* mc = MusicControl::Find(GetWorld())) mc->PlayMusic("SE_PlayerHurt", 1, 1);
  if (auto* ball = target.Get<ElementBall>()) ball->SetBallType(4);
  BattlePort::Of(GetWorld()).ResetBallHighLight();
}

void EnemyAttack::Finish() {
  auto* animator = Owner().Get<Animator>();
  if (animator && animator->HasState("Enemy2SpecialAttackEnd"))
    animator->Play("Enemy2SpecialAttackEnd");
  else
    GetWorld().Destroy(Owner());
}

}  // namespace orb
