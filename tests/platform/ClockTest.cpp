/*
 * Checks the text form of times: a settable clock at known seconds, the pattern formatter, and the
 * shape of the system clock's output.
 */
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <regex>

namespace orb {
namespace {

struct EpochCase {
  long long seconds;
  const char* expected;
};

TEST(FixedClockTest, FormatsEpochSecondsAsUtc) {
  // 2000 and 2024 have a February 29, 2100 does not; -1 lies before the epoch.
  const EpochCase cases[] = {
      {0, "1970/01/01 00:00:00"},           {-1, "1969/12/31 23:59:59"},
      {951782400, "2000/02/29 00:00:00"},   {1709251199, "2024/02/29 23:59:59"},
      {4107542399, "2100/02/28 23:59:59"},  {4107542400, "2100/03/01 00:00:00"},
      {253402300799, "9999/12/31 23:59:59"},
  };
  for (const EpochCase& c : cases) EXPECT_EQ(FixedClock(c.seconds).Now(), c.expected) << c.seconds;
}

TEST(FixedClockTest, AdvanceMovesTimeAndKeepsWholeSeconds) {
  FixedClock clock(86399);
  // 86399.75 still shows second 86399; the next quarter reaches 86400, a new day.
  clock.Advance(0.75);
  EXPECT_EQ(clock.Now(), "1970/01/01 23:59:59");
  clock.Advance(0.25);
  EXPECT_EQ(clock.Now(), "1970/01/02 00:00:00");
  // Leaves -0.5, which must round down to -1, not towards zero.
  clock.Advance(-86400.5);
  EXPECT_EQ(clock.Now(), "1969/12/31 23:59:59");
}

TEST(FormatTimeTest, PadsFieldsAndKeepsOtherCharactersLiteral) {
  EXPECT_EQ(FormatTime("yyyyMMdd-HHmmss", 987, 3, 4, 5, 6, 7), "09870304-050607");
  // Only full-length fields are replaced, so "y" and "yyy" stay.
  EXPECT_EQ(FormatTime("y M d H m s [yyy] 时间", 2024, 1, 2, 3, 4, 5), "y M d H m s [yyy] 时间");
  EXPECT_EQ(FormatTime("MMmm", 2024, 11, 2, 3, 45, 5), "1145");
  EXPECT_EQ(FormatTime("", 2024, 1, 2, 3, 4, 5), "");
}

TEST(SystemClockTest, NowHasTheStandardShape) {
  EXPECT_TRUE(std::regex_match(MakeSystemClock()->Now(), std::regex(R"(\d{4}/\d{2}/\d{2} \d{2}:\d{2}:\d{2})")));
}

}  // namespace
}  // namespace orb
