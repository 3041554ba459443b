// Where a run came from (a fresh start, a challenge code, the day's run), whether it is practice, and its play time.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace orb {

struct RunOrigin {
  enum class Kind { kFresh, kChallenge, kDaily };
  Kind kind = Kind::kFresh;
  // A practice run earns no unlock, achievement, challenge, completed curse or gold, and counts for no record:
  // a code above the highest unlocked chaos level, and every daily run after the day's first.
  bool practice = false;
  // What the profile's gold was when a practice run began: the store keeps it while the run plays, and the run's
  // end gives it back, so nothing a practice run earns or pays stays.
  float heldGold = 0;
  // A fresh run's terms from a code: the pages it plays with instead of the profile's equipped ones (never
  // written to them), and its curse at chaos 15, taken instead of the choice. A resumed run has its own in its save.
  std::optional<std::array<std::string, 5>> pages{};
  std::string curse{};

  // "" for a fresh run, "C" a challenge, "D" the day's run, with "P" after it for practice: how the run log and the
  // run save keep it.
  std::string Mark() const;
  // None for a mark no build writes.
  static std::optional<RunOrigin> FromMark(std::string_view mark);
};

}  // namespace orb
