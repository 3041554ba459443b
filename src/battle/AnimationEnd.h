// The end-of-animation hooks that clips call by name: finish effects, reveal balls, change scenes.
#pragma once

#include <string>

#include "platform/Component.h"

namespace orb {

class AnimationEnd : public Component {
 public:
  bool OnMessage(const std::string& name) override;
};

}  // namespace orb
