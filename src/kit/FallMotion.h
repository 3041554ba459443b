// One step down a grid row over a fixed time, ending exactly on the row: a ball falling, an enemy stepping down.
#pragma once

#include "platform/Math.h"
#include "platform/SceneObject.h"

namespace orb {

class FallMotion {
 public:
  static constexpr float kStepTime = 0.1f;

  float range = 0.625f;  // one row, in world units

  // Stands still where the object is now.
  void Reset(const SceneObject& object) {
    targetY_ = object.Position().y;
    elapsed_ = 0;
    moving_ = false;
  }
  // One row further down (steps queue up while moving).
  void StepDown() {
    targetY_ -= range;
    moving_ = true;
  }
  // The step's time runs without moving the object (the boss "steps" in place).
  void StepInPlace() { moving_ = true; }
  bool Moving() const { return moving_; }

  // This frame's share of the step; true when the step ends this frame, with the object set on its row.
  bool Advance(SceneObject& object, float deltaTime, bool movesObject) {
    if (!moving_) return false;
    const Vec3 p = object.Position();
    if (movesObject) object.SetPosition({p.x, p.y - range * deltaTime / kStepTime, p.z});
    elapsed_ += deltaTime;
    if (elapsed_ < kStepTime) return false;
    elapsed_ = 0;
    moving_ = false;
    if (movesObject) object.SetPosition({p.x, targetY_, p.z});
    return true;
  }

 private:
  float targetY_ = 0;
  float elapsed_ = 0;
  bool moving_ = false;
};

}  // namespace orb
