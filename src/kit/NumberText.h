// How the battle screens write numbers: integers in decimal, floats in their shortest general form.
#pragma once

#include <string>

namespace orb {

std::string NumberText(int value);
// The shortest text that reads back as the same float, without trailing zeros: 100 → "100", 12.5 → "12.5".
std::string NumberText(float value);

}  // namespace orb
