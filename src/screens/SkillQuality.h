// How both skill lists show a shop skill's quality: its label and the colour of its light.
#pragma once

#include <string>

#include "platform/Math.h"

namespace orb {

struct SkillDataContent;

// "[初阶]", "[中阶]" or "[高阶]" in the quality's colour; empty for any other quality.
std::string QualityLabel(const SkillDataContent& skill);
// The quality as 0, 1 or 2; −1 for any other text.
int SkillQuality(const SkillDataContent& skill);
Color QualityLightColor(int quality);

}  // namespace orb
