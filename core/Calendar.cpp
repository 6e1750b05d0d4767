// The draw calendar: dates of half-weeks by the game's fixed schedule, the date and count
// texts, and the month calendar of the date windows.
#include "core/Calendar.h"

namespace kv::core {

const std::array<const char*, 7> DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                             "Thursday", "Friday", "Saturday"};
const std::array<const char*, 13> MonthNames = {
    "",     "January", "February",  "March",   "April",    "May",     "June",
    "July", "August",  "September", "October", "November", "December"};

namespace {

constexpr std::array<int, 13> kMonthLengths = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int kEightYears = 2922;
constexpr int kFourYears = 1461;
constexpr int kWeeklyDraws = 170;  // archive indices 0..169 are Saturdays only

// The day in two characters, a single digit after one blank.
std::string dayText(int day) { return (day < 10 ? " " : "") + std::to_string(day); }

}  // namespace

int halfWeekOfArchiveDraw(int index) {
  return index < kWeeklyDraws ? 2 * index : index + kWeeklyDraws - 1;
}

int halfWeekOfRingDraw(int ringDraw) { return ringDraw + 6; }

// The day count runs past the end of the epoch's month and is walked forward month by
// month; the 8- and 4-year steps only shorten the walk. February follows the every-fourth-
// year rule, which matches the common calendar up to February 2100.
DrawDate dateOfHalfWeek(const Epoch& epoch, int halfWeek) {
  DrawDate date;
  int dayCount = 7 * (halfWeek / 2) + epoch.day;
  if (halfWeek % 2 != 0) {
    date.weekday = "Wednesday";
    dayCount += 4;
  } else {
    date.weekday = "Saturday";
  }
  int month = epoch.month;
  int year = epoch.year;
  while (dayCount > kEightYears) {
    dayCount -= kEightYears;
    year += 8;
  }
  while (dayCount > kFourYears) {
    dayCount -= kFourYears;
    year += 4;
  }
  for (;;) {
    const int length = month == 2 ? (year % 4 == 0 ? 29 : 28) : kMonthLengths[month];
    if (dayCount <= length) break;
    dayCount -= length;
    if (++month > 12) {
      month = 1;
      ++year;
    }
  }
  date.day = dayCount;
  date.month = month;
  date.year = year;
  return date;
}

DrawDate dateOfArchiveDraw(int index) {
  return dateOfHalfWeek(ArchiveEpoch, halfWeekOfArchiveDraw(index));
}

std::string drawDateText(const DrawDate& date) {
  return date.weekday + " " + MonthNames[static_cast<size_t>(date.month)] + " " +
         dayText(date.day) + ", " + std::to_string(date.year);
}

std::string drawCountText(std::string_view dateText, int selectedDraw) {
  std::string text(dateText);
  if (text.size() < 29) text.resize(29, ' ');
  text += " (" + std::to_string(selectedDraw + 1) + (selectedDraw == 0 ? " Draw)" : " Draws)");
  return text;
}

// January and February count as months 13 and 14 of the year before; the correction term
// for years past 2000 keeps the formula true up to 2199.
int firstWeekdayOfMonth(int year, int month) {
  int y = year;
  int m = month;
  if (m < 3) {
    --y;
    m += 12;
  }
  const int c = y > 2000 ? 1 : 0;
  const int s = y + y / 4 - c * ((y - 2000) / 100) + (259 * (m - 2)) / 100;
  return s % 7 + 1;
}

int calendarMonthLength(int year, int month) {
  if (month != 2) return kMonthLengths[static_cast<size_t>(month)];
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year == 2000;
  return leap ? 29 : 28;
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

void setCurrentDate(DateTexts& texts, const DrawDate& date, int selectedDraw) {
  texts.drawDateText = drawDateText(date);
  texts.drawCountText = drawCountText(texts.drawDateText, selectedDraw);
}

}  // namespace kv::core
