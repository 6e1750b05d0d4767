// The published results this version of the program carries beyond the built-in history,
// and bringing a stored archive up to date with them. The carried draws are used only when
// the user asks for them; the built-in history stays what it is.
#pragma once
#include <vector>

#include "core/DrawRecord.h"

namespace kv::core {

// The carried draws, oldest first: the first is archive index kBuiltInArchiveCount
// (Saturday December 14, 1996), the last Wednesday November 4, 2026.
const std::vector<DrawRecord>& carriedDraws();
// The archive size once every carried draw is stored.
int carriedArchiveEnd();

struct UpToDate {
  std::vector<DrawRecord> archive;  // the stored draws, then the added ones; empty unless added
  int addedCount = 0;               // carried draws after the last stored one
  // Archive index of the first stored draw that differs from the carried draw of its date
  // (the same numbers in any order count as the same draw); -1 when none does. Nothing is
  // added then.
  int conflictIndex = -1;
};

// Every carried draw that comes after the last stored one, appended to `stored` (an archive
// of at least kBuiltInArchiveCount draws, as every history holds), once each stored draw of
// a carried date has been found equal to the carried one.
UpToDate bringUpToDate(const std::vector<DrawRecord>& stored);

}  // namespace kv::core
