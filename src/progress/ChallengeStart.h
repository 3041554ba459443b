// How a challenge code, the day's run or a logged run becomes a run start, and the code each run shows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/CalendarDay.h"
#include "progress/ChallengeCode.h"
#include "state/RunStart.h"

namespace orb {

class PlayerDataRecord;
struct RunRecord;

class ChallengeStart {
 public:
  // A code's run: its seed, chaos level, curse and pages. Above the highest unlocked chaos level it plays as
  // practice (RunStart::Begin decides that when it begins).
  static RunStart FromCode(const ChallengeRun& run, RunOrigin::Kind kind = RunOrigin::Kind::kChallenge);
  // The day's run, begun now: the day's first attempt moves the streak on and counts; every later one is practice.
  static RunStart Today(PlayerDataRecord& pd, const CalendarDay& today);
  // The run just played once more from its result window: a code's run or the day's again (the day's always as
  // practice now), none for a fresh run, which the battle starts afresh.
  static std::optional<RunStart> Again(const PlayerDataRecord& pd);

  // The code of the run in progress or just finished, or of a logged run; "" when its seed is unknown or longer
  // than a code holds.
  static std::string CodeOfRun(const PlayerDataRecord& pd);
  static std::string CodeOfRecord(const RunRecord& record);
  // The pages of a code that the player does not own: lent for that run only.
  static std::vector<std::string> LentPages(const ChallengeRun& run, const PlayerDataRecord& pd);
};

}  // namespace orb
