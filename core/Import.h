// Bringing the archive up to date from published results: the stored draws and the rows of
// a results file give the longer archive, or the one reason (with its line) why not.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/DrawRecord.h"
#include "core/DrawsFile.h"
#include "core/PublishedResults.h"

namespace kv::core {

struct ImportResult {
  std::vector<DrawRecord> archive;      // the stored draws, then the new ones; empty on error
  int addedCount = 0;                   // draws after the last stored one
  std::optional<DrawsFileError> error;  // names the file's line and what is wrong there
};

// The archive index a date has on the game's schedule (Saturdays from June 12, 1982, then
// Wednesdays and Saturdays from September 11, 1985), or the reason it is not a draw day.
struct ScheduledIndex {
  int index = -1;
  std::string reason;  // set when index is -1
};
ScheduledIndex archiveIndexOfDate(const Date& date);

// The same draw: equal bonus numbers and the same six regular numbers in any order (a
// stored draw need not be in ascending order).
bool sameDraw(const DrawRecord& a, const DrawRecord& b);

// Rows may come in any order. Every row must hold a valid draw on the schedule; a row of a
// date already stored must hold the stored draw (compared as the set of regular numbers
// and the bonus, since a stored draw need not be in ascending order); the rows after the
// last stored draw must continue it without a gap and keep the archive within
// kMaxArchiveCount draws. Two rows of one date must hold the same draw. New draws are
// stored with the regular numbers in the file's order and the bonus last. A row dated
// after `today` holds no draw that has been held, and is refused.
ImportResult mergePublishedResults(const std::vector<DrawRecord>& stored,
                                   const std::vector<PublishedRow>& rows,
                                   const Date& today);

}  // namespace kv::core
