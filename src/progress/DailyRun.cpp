#include "progress/DailyRun.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "state/PlayerData.h"

namespace orb {

namespace {

constexpr int kCursedChaos = 15;
// Mixes a day's number into 64 well-spread bits (the finaliser of the SplitMix64 generator): integer arithmetic
// only, so every machine picks the same run for the same date.
uint64_t Mixed(uint64_t x) {
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

// Keeps the daily runs apart from any seed a player may type.
constexpr uint64_t kDailySalt = 0x4441494C59ULL;

}  // namespace

ChallengeRun DailyRun::ForDay(const CalendarDay& day) {
  const uint64_t bits = Mixed(static_cast<uint64_t>(day.DayNumber()) ^ kDailySalt);
  ChallengeRun run;
  run.seed = bits % ChallengeCode::kSeedCount;
  run.chaos = static_cast<int32_t>((bits >> ChallengeCode::kSeedBits) % kChaosLevels);
  const std::vector<std::string> curses = ChallengeCode::Curses();
  if (run.chaos == kCursedChaos && !curses.empty()) run.curse = curses[static_cast<std::size_t>((bits >> 32) % curses.size())];
  run.pages[0] = "S000";
  return run;
}

std::optional<CalendarDay> DailyRun::Today(const Clock& clock) { return CalendarDay::Parse(clock.Format("yyyy/MM/dd")); }

bool DailyRun::PlayedOn(const PlayerDataRecord& pd, const CalendarDay& day) {
  return pd.PlayerSystem_DailyLastDay == day.Text();
}

int DailyRun::Streak(const PlayerDataRecord& pd, const CalendarDay& today) {
  const std::optional<CalendarDay> last = CalendarDay::Parse(pd.PlayerSystem_DailyLastDay);
  if (!last) return 0;
  const int64_t since = today.DayNumber() - last->DayNumber();
  return since == 0 || since == 1 ? pd.PlayerSystem_DailyStreak : 0;
}

bool DailyRun::Begin(PlayerDataRecord& pd, const CalendarDay& today) {
  if (PlayedOn(pd, today)) return false;
  // A clock set back to an earlier day starts a new row rather than lengthening or breaking the old one twice.
  const std::optional<CalendarDay> last = CalendarDay::Parse(pd.PlayerSystem_DailyLastDay);
  const bool yesterday = last && today.DayNumber() - last->DayNumber() == 1;
  pd.PlayerSystem_DailyStreak = yesterday ? std::max(pd.PlayerSystem_DailyStreak, 0) + 1 : 1;
  pd.PlayerSystem_DailyLastDay = today.Text();
  pd.SaveData();
  return true;
}

}  // namespace orb
