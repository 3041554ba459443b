/*
 * Both conversions scale about the screen's centre, where position sits, and flip y, so with the
 * same screenSize each undoes the other.
 */
#include "platform/Camera.h"

namespace orb {

Vec2 Camera::ScreenToWorld(Vec2 screen, Vec2 screenSize) const {
  const float ppu = PixelsPerUnit(screenSize);
  return {position.x + (screen.x - screenSize.x / 2) / ppu, position.y - (screen.y - screenSize.y / 2) / ppu};
}

Vec2 Camera::WorldToScreen(Vec2 world, Vec2 screenSize) const {
  const float ppu = PixelsPerUnit(screenSize);
  return {screenSize.x / 2 + (world.x - position.x) * ppu, screenSize.y / 2 - (world.y - position.y) * ppu};
}

}  // namespace orb
