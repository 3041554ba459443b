// Plays an animation state every time its object becomes active: pooled effects start their clip on each spawn.
#pragma once

#include <string>

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/SceneObject.h"

namespace orb {

class PlayOnEnable : public Component {
 public:
  explicit PlayOnEnable(std::string stateName) : state(std::move(stateName)) {}
  std::string state;
  void OnEnable() override { Owner().Get<Animator>()->Play(state); }
};

}  // namespace orb
