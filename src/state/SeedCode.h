// A run's seed as the player sees it: a short code of digits and capitals, grouped by four.
#pragma once

#include <cstdint>
#include <string>

namespace orb {

class SeedCode {
 public:
  // Base 32 without the letters that read like digits (I, L, O, U), most significant first, no leading zeros, a
  // hyphen between groups of four: a new run's 40-bit seed gives eight characters ("3KQ7-M0ZD").
  static std::string Text(uint64_t seed);
};

}  // namespace orb
