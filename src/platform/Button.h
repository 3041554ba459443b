// A button: a tap that starts and ends on it calls onClick, unless it is disabled.
#pragma once

#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace orb {

class Button : public Component {
 public:
  Button() = default;
  explicit Button(std::function<void()> click) : onClick(std::move(click)) {}
  std::function<void()> onClick;
  bool interactable = true;
  // How the object's Image looks while disabled: this sprite if set, and this tint.
  std::string disabledSprite;
  Color disabledTint{0.6f, 0.6f, 0.6f, 1};
  bool Pressed() const { return pressed_; }

 private:
  friend class UiSystem;
  bool pressed_ = false;
};

}  // namespace orb
