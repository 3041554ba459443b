// An interface element's box in design pixels (1080 wide, y down), placed by anchor and pivot in its parent's box.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace orb {

class UiRect : public Component {
 public:
  UiRect() = default;
  UiRect(Vec2 at, Vec2 boxSize, Vec2 anchorPoint = {}, Vec2 pivotPoint = {})
      : anchor(anchorPoint), pivot(pivotPoint), position(at), size(boxSize) {}
  static UiRect& Stretch(class SceneObject& object);

  Vec2 anchor;          // point of the parent's box, (0,0) top-left to (1,1) bottom-right
  Vec2 pivot;           // point of this box that sits at anchor + position
  Vec2 position;        // design pixels, plus the object's local position (animations move that)
  Vec2 size{100, 100};
  bool stretch = false;  // fills the parent's box; anchor, pivot, position and size are ignored
  float alpha = 1;       // multiplies the alpha of everything drawn in this subtree
  bool blocksTouches = false;  // takes every touch on its box: a modal backdrop

  // The box in the parent's space, before scales.
  Rect LayoutIn(const Rect& parent) const;
};

// The root of an interface tree; canvases draw over the world in sorting order, then creation order.
class UiCanvas : public Component {
 public:
  int sortingOrder = 0;
  // A column canvas is the 1080-wide design column, centred on a screen wider than the design; otherwise the
  // canvas covers the whole screen (backdrops, fades).
  bool column = true;
};

}  // namespace orb
