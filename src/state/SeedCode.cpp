#include "state/SeedCode.h"

#include <algorithm>

namespace orb {

namespace {

constexpr char kDigits[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kGroup = 4;

}  // namespace

std::string SeedCode::Text(uint64_t seed) {
  std::string digits;
  do {
    digits += kDigits[seed % 32];
    seed /= 32;
  } while (seed > 0);
  std::reverse(digits.begin(), digits.end());
  std::string text;
  // Groups are counted from the right, so the last group is always whole.
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % kGroup == 0) text += '-';
    text += digits[i];
  }
  return text;
}

}  // namespace orb
