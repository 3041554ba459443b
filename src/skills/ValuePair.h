// A skill value's two parts, "a_b", as the effects and the counters read them.
#pragma once

#include <string>
#include <utility>

namespace orb {

// "a_b" splits at its first '_'; a value without one is its first part, with "" as the second.
inline std::pair<std::string, std::string> SplitPair(const std::string& value) {
  const auto cut = value.find('_');
  if (cut == std::string::npos) return {value, ""};
  return {value.substr(0, cut), value.substr(cut + 1)};
}

}  // namespace orb
