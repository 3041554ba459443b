/*
 * Edits the text as code points, so the limit and backspace count characters of several bytes as
 * one.
 */
#include "platform/InputField.h"

#include "platform/Text.h"

namespace orb {

void InputField::Type(const std::string& utf8) {
  std::u32string current = DecodeUtf8(text);
  for (char32_t c : DecodeUtf8(utf8)) {
    // Control characters such as tab and newline are dropped without using up the limit.
    if (c < 0x20) continue;
    if (characterLimit > 0 && static_cast<int>(current.size()) >= characterLimit) break;
    current.push_back(c);
  }
  text = EncodeUtf8(current);
}

void InputField::Backspace() {
  std::u32string current = DecodeUtf8(text);
  if (current.empty()) return;
  current.pop_back();
  text = EncodeUtf8(current);
}

void InputField::Submit() {
  focused_ = false;
  if (onSubmit) onSubmit(text);
}

}  // namespace orb
