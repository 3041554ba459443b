// What an enemy unit holds beyond its health: its ability flags and values and the experience it is worth.
#pragma once

#include <array>

namespace orb {

// Saved beside the enemy entries of a run, one per entry, so that a resumed unit acts as the saved one would have
// (a witch that has healed stays spent, a wisp keeps its damage, a crab its element).
struct SavedEnemyState {
  // The order of `armed`: the wisp's, witch's, slime's, ghost's and boss's flags.
  enum Flag { kWisp, kWitch, kSlime, kGhost, kBoss, kFlagCount };
  std::array<bool, kFlagCount> armed{};
  float specialValue = 0;
  float bossSpecialValue = 0;
  float experience = 0;

  bool operator==(const SavedEnemyState&) const = default;
};

}  // namespace orb
