// The camera: a position and a half-height in world units, and conversion between screen and world points.
#pragma once

#include "platform/Math.h"

namespace orb {

class Camera {
 public:
  Vec2 position;
  float halfHeight = 5;
  Color background = Color::Bytes(16, 18, 32);  // what shows where nothing is drawn

  // Screen pixels have their origin at the top-left, y down; world units have y up.
  Vec2 ScreenToWorld(Vec2 screen, Vec2 screenSize) const;
  Vec2 WorldToScreen(Vec2 world, Vec2 screenSize) const;
  // Screen pixels per world unit for that screen.
  float PixelsPerUnit(Vec2 screenSize) const { return screenSize.y / (2 * halfHeight); }
};

}  // namespace orb
