/*
 * Puts a box's pivot on an anchor point of its parent: with both at 0.5 and no offsets, a 100-wide
 * box in a 1080-wide parent starts at x 490.
 */
#include "platform/UiRect.h"

#include "platform/SceneObject.h"

namespace orb {

UiRect& UiRect::Stretch(SceneObject& object) {
  UiRect& r = object.Add<UiRect>();
  r.stretch = true;
  return r;
}

Rect UiRect::LayoutIn(const Rect& parent) const {
  if (stretch) return parent;
  const Vec3 offset = Owner().LocalPosition();
  const float x = parent.x + anchor.x * parent.w + position.x + offset.x - pivot.x * size.x;
  const float y = parent.y + anchor.y * parent.h + position.y + offset.y - pivot.y * size.y;
  return {x, y, size.x, size.y};
}

}  // namespace orb
