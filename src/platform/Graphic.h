// The base of everything drawn: a colour (alpha included) that animations can tint.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace orb {

class Graphic : public Component {
 public:
  Color color;
  bool visible = true;
};

}  // namespace orb
