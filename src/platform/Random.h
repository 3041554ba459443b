// The seedable random source with the game's ranges; our own generator so a seed gives the same run everywhere.
#pragma once

#include <array>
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
  // The whole generator state, so a saved game can continue the very sequence it was saved in.
  using State = std::array<uint64_t, 4>;
  State GetState() const { return state_; }
  // False (and no change) for the all-zero state, from which the generator would only ever draw zeros.
  bool SetState(const State& state);

 private:
  State state_ = {};
};

}  // namespace orb
