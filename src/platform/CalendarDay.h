// A day of the calendar as the clock writes it ("yyyy/MM/dd"), and the count of days between two of them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orb {

class CalendarDay {
 public:
  // Years 1970 to 9999, months and days as the calendar has them (leap years included); none for anything else.
  static std::optional<CalendarDay> Parse(std::string_view text);

  int Year() const { return year_; }
  int Month() const { return month_; }
  int Day() const { return day_; }
  // Days since 1970/01/01.
  int64_t DayNumber() const;
  std::string Text() const;
  bool operator==(const CalendarDay&) const = default;

 private:
  CalendarDay(int year, int month, int day) : year_(year), month_(month), day_(day) {}
  int year_;
  int month_;
  int day_;
};

}  // namespace orb
