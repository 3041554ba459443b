// The wording and the number reading that the skill and the achievement table checks share.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orb::tablecheck {

inline constexpr const char* kSkillTable = "skills.json";
inline constexpr const char* kAchievementTable = "achievements.json";

std::string Quoted(std::string_view text);

template <class Range>
std::string JoinedWords(const Range& words) {
  std::string out;
  for (std::string_view w : words) out += (out.empty() ? "" : ", ") + Quoted(w);
  return out;
}

// "1 part", "3 parts".
std::string PartCount(size_t n);

// The value of a decimal number as the tables write it; nothing for any other text. A number too large for a
// double reads as infinity (and one too small as 0), so range checks see it.
std::optional<double> DecimalValue(std::string_view text);

}  // namespace orb::tablecheck
