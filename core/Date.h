// A day of the common (Gregorian) calendar, over std::chrono: the draws' dates, the dates a
// user types or a results file holds, and today. Read from figures, it may name a day the
// calendar lacks (February 30, month 13) until valid() is asked.
#pragma once
#include <chrono>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace kv::core {

class Date {
 public:
  constexpr Date() = default;
  constexpr Date(int year, int month, int day)
      : ymd_{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
             std::chrono::day{static_cast<unsigned>(day)}} {}
  constexpr explicit Date(std::chrono::sys_days days) : ymd_{days} {}

  constexpr int year() const { return static_cast<int>(ymd_.year()); }
  constexpr int month() const { return static_cast<int>(static_cast<unsigned>(ymd_.month())); }
  constexpr int day() const { return static_cast<int>(static_cast<unsigned>(ymd_.day())); }
  // A day of the calendar.
  constexpr bool valid() const { return ymd_.ok(); }

  // Of a valid date only:
  constexpr std::chrono::sys_days days() const { return std::chrono::sys_days{ymd_}; }
  constexpr int weekday() const {  // 0 = Sunday .. 6 = Saturday
    return static_cast<int>(std::chrono::weekday{days()}.c_encoding());
  }
  constexpr Date plusDays(int n) const { return Date{days() + std::chrono::days{n}}; }

  // By year, then month, then day.
  friend constexpr bool operator==(const Date&, const Date&) = default;
  friend constexpr auto operator<=>(const Date&, const Date&) = default;

 private:
  std::chrono::year_month_day ymd_{std::chrono::year{0}, std::chrono::month{0},
                                   std::chrono::day{0}};
};

// YYYY-MM-DD.
std::string isoDate(const Date& date);
// The date a text of exactly ten characters YYYY-MM-DD names (figures, dashes after the year
// and the month), a day of the calendar or not; nothing for a text of any other shape.
std::optional<Date> readIsoDate(std::string_view text);

}  // namespace kv::core
