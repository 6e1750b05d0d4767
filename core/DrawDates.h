// Dates as users type them (YYYY-MM-DD), and the draws of a history that a date picks.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/Date.h"

namespace kv::core {

// Reads YYYY-MM-DD; the reason when the text is not a day of the calendar in that form.
std::optional<std::string> parseIsoDate(std::string_view text, Date& date);

// The 0-based archive index of the first of archiveCount draws held on or after the date;
// archiveCount when every draw came before it.
int firstDrawOnOrAfter(const Date& date, int archiveCount);

// The 0-based archive index of the draw held on the date among the first drawCount archive
// positions; nullopt when none of them fell on that day. A position past the stored draws
// is the draw to come, on the game's schedule.
std::optional<int> drawOnDate(const Date& date, int drawCount);

// The draw a date picks among the archive positions first..last (last may be the draw to
// come): the draw held that day, else the last one before it. A date before the first
// draw or after the last one picks none.
enum class DatePick { OnTheDay, Before, BeforeFirst, AfterLast };
struct DrawForDate {
  DatePick pick = DatePick::OnTheDay;
  int index = -1;  // the draw picked; first or last for a date outside them
};
DrawForDate drawOnOrBefore(const Date& date, int first, int last);

// The 0-based archive index of the draw held on a typed date, or the one-line reason there
// is none: the text is not a date, or none of the archiveCount draws was held that day (the
// reason then names the nearest draws before and after it).
struct DrawOfDate {
  int index = -1;
  std::string reason;  // set when index is -1
};
DrawOfDate drawOfDate(std::string_view text, int archiveCount);

}  // namespace kv::core
