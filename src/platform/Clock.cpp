/*
 * Turns a moment into text for two clocks, one reading the machine's local time and one advanced
 * by hand. Both break the moment into year to second and hand the numbers to FormatTime, which
 * walks the pattern. The hand-moved clock does its own calendar arithmetic instead of asking the C
 * library, so its text depends on its seconds and the pattern, not on the machine's time zone.
 */
#include "platform/Clock.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <ctime>
#include <string_view>

namespace orb {

namespace {

constexpr long long kSecondsPerDay = 86400;

class SystemClock : public Clock {
 public:
  std::string Format(const std::string& pattern) const override {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return FormatTime(pattern, local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                      local.tm_sec);
  }
};

struct CivilDate {
  long long year;
  int month, day;
};

// Howard Hinnant's civil_from_days: the proleptic Gregorian date of a day count from 1970-01-01.
CivilDate CivilFromDays(long long days) {
  // Counts from 1 March of year 0 instead, so that a leap day falls at the end of its year. Day 0
  // becomes 719468 and comes out as 1970-01-01.
  days += 719468;
  const long long era = (days >= 0 ? days : days - 146096) / 146097;
  const long long dayOfEra = days - era * 146097;
  const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long long monthFromMarch = (5 * dayOfYear + 2) / 153;
  const auto day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
  const auto month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// Rounds down where / rounds towards zero: one second before the epoch gives day -1 and second
// 86399, not day 0 and second -1.
long long FloorDiv(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

}  // namespace

std::string FormatTime(const std::string& pattern, int year, int month, int day, int hour, int minute, int second) {
  struct Field {
    std::string_view letters;
    int value;
  };
  // Matching is case-sensitive: MM is the month, mm the minute.
  const Field fields[] = {{"yyyy", year}, {"MM", month}, {"dd", day}, {"HH", hour}, {"mm", minute}, {"ss", second}};
  std::string out;
  size_t pos = 0;
  while (pos < pattern.size()) {
    const std::string_view rest = std::string_view(pattern).substr(pos);
    const Field* match = std::find_if(std::begin(fields), std::end(fields),
                                      [rest](const Field& field) { return rest.starts_with(field.letters); });
    if (match != std::end(fields)) {
      // Pads with zeros to the number of letters, so month 3 gives "03"; a longer value is not
      // cut.
      out += fmt::format("{:0{}d}", match->value, match->letters.size());
      pos += match->letters.size();
    } else {
      out += pattern[pos++];
    }
  }
  return out;
}

std::unique_ptr<Clock> MakeSystemClock() { return std::make_unique<SystemClock>(); }

std::string FixedClock::Format(const std::string& pattern) const {
  const auto seconds = static_cast<long long>(std::floor(seconds_));
  const long long days = FloorDiv(seconds, kSecondsPerDay);
  const auto secondOfDay = static_cast<int>(seconds - days * kSecondsPerDay);
  const CivilDate date = CivilFromDays(days);
  return FormatTime(pattern, static_cast<int>(date.year), date.month, date.day, secondOfDay / 3600,
                    secondOfDay / 60 % 60, secondOfDay % 60);
}

}  // namespace orb
