#include "kit/NumberText.h"

#include "platform/DecimalText.h"

namespace orb {

std::string NumberText(int value) { return std::to_string(value); }

std::string NumberText(float value) { return decimal::Shortest(value); }

}  // namespace orb
