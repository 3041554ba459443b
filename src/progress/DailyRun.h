// The day's run: one challenge code for every player on the same date, whose first attempt of the day counts.
#pragma once

#include <optional>

#include "platform/CalendarDay.h"
#include "progress/ChallengeCode.h"

namespace orb {

class Clock;
class PlayerDataRecord;

class DailyRun {
 public:
  // The run of a day, from its date alone: the seed, the chaos level (0 to 15) and at chaos 15 the curse, with the
  // first chapter's starting page that every profile owns. docs/challenge-codes.md gives the rule.
  static ChallengeRun ForDay(const CalendarDay& day);
  // The player's local date, from the engine's clock; none when the clock writes no date.
  static std::optional<CalendarDay> Today(const Clock& clock);
  // Whether the day's run was already begun today: every later attempt is practice.
  static bool PlayedOn(const PlayerDataRecord& pd, const CalendarDay& day);
  // The days in a row on which the day's run was played, while the row still stands (last played today or
  // yesterday); 0 once a day was missed.
  static int Streak(const PlayerDataRecord& pd, const CalendarDay& today);
  // The day's run begins: the day's first attempt moves the streak on and is saved with the profile. True for
  // that first attempt.
  static bool Begin(PlayerDataRecord& pd, const CalendarDay& today);
};

}  // namespace orb
