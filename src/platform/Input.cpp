/*
 * Collects a frame's presses, keys and text until BeginFrame clears them; the position and the
 * held state carry over.
 */
#include "platform/Input.h"

#include <algorithm>
#include <set>

#include "platform/NumberParse.h"

namespace orb {

bool Input::IsKeyName(const std::string& name) {
  static const std::set<std::string> named = {"escape", "return", "backspace", "space", "tab",  "delete",
                                              "up",     "down",   "left",      "right", "home", "end"};
  if (named.contains(name)) return true;
  if (name.size() == 1) return (name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9');
  int64_t function = 0;
  // The length cap turns away padded forms such as "f012"; a lone "f" has already passed as a
  // letter.
  return name.size() <= 3 && name[0] == 'f' && ParseInteger(std::string_view(name).substr(1), 1, 12, function);
}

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
  // A press the interface took still moves the position and counts as held, but leaves TouchBegan
  // false.
  if (!takenByInterface) touchBegan_ = true;
}

void Input::Release(Vec2 position) {
  position_ = position;
  held_ = false;
}

}  // namespace orb
