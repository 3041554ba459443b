// The text forms of stored values: lists joined by one separator, and numbers as plain decimal text.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace orb {

// Every piece between separators: empty text gives one empty piece, as a list written empty reads back.
std::vector<std::string> SplitStored(const std::string& text, char separator);

// The entries' texts joined; toText turns an entry that is not text into its text.
template <class List, class ToText = std::identity>
std::string JoinStored(const List& list, const std::string& separator, ToText toText = {}) {
  std::string text;
  bool first = true;
  for (const auto& entry : list) {
    if (!first) text += separator;
    text += std::invoke(toText, entry);
    first = false;
  }
  return text;
}

// The whole text as a decimal integer with an optional leading minus; false for anything else (empty, spaces,
// a fraction, out of 32-bit range).
bool ParseStoredInt(const std::string& text, int& value);
int StoredIntOr(const std::string& text, int fallback);

// A float that holds a whole number as its digits ("100", "-1"), any other as general text of 7 significant digits.
std::string StoredFloatText(float value);

}  // namespace orb
