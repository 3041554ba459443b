/*
 * Splits stored lists and converts numbers to and from their text, leaving the parsing itself to
 * the platform helpers.
 */
#include "state/StoredText.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "platform/NumberParse.h"
#include "platform/TextSplit.h"

namespace orb {

std::vector<std::string> SplitStored(const std::string& text, char separator) { return SplitText(text, separator); }

bool ParseStoredInt(const std::string& text, int& value) {
  return ParseInt(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), value);
}

int StoredIntOr(const std::string& text, int fallback) {
  int value = fallback;
  return ParseStoredInt(text, value) ? value : fallback;
}

std::string StoredFloatText(float value) {
  // The limit keeps infinity, which equals its own trunc, out of the integer cast. 16777216 prints
  // in full here, where .7g would give 1.677722e+07.
  if (std::trunc(value) == value && std::fabs(value) < 2147483648.0f) return fmt::format("{}", static_cast<long long>(value));
  return fmt::format("{:.7g}", value);
}

}  // namespace orb
