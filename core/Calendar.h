// The draw calendar: a draw's position gives its half-week, its date and the texts the
// windows show; and the month calendar that the date windows paint.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "core/Date.h"

namespace kv::core {

// Saturday June 12, 1982: the first draw of the archive.
inline constexpr Date ArchiveEpoch{1982, 6, 12};
// Saturday April 9, 1988: half-week 0 of the ring numbering (608 archive half-weeks later).
inline constexpr Date RingEpoch{1988, 4, 9};

// Half-week indices: 2n is the Saturday n weeks after the epoch, 2n + 1 the Wednesday after it.
// Wider than 16 bits so that long imported histories cannot overflow.
int halfWeekOfArchiveDraw(int index);  // 0-based archive index
int halfWeekOfRingDraw(int ringDraw);  // ring draw number t, 1..RingDrawCount(+1)
Date dateOfHalfWeek(const Date& epoch, int halfWeek);
// The date of archive record `index` (0-based).
Date dateOfArchiveDraw(int index);

// "Saturday June 12, 1982"; a one-digit day carries one leading blank.
std::string drawDateText(const Date& date);
// The date text padded with blanks to 29 characters, then " (N Draw)" or " (N Draws)"
// with N = selectedDraw + 1.
std::string drawCountText(std::string_view dateText, int selectedDraw);

extern const std::array<const char*, 7> DayNames;     // index 0 = "Sunday"
extern const std::array<const char*, 13> MonthNames;  // index 1 = "January"

int firstWeekdayOfMonth(int year, int month);  // 1 = Sunday .. 7 = Saturday
int calendarMonthLength(int year, int month);
using MonthGrid = std::array<std::array<std::string, 7>, 6>;  // [row][column], Sunday first
MonthGrid monthGrid(int year, int month);
std::string monthTitle(int year, int month);
// Puts one blank before and one after until the text is at least minLength long.
std::string centreText(std::string_view text, size_t minLength);

// The date texts of the current selection, rewritten by every refresh of a date panel.
struct DateTexts {
  std::string drawDateText;
  std::string drawCountText;
};
void setCurrentDate(DateTexts& texts, const Date& date, int selectedDraw);

}  // namespace kv::core
