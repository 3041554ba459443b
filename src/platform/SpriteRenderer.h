// A picture in the world: a named sprite drawn at the object's position, size in world units, under its scale.
#pragma once

#include <string>

#include "platform/Graphic.h"

namespace orb {

class SpriteRenderer : public Graphic {
 public:
  SpriteRenderer() = default;
  SpriteRenderer(std::string spriteName, Vec2 drawnSize) : sprite(std::move(spriteName)), size(drawnSize) {}
  std::string sprite;
  Vec2 size{1, 1};
  // Higher orders draw over lower ones; equal orders draw in creation order.
  int sortingOrder = 0;
};

}  // namespace orb
