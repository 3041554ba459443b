/*
 * Splits the comma-separated entries of a skill's SkillType into ball type numbers and category
 * words. A record too short to hold the entry gives an empty list.
 */
#include "screens/SkillWords.h"

#include <charconv>
#include <sstream>

#include "data/JsonData.h"

namespace orb {

namespace {
std::vector<std::string> SplitAtComma(const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  // Empty parts are dropped, so "1,,3" gives two parts, "1" and "3".
  for (std::string part; std::getline(in, part, ',');)
    if (!part.empty()) parts.push_back(part);
  return parts;
}
}  // namespace

std::vector<int> SkillElements(const SkillDataContent& skill) {
  std::vector<int> out;
  if (skill.SkillType.empty()) return out;
  for (const std::string& part : SplitAtComma(skill.SkillType[0])) {
    int value = 0;
    const char* end = part.data() + part.size();
    // The number must fill the whole part: "3" is kept, while for "3a" the parse stops at the "a"
    // and the part is dropped.
    if (std::from_chars(part.data(), end, value).ptr == end) out.push_back(value);
  }
  return out;
}

std::vector<std::string> SkillCategories(const SkillDataContent& skill) {
  if (skill.SkillType.size() < 3) return {};
  return SplitAtComma(skill.SkillType[2]);
}

}  // namespace orb
