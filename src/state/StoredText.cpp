#include "state/StoredText.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "platform/TextSplit.h"

namespace orb {

std::vector<std::string> SplitStored(const std::string& text, char separator) { return SplitText(text, separator); }

bool ParseStoredInt(const std::string& text, int& value) {
  const char* end = text.data() + text.size();
  int parsed = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, parsed);
  if (text.empty() || error != std::errc() || stop != end) return false;
  value = parsed;
  return true;
}

int StoredIntOr(const std::string& text, int fallback) {
  int value = fallback;
  return ParseStoredInt(text, value) ? value : fallback;
}

std::string StoredFloatText(float value) {
  if (std::trunc(value) == value && std::fabs(value) < 2147483648.0f) return fmt::format("{}", static_cast<long long>(value));
  return fmt::format("{:.7g}", value);
}

}  // namespace orb
