// An interface picture: a sprite (or a plain colour when it has none) filling its box.
#pragma once

#include <string>

#include "platform/Graphic.h"

namespace orb {

class Image : public Graphic {
 public:
  Image() = default;
  explicit Image(std::string spriteName, Color tint = {}) : sprite(std::move(spriteName)) { color = tint; }
  std::string sprite;
  // Whether the picture catches touches, so that they do not reach what lies below.
  bool raycastTarget = false;
};

}  // namespace orb
