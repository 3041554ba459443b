// The tutorial's overlay: it shades the screen except a rectangular hole over the control being explained, and
// takes every touch outside the hole, so that only that control can be used.
#pragma once

#include <array>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"

namespace orb {

class HollowOutMask : public Component {
 public:
  // The four shaded bands around the hole (top, bottom, left, right) and the frame drawn round the hole.
  std::array<ObjectRef, 4> bands;
  ObjectRef holeFrame;

  void SetTarget(ObjectRef target);
  // The hole in the overlay's design pixels; empty when there is no target.
  Rect Hole() const { return {_targetMin.x, _targetMin.y, _targetMax.x - _targetMin.x, _targetMax.y - _targetMin.y}; }
  // Whether the overlay takes a touch at this screen point.
  bool TakesTouch(Vec2 screenPoint) const;

  void Update(float deltaTime) override;

 private:
  void RefreshView();
  void Rebuild();

  ObjectRef _target;
  Vec2 _targetMin;
  Vec2 _targetMax;
  bool _canRefresh = true;
};

}  // namespace orb
