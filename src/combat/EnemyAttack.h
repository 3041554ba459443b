// An enemy projectile: attacks on the player, the witch's heal, the slime's split and the ghost's curse.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"

namespace orb {

// One component serves every projectile kind. The kind given to the constructor decides how
// OnEnable launches it, whether Update steers it or only checks the field limits, and what a touch
// does.
class EnemyAttack : public Component {
 public:
  enum Kind { kHoming = 0, kStraightDown = 1, kHeal = 2, kSplit = 3, kCurse = 6 };
  static constexpr float kTurnRate = 150;  // degrees per second while homing
  static constexpr float kStraightSpeed = 6;

  explicit EnemyAttack(int kind) : EnemyAttackType(kind) {}
  int EnemyAttackType;
  std::string effect = "EnemyAttackTrail";
  // Seconds between two trail objects of a homing shot, so about 20 a second at this value.
  float createTime = 0.05f;
  float flySpeed = 5;

  void OnEnable() override;
  void Update(float deltaTime) override;
  void OnTriggerEnter(class SceneObject& other) override;

  void SetDamage(float value) { damage_ = value; }
  float Damage() const { return damage_; }
  void MoveToPoint(Vec2 point, float speed);
  void Enemy2SpecialAttack(int damage, SceneObject& toEnemy);
  void Enemy5SpecialAttack(int index, SceneObject& toArea);
  void Enemy6SpecialAttack(SceneObject& toBall);

 private:
  void Home(float deltaTime);
  void HitPlayer();
  void Arrive(SceneObject& target);
  void Finish();
  float PlayerAreaY() const;

  float nowTime_ = 0;
  float angle_ = 0;
  // Damage for attacks, health to add for a heal, a grid cell for a split; unused by the curse.
  float damage_ = 0;
  ObjectRef finalPoint_;
};

}  // namespace orb
