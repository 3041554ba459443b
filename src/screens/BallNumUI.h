// The optional row below the board that counts the balls of each type, and the room the camera makes for it.
#pragma once

#include <array>

#include "platform/Component.h"
#include "platform/ObjectRef.h"

namespace orb {

class BallNumUI : public Component {
 public:
  // Where the buff icon row sits below this panel's top, in design pixels: under the counts when they are shown,
  // in their place when they are not.
  static constexpr float kBuffRowOffsetShown = 162;
  static constexpr float kBuffRowOffsetHidden = 55;

  // Set by the scene.
  std::array<ObjectRef, 5> numText;  // counts of ball types 0..4
  ObjectRef row;                     // what is shown or hidden; this object itself stays active to be found
  ObjectRef buffListUI;

  void OnStart() override { RefreshUI(); }
  // The counts follow the board while they are shown.
  void Update(float deltaTime) override;

  void SetNumber();
  void RefreshUI();
};

}  // namespace orb
