#include "platform/Input.h"

#include <algorithm>

namespace orb {

bool Input::KeyPressed(const std::string& name) const {
  return std::find(keys_.begin(), keys_.end(), name) != keys_.end();
}

void Input::BeginFrame() {
  touchBegan_ = false;
  anyTouchBegan_ = false;
  keys_.clear();
  text_.clear();
}

void Input::Press(Vec2 position, bool takenByInterface) {
  position_ = position;
  held_ = true;
  anyTouchBegan_ = true;
  if (!takenByInterface) touchBegan_ = true;
}

void Input::Release(Vec2 position) {
  position_ = position;
  held_ = false;
}

}  // namespace orb
