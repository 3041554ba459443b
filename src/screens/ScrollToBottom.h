// Slides a scroll view to its bottom in about 0.2 s, where the description's current chaos level stands.
#pragma once

#include "platform/Component.h"

namespace orb {

class ScrollToBottom : public Component {
 public:
  static constexpr float kSeconds = 0.2f;
  // Starts the slide at the end of this frame, once the new text has been laid out.
  void RollToBottom();
  void Update(float deltaTime) override;

 private:
  bool rolling_ = false;
  float speed_ = 0;
  float elapsed_ = 0;
};

}  // namespace orb
