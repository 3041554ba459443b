// A normal element bullet: one per cleared element ball, flying straight up until it hits or leaves the screen.
#pragma once

#include <array>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace orb {

class ObjectPool;
class SceneObject;

class ElementBullet : public Component {
 public:
  std::array<Color, 4> typeColor;  // tint by element
  float bulletSpeed = 5;
  int bulletType = 0;
  float bulletDamage = 1;

  void OnEnable() override;
  void Update(float deltaTime) override;
  void SetBulletType(int type);
  void AddBulletDamage(float value) { bulletDamage += value; }
  // A bullet of an element (0..3) from the pool at point, its damage raised by addDamage; a cleared ball of no
  // element fires nothing (null).
  static SceneObject* Launch(ObjectPool& pool, const std::string& templateName, Vec3 point, int type,
                             float addDamage);
  float GetBulletDamage() const { return bulletDamage; }
  int GetBulletType() const { return bulletType; }
  // Plays the end of the bullet and stops it; it returns to the pool when that animation ends.
  void PlayEndAnimation();
  // Whether it already hit something and only plays its end.
  bool Spent() const { return spent_; }

 private:
  bool spent_ = false;
};

}  // namespace orb
