// Typed dates and the draws they pick. Draw dates rise with the archive index and ISO
// dates sort as text, so a date's place in the archive is found by halving it.
#include "core/DrawDates.h"

#include "core/Calendar.h"
#include "core/DrawsFile.h"

namespace kv::core {

namespace {

int digitsValue(std::string_view s) {
  int value = 0;
  for (char ch : s) value = value * 10 + (ch - '0');
  return value;
}

}  // namespace

std::optional<std::string> parseIsoDate(std::string_view text, CalendarDate& date) {
  bool shaped = text.size() == 10 && text[4] == '-' && text[7] == '-';
  for (size_t k : {0, 1, 2, 3, 5, 6, 8, 9}) shaped = shaped && text[k] >= '0' && text[k] <= '9';
  if (!shaped) return quoted(text) + " is not a date of the form YYYY-MM-DD";
  date = {digitsValue(text.substr(0, 4)), digitsValue(text.substr(5, 2)),
          digitsValue(text.substr(8, 2))};
  if (date.month < 1 || date.month > 12 || date.day < 1 ||
      date.day > calendarMonthLength(date.year, date.month))
    return std::string(text) + " is not a day of the calendar";
  return std::nullopt;
}

int firstDrawOnOrAfter(const CalendarDate& date, int archiveCount) {
  const std::string iso = isoDate(date);
  int low = 0;
  int high = archiveCount;
  while (low < high) {
    const int middle = low + (high - low) / 2;
    if (archiveDrawDate(middle) < iso)
      low = middle + 1;
    else
      high = middle;
  }
  return low;
}

std::optional<int> drawOnDate(const CalendarDate& date, int drawCount) {
  const int index = firstDrawOnOrAfter(date, drawCount);
  if (index < drawCount && archiveDrawDate(index) == isoDate(date)) return index;
  return std::nullopt;
}

DrawForDate drawOnOrBefore(const CalendarDate& date, int first, int last) {
  const DrawDate firstDate = dateOfArchiveDraw(first);
  const DrawDate lastDate = dateOfArchiveDraw(last);
  if (date < CalendarDate{firstDate.year, firstDate.month, firstDate.day})
    return {DatePick::BeforeFirst, first};
  if (date > CalendarDate{lastDate.year, lastDate.month, lastDate.day})
    return {DatePick::AfterLast, last};
  const int next = firstDrawOnOrAfter(date, last + 1);
  if (next <= last && archiveDrawDate(next) == isoDate(date)) return {DatePick::OnTheDay, next};
  return {DatePick::Before, next - 1};
}

DrawOfDate drawOfDate(std::string_view text, int archiveCount) {
  CalendarDate date;
  if (auto reason = parseIsoDate(text, date)) return {-1, *reason};
  const std::string iso = isoDate(date);
  const int next = firstDrawOnOrAfter(date, archiveCount);
  if (next < archiveCount && archiveDrawDate(next) == iso) return {next, {}};
  if (next == 0) return {-1, iso + " is before the first draw, " + archiveDrawDate(0)};
  if (next == archiveCount)
    return {-1, iso + " is after the last draw, " + archiveDrawDate(archiveCount - 1)};
  return {-1, iso + " is not a draw date; the nearest draws are " + archiveDrawDate(next - 1) +
                  " and " + archiveDrawDate(next)};
}

}  // namespace kv::core
