// A one-line text input: a tap focuses it, typed text is appended, backspace deletes, return submits.
#pragma once

#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace orb {

class InputField : public Component {
 public:
  std::string text;
  std::string placeholder;
  int characterLimit = 0;  // code points; 0 means none
  int fontSize = 40;
  float padding = 16;  // design pixels between the field's left edge and its text, clear of a framed field's border
  Color textColor{1, 1, 1, 1};
  Color placeholderColor{1, 1, 1, 0.45f};
  std::function<void(const std::string&)> onSubmit;
  bool Focused() const { return focused_; }

  void Type(const std::string& utf8);
  void Backspace();
  void Submit();

 private:
  friend class UiSystem;
  bool focused_ = false;
};

}  // namespace orb
