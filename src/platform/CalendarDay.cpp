#include "platform/CalendarDay.h"

#include <fmt/format.h>

#include "platform/NumberParse.h"

namespace orb {

namespace {

constexpr int kFirstYear = 1970;
constexpr int kLastYear = 9999;

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// Counted in eras of 400 years (146097 days each), every year starting on March 1st so the leap day ends it.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yearOfEra = y - era * 400;
  const int64_t dayOfYear = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

}  // namespace

std::optional<CalendarDay> CalendarDay::Parse(std::string_view text) {
  if (text.size() != 10 || text[4] != '/' || text[7] != '/') return std::nullopt;
  int year = 0;
  int month = 0;
  int day = 0;
  if (!ParseInt(text.substr(0, 4), kFirstYear, kLastYear, year) || !ParseInt(text.substr(5, 2), 1, 12, month) ||
      !ParseInt(text.substr(8, 2), 1, 31, day) || day > DaysInMonth(year, month))
    return std::nullopt;
  return CalendarDay(year, month, day);
}

int64_t CalendarDay::DayNumber() const { return DaysFromCivil(year_, month_, day_); }

std::string CalendarDay::Text() const { return fmt::format("{:04}/{:02}/{:02}", year_, month_, day_); }

}  // namespace orb
