// The draw calendar: dates of half-weeks by the game's fixed schedule on the common
// calendar, the date and count texts, and the month calendar of the date windows.
#include "core/Calendar.h"

#include <chrono>

namespace kv::core {

const std::array<const char*, 7> DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                             "Thursday", "Friday", "Saturday"};
const std::array<const char*, 13> MonthNames = {
    "",     "January", "February",  "March",   "April",    "May",     "June",
    "July", "August",  "September", "October", "November", "December"};

namespace {

namespace chrono = std::chrono;

constexpr int kWeeklyDraws = 170;  // archive indices 0..169 are Saturdays only

// The day in two characters, a single digit after one blank.
std::string dayText(int day) { return (day < 10 ? " " : "") + std::to_string(day); }

}  // namespace

int halfWeekOfArchiveDraw(int index) {
  return index < kWeeklyDraws ? 2 * index : index + kWeeklyDraws - 1;
}

int halfWeekOfRingDraw(int ringDraw) { return ringDraw + 6; }

// By the common (Gregorian) calendar: a century year is a leap year only when it divides
// by 400, so 2100 is none.
Date dateOfHalfWeek(const Date& epoch, int halfWeek) {
  return epoch.plusDays(7 * (halfWeek / 2) + (halfWeek % 2 != 0 ? 4 : 0));
}

Date dateOfArchiveDraw(int index) {
  return dateOfHalfWeek(ArchiveEpoch, halfWeekOfArchiveDraw(index));
}

std::string drawDateText(const Date& date) {
  return std::string(DayNames[static_cast<size_t>(date.weekday())]) + " " +
         MonthNames[static_cast<size_t>(date.month())] + " " + dayText(date.day()) + ", " +
         std::to_string(date.year());
}

std::string drawCountText(std::string_view dateText, int selectedDraw) {
  std::string text(dateText);
  if (text.size() < 29) text.resize(29, ' ');
  text += " (" + std::to_string(selectedDraw + 1) + (selectedDraw == 0 ? " Draw)" : " Draws)");
  return text;
}

int firstWeekdayOfMonth(int year, int month) { return Date{year, month, 1}.weekday() + 1; }

int calendarMonthLength(int year, int month) {
  const chrono::year_month_day_last last{chrono::year{year} /
                                         chrono::month{static_cast<unsigned>(month)} / chrono::last};
  return static_cast<int>(unsigned{last.day()});
}

MonthGrid monthGrid(int year, int month) {
  const int first = firstWeekdayOfMonth(year, month);
  const int length = calendarMonthLength(year, month);
  MonthGrid grid;
  for (int r = 1; r <= 6; ++r) {
    for (int c = 1; c <= 7; ++c) {
      const int day = 7 * (r - 1) + c - first + 1;
      grid[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)] =
          day >= 1 && day <= length ? dayText(day) : "  ";
    }
  }
  return grid;
}

std::string monthTitle(int year, int month) {
  return centreText(std::string(MonthNames[static_cast<size_t>(month)]) + "  " +
                        std::to_string(year),
                    30);
}

std::string centreText(std::string_view text, size_t minLength) {
  std::string centred(text);
  while (centred.size() < minLength) centred = " " + centred + " ";
  return centred;
}

void setCurrentDate(DateTexts& texts, const Date& date, int selectedDraw) {
  texts.drawDateText = drawDateText(date);
  texts.drawCountText = drawCountText(texts.drawDateText, selectedDraw);
}

}  // namespace kv::core
