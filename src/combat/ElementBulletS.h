// The special element bullet: one per cleared full column, standing in its column and hitting all it touches.
#pragma once

#include <array>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace orb {

class ObjectPool;
class SceneObject;

class ElementBulletS : public Component {
 public:
  std::array<Color, 4> typeColor;
  int bulletType = 0;
  float bulletDamage = 1;
  int bulletIndex = 0;  // the column it stands in

  void OnEnable() override;
  // Sets the element and the column; a column without enemies (and no treasure box) is a miss five times.
  void SetBulletType(int type, int value);
  void AddBulletDamage(float value) { bulletDamage += value; }
  // A bullet of an element (0..3) from the pool at point, its damage raised by addDamage; a cleared ball of no
  // element fires nothing (null).
  static SceneObject* Launch(ObjectPool& pool, const std::string& templateName, Vec3 point, int type, int xIndex,
                             float addDamage);
  float GetBulletDamage() const { return bulletDamage; }
  int GetBulletType() const { return bulletType; }
};

}  // namespace orb
