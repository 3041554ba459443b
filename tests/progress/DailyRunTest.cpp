// The day's run: the same code for the same date on every machine, and the first attempt of a day as the one that
// counts, with the streak of days played.
#include <string>

#include <gtest/gtest.h>

#include "BuildInfo.h"
#include "data/JsonData.h"
#include "platform/AssetReader.h"
#include "platform/Clock.h"
#include "progress/DailyRun.h"
#include "state/PlayerData.h"

namespace orb::test {
namespace {

class DailyRunTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { JsonData::Load(AssetReader(build::kAssetDir)); }
  void SetUp() override { PlayerData.InitialiseForProcess(1080, 1920, "0.23"); }
  static CalendarDay Day(const char* text) { return *CalendarDay::Parse(text); }
};

// Taken once from the shipped tables; a change here changes every player's daily run of these dates.
TEST_F(DailyRunTest, TheDayGivesTheSameCodeEverywhere) {
  const struct {
    const char* day;
    const char* code;
  } days[] = {
      {"2026/01/01", "Q5G7UUUTR3C4"}, {"2026/01/02", "PRYT6FE4APEY"}, {"2026/02/28", "NZQEXWAS3452"}, {"2028/02/29", "K45QMKB4V6G3"},
      {"2026/12/31", "E2K9SDUYXYXT"}, {"2027/01/04", "4EZRHTYMN9GF"}, {"2031/07/15", "63TB5BYXAXK6"}, {"1970/01/01", "6WCQRT4A39R2"},
  };
  for (const auto& d : days) {
    const ChallengeRun run = DailyRun::ForDay(Day(d.day));
    EXPECT_EQ(ChallengeCode::Encode(run), d.code) << d.day << " chaos " << run.chaos << " curse " << run.curse;
  }
  // 1970/01/01 falls on chaos 15, whose run carries the day's curse.
  EXPECT_EQ(DailyRun::ForDay(Day("1970/01/01")).curse, "C003");
}

TEST_F(DailyRunTest, TheFirstAttemptOfADayCountsAndTheStreakFollowsTheDaysPlayed) {
  PlayerDataRecord& pd = PlayerData;
  EXPECT_EQ(DailyRun::Streak(pd, Day("2027/01/04")), 0);
  EXPECT_TRUE(DailyRun::Begin(pd, Day("2027/01/04")));
  EXPECT_FALSE(DailyRun::Begin(pd, Day("2027/01/04"))) << "the second attempt of the day is practice";
  EXPECT_TRUE(DailyRun::PlayedOn(pd, Day("2027/01/04")));
  EXPECT_EQ(DailyRun::Streak(pd, Day("2027/01/04")), 1);
  EXPECT_EQ(DailyRun::Streak(pd, Day("2027/01/05")), 1) << "the row stands until a day is missed";
  EXPECT_TRUE(DailyRun::Begin(pd, Day("2027/01/05")));
  EXPECT_TRUE(DailyRun::Begin(pd, Day("2027/01/06")));
  EXPECT_EQ(DailyRun::Streak(pd, Day("2027/01/06")), 3);
  EXPECT_EQ(DailyRun::Streak(pd, Day("2027/01/08")), 0) << "a missed day ends the row";
  EXPECT_TRUE(DailyRun::Begin(pd, Day("2027/01/08")));
  EXPECT_EQ(DailyRun::Streak(pd, Day("2027/01/08")), 1);
  // Across the end of a month and of a leap February.
  pd.PlayerSystem_DailyLastDay = "2028/02/28";
  pd.PlayerSystem_DailyStreak = 9;
  EXPECT_TRUE(DailyRun::Begin(pd, Day("2028/02/29")));
  EXPECT_TRUE(DailyRun::Begin(pd, Day("2028/03/01")));
  EXPECT_EQ(pd.PlayerSystem_DailyStreak, 11);
}

TEST_F(DailyRunTest, TodayIsTheEngineClocksDate) {
  EXPECT_EQ(DailyRun::Today(FixedClock(kScriptedSessionEpoch))->Text(), "2026/01/01");
  EXPECT_EQ(DailyRun::Today(FixedClock(kScriptedSessionEpoch + 86400 * 59))->Text(), "2026/03/01");
}

}  // namespace
}  // namespace orb::test
