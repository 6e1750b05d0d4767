// Typed dates and the draws they pick. Draw dates rise with the archive index and ISO
// dates sort as text, so a date's place in the archive is found by halving it.
#include "core/DrawDates.h"

#include "core/Calendar.h"
#include "core/DrawsFile.h"

namespace kv::core {

std::optional<std::string> parseIsoDate(std::string_view text, Date& date) {
  const std::optional<Date> read = readIsoDate(text);
  if (!read) return quoted(text) + " is not a date of the form YYYY-MM-DD";
  date = *read;
  if (!read->valid()) return std::string(text) + " is not a day of the calendar";
  return std::nullopt;
}

int firstDrawOnOrAfter(const Date& date, int archiveCount) {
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

std::optional<int> drawOnDate(const Date& date, int drawCount) {
  const int index = firstDrawOnOrAfter(date, drawCount);
  if (index < drawCount && archiveDrawDate(index) == isoDate(date)) return index;
  return std::nullopt;
}

DrawForDate drawOnOrBefore(const Date& date, int first, int last) {
  if (date < dateOfArchiveDraw(first)) return {DatePick::BeforeFirst, first};
  if (date > dateOfArchiveDraw(last)) return {DatePick::AfterLast, last};
  const int next = firstDrawOnOrAfter(date, last + 1);
  if (next <= last && archiveDrawDate(next) == isoDate(date)) return {DatePick::OnTheDay, next};
  return {DatePick::Before, next - 1};
}

DrawOfDate drawOfDate(std::string_view text, int archiveCount) {
  Date date;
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
