// Touch and key input of the current frame, after the interface layer has taken what is meant for it.
#pragma once

#include <string>
#include <vector>

#include "platform/Math.h"

namespace orb {

class Input {
 public:
  // A touch (or mouse press) began this frame and no interface element took it.
  bool TouchBegan() const { return touchBegan_; }
  // A touch began this frame, taken by the interface or not.
  bool AnyTouchBegan() const { return anyTouchBegan_; }
  // Where the last touch is or was, in screen pixels.
  Vec2 TouchPosition() const { return position_; }
  bool TouchHeld() const { return held_; }
  bool KeyPressed(const std::string& name) const;
  // The key names a session script may hold (and a recording writes): escape, return, backspace, space, tab,
  // delete, up, down, left, right, home, end, f1 to f12, a letter or a digit.
  static bool IsKeyName(const std::string& name);
  const std::vector<std::string>& KeysPressed() const { return keys_; }
  const std::string& TextEntered() const { return text_; }

  // Back-end side.
  void BeginFrame();
  void Press(Vec2 position, bool takenByInterface);
  void Move(Vec2 position) { position_ = position; }
  void Release(Vec2 position);
  void Key(const std::string& name) { keys_.push_back(name); }
  void Text(const std::string& text) { text_ += text; }

 private:
  bool touchBegan_ = false;
  bool anyTouchBegan_ = false;
  bool held_ = false;
  Vec2 position_;
  std::vector<std::string> keys_;
  std::string text_;
};

}  // namespace orb
