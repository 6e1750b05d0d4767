// Merging published results into the archive. Everything is checked before anything is
// merged, so a file with one bad row changes nothing.
#include "core/Import.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "core/Calendar.h"
#include "core/DrawHistory.h"

namespace kv::core {

namespace {

namespace chrono = std::chrono;

constexpr int kWeeklyDraws = 170;         // archive indices 0..169 are Saturdays only
constexpr int kFirstWednesdayWeek = 169;  // September 11, 1985 follows week 169's Saturday

// A row checked and placed on the schedule.
struct PlacedRow {
  int index = 0;
  const PublishedRow* row = nullptr;
  DrawRecord record;
};

// The result is built afresh, so a failure halfway through the merge hands back an empty archive,
// not the draws appended so far.
ImportResult failure(int line, std::string reason) {
  ImportResult result;
  result.error = DrawsFileError{line, std::move(reason)};
  return result;
}

std::optional<std::string> drawReason(const PublishedRow& row) {
  std::array<bool, kHighestNumber + 1> seen{};
  for (int n : row.numbers) {
    // The range test must come first, because `n` then indexes `seen`.
    if (n < 1 || n > kHighestNumber) return std::to_string(n) + " is not a number from 1 to 49";
    if (seen[static_cast<size_t>(n)]) return std::to_string(n) + " appears twice";
    seen[static_cast<size_t>(n)] = true;
  }
  return std::nullopt;
}

// Needs a row that drawReason has passed: its numbers are then 1..49 and survive the narrowing to
// a byte.
DrawRecord recordOf(const PublishedRow& row) {
  DrawRecord record;
  for (size_t j = 0; j < record.numbers.size(); ++j)
    record.numbers[j] = static_cast<std::uint8_t>(row.numbers[j]);
  return record;
}

// Works on a copy of the first six numbers, so the record keeps its own order and the bonus stays
// out of the comparison.
std::array<std::uint8_t, 6> sortedRegulars(const DrawRecord& r) {
  std::array<std::uint8_t, 6> regulars{};
  std::copy_n(r.numbers.begin(), regulars.size(), regulars.begin());
  std::sort(regulars.begin(), regulars.end());
  return regulars;
}

std::string regularsText(const DrawRecord& r) {
  std::string text;
  for (int j = 1; j <= 6; ++j) text += (j > 1 ? " " : "") + std::to_string(r.at(j));
  return text;
}

// Why the file's draw of a stored date is not the stored one.
std::string conflictReason(const std::string& date, const DrawRecord& stored,
                           const DrawRecord& file) {
  // Callers come here only after sameDraw has failed, so equal regular numbers mean that the bonus
  // alone differs.
  if (sortedRegulars(stored) == sortedRegulars(file))
    return date + " is stored with bonus " + std::to_string(stored.bonus()) +
           " but the file says " + std::to_string(file.bonus());
  return date + " is stored as " + regularsText(stored) + " (bonus " +
         std::to_string(stored.bonus()) + ") but the file says " + regularsText(file) + " (bonus " +
         std::to_string(file.bonus()) + ")";
}

}  // namespace

bool sameDraw(const DrawRecord& a, const DrawRecord& b) {
  return a.bonus() == b.bonus() && sortedRegulars(a) == sortedRegulars(b);
}

ScheduledIndex archiveIndexOfDate(const Date& date) {
  const std::string text = isoDate(date);
  const chrono::sys_days day = date.days();
  const chrono::sys_days epoch = ArchiveEpoch.days();
  if (day < epoch) return {-1, text + " is before the game's first draw on 1982-06-12"};
  const long days = (day - epoch).count();
  const long week = days / 7;
  // Dates before the epoch have already returned, so the remainder cannot be negative.
  const long dayOfWeek = days % 7;  // 0 = Saturday, 4 = Wednesday
  if (dayOfWeek != 0 && dayOfWeek != 4) {
    return {-1, text + " is a " + DayNames[static_cast<size_t>(date.weekday())] +
                    ", and the game draws on Wednesdays and Saturdays only"};
  }
  long index = 0;
  // Up to week 169 there is one draw a week, so a Saturday's index is its week number.
  if (week < kWeeklyDraws && dayOfWeek == 0) {
    index = week;
  } else if (week >= kFirstWednesdayWeek + (dayOfWeek == 0 ? 1 : 0)) {
    // Two draws a week from here on, less the 169 weeks that had only one. Wednesday of week 169
    // gives 338 + 1 - 169 = 170, right after that week's Saturday at 169; Saturday of week 170
    // gives 340 - 169 = 171.
    index = 2 * week + (dayOfWeek == 4 ? 1 : 0) - kFirstWednesdayWeek;
  } else {
    return {-1, text + " is a Wednesday before 1985-09-11, when the game drew on Saturdays only"};
  }
  return {static_cast<int>(index), {}};
}

ImportResult mergePublishedResults(const std::vector<DrawRecord>& stored,
                                   const std::vector<PublishedRow>& rows,
                                   const Date& today) {
  // Each row on its own, in file order.
  std::vector<PlacedRow> placed;
  placed.reserve(rows.size());
  for (const PublishedRow& row : rows) {
    if (row.date > today)
      return failure(row.line, isoDate(row.date) + " is after today, " + isoDate(today) +
                                   ": no draw of that day has been held");
    const ScheduledIndex scheduled = archiveIndexOfDate(row.date);
    if (scheduled.index < 0) return failure(row.line, scheduled.reason);
    if (auto reason = drawReason(row)) return failure(row.line, isoDate(row.date) + ": " + *reason);
    placed.push_back({scheduled.index, &row, recordOf(row)});
  }
  // Stable, so rows of one date stay in their given order and the message about a second draw
  // names the earlier row as the first.
  std::stable_sort(placed.begin(), placed.end(),
                   [](const PlacedRow& a, const PlacedRow& b) { return a.index < b.index; });

  // Then the rows against each other and against the stored draws, oldest first.
  ImportResult result;
  result.archive = stored;
  const PlacedRow* previous = nullptr;
  for (const PlacedRow& p : placed) {
    const std::string date = isoDate(p.row->date);
    if (previous && previous->index == p.index) {
      if (!sameDraw(previous->record, p.record))
        return failure(p.row->line, "a second, different draw for " + date +
                                        " (the first is on line " +
                                        std::to_string(previous->row->line) + ")");
      // A repeat adds nothing, and `previous` stays on the first row of that date for further
      // repeats to be compared with.
      continue;
    }
    // The archive has no gaps, so its size is the index of the next draw due; it grows with each
    // draw appended below.
    const int expected = static_cast<int>(result.archive.size());
    if (p.index < expected) {
      // This is always a draw from `stored`: rows are sorted and repeats are handled above, so no
      // row can land on one just appended.
      const DrawRecord& old = result.archive[static_cast<size_t>(p.index)];
      if (!sameDraw(old, p.record))
        return failure(p.row->line, conflictReason(date, old, p.record));
    } else if (p.index > expected) {
      const std::string missing = archiveDrawDate(expected);
      // Tells whether the gap follows a row just added or the stored draws. With 100 stored draws
      // and rows at 100 and 102, draw 101 is missing and the row at 100 is named.
      if (previous && previous->index >= static_cast<int>(stored.size()))
        return failure(p.row->line, date + " leaves a gap after " + isoDate(previous->row->date) +
                                        " (line " + std::to_string(previous->row->line) +
                                        "): the draw of " + missing + " is missing");
      return failure(p.row->line, date + " does not follow the last stored draw (" +
                                      archiveDrawDate(expected - 1) + "): the draw of " + missing +
                                      " is missing");
    } else if (expected >= kMaxArchiveCount) {
      return failure(p.row->line, date + " would be draw " + std::to_string(expected + 1) +
                                      ", more than the " + std::to_string(kMaxArchiveCount) +
                                      " draws the program can hold");
    } else {
      // Here the row's index equals the archive's size, so appending keeps each draw at its
      // schedule index.
      result.archive.push_back(p.record);
      ++result.addedCount;
    }
    previous = &p;
  }
  return result;
}

}  // namespace kv::core
