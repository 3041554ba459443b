// Integer conversions and sums that cannot wrap: every float the game turns into an int goes through TruncatedInt.
#pragma once

#include <cstdint>
#include <limits>

namespace orb {

// Truncates toward zero and saturates at the int range; NaN gives 0. A huge value from a table, a save or a
// skill becomes the largest int instead of wrapping to a negative one.
constexpr int TruncatedInt(double value) {
  constexpr double kMax = std::numeric_limits<int>::max();
  constexpr double kMin = std::numeric_limits<int>::min();
  if (!(value == value)) return 0;
  if (value >= kMax) return std::numeric_limits<int>::max();
  if (value <= kMin) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

// a + b, held at the int range.
constexpr int SaturatingAdd(int a, int b) {
  const int64_t sum = static_cast<int64_t>(a) + b;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

}  // namespace orb
