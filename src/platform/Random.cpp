#include "platform/Random.h"

#include <algorithm>

namespace orb {

namespace {

uint64_t SplitMix64(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

constexpr uint64_t RotateLeft(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

constexpr float kFloatDrawMax = 16777215.0f;  // 2^24 - 1: the largest 24-bit draw, so both ends are reachable

}  // namespace

void Random::Seed(uint64_t seed) {
  for (uint64_t& word : state_) word = SplitMix64(seed);
}

bool Random::SetState(const State& state) {
  if (state == State{}) return false;
  state_ = state;
  return true;
}

// xoshiro256**; the high half of each output is used because its low bits are the weakest.
uint32_t Random::NextU32() {
  const uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
  const uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = RotateLeft(state_[3], 45);
  return static_cast<uint32_t>(result >> 32);
}

// Lemire's multiply-and-reject: unbiased, and usually one draw.
int Random::Range(int a, int b) {
  if (b <= a) return a;
  const auto span = static_cast<uint32_t>(static_cast<int64_t>(b) - a);
  uint64_t product = static_cast<uint64_t>(NextU32()) * span;
  if (static_cast<uint32_t>(product) < span) {
    const uint32_t threshold = (0u - span) % span;
    while (static_cast<uint32_t>(product) < threshold) product = static_cast<uint64_t>(NextU32()) * span;
  }
  return static_cast<int>(a + static_cast<int64_t>(product >> 32));
}

// One operation per statement: clang contracts a*b+c within an expression into a fused multiply-add where the
// machine has one, which rounds differently and would break replays across machines. The clamp keeps the rounding
// of wide ranges inside the ends.
float Random::Range(float a, float b) {
  if (a == b) return a;
  const auto draw = static_cast<float>(NextU32() >> 8);
  const float scaled = (b - a) * draw;
  const float offset = scaled / kFloatDrawMax;
  const float value = a + offset;
  return std::clamp(value, std::min(a, b), std::max(a, b));
}

}  // namespace orb
