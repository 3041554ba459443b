/*
 * Reads a skill's quality from the second entry of its SkillType and turns it into a coloured
 * label or a light colour, both taken from PlayerData.QualityColor.
 */
#include "screens/SkillQuality.h"

#include "data/JsonData.h"
#include "state/PlayerData.h"

namespace orb {

int SkillQuality(const SkillDataContent& skill) {
  // A record with fewer than two entries has no quality; the check also keeps the index below in
  // range.
  if (skill.SkillType.size() < 2) return -1;
  const std::string& q = skill.SkillType[1];
  if (q == "0") return 0;
  if (q == "1") return 1;
  if (q == "2") return 2;
  return -1;
}

std::string QualityLabel(const SkillDataContent& skill) {
  static const char* names[] = {"[初阶]", "[中阶]", "[高阶]"};
  const int q = SkillQuality(skill);
  if (q < 0) return "";
  return "<color=" + PlayerData.QualityColor[static_cast<size_t>(q)] + ">" + names[q] + "</color>";
}

// Any quality outside 0 to 2, including the −1 of SkillQuality, gives plain white instead of
// indexing the colour table.
Color QualityLightColor(int quality) {
  if (quality < 0 || quality > 2) return Color{1, 1, 1, 1};
  return Color::Hex(PlayerData.QualityColor[static_cast<size_t>(quality)]);
}

}  // namespace orb
