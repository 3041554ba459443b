// The seedable random source with the game's ranges; our own generator so a seed gives the same run everywhere.
#pragma once

#include <cstdint>

namespace orb {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);
  // Integer in [a, b), the upper bound excluded; a when b <= a.
  int Range(int a, int b);
  // Float in [a, b], both ends included.
  float Range(float a, float b);
  uint32_t NextU32();

 private:
  uint64_t state_[4] = {};
};

}  // namespace orb
