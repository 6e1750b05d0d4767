// Bringing a stored archive up to date with the carried draws: every overlap is compared
// before anything is added, so a history that disagrees with the published draws changes
// nothing.
#include "core/CarriedDraws.h"

#include <algorithm>

#include "core/DrawHistory.h"
#include "core/Import.h"

namespace kv::core {

int carriedArchiveEnd() { return kBuiltInArchiveCount + static_cast<int>(carriedDraws().size()); }

UpToDate bringUpToDate(const std::vector<DrawRecord>& stored) {
  const std::vector<DrawRecord>& carried = carriedDraws();
  const int storedCount = static_cast<int>(stored.size());
  const int overlapEnd = std::min(storedCount, carriedArchiveEnd());
  UpToDate result;
  for (int index = kBuiltInArchiveCount; index < overlapEnd; ++index) {
    if (sameDraw(stored[static_cast<size_t>(index)],
                 carried[static_cast<size_t>(index - kBuiltInArchiveCount)]))
      continue;
    result.conflictIndex = index;
    return result;
  }
  if (storedCount >= carriedArchiveEnd()) return result;
  result.archive = stored;
  const auto firstNew = carried.begin() + (storedCount - kBuiltInArchiveCount);
  result.archive.insert(result.archive.end(), firstNew, carried.end());
  result.addedCount = static_cast<int>(carried.end() - firstNew);
  return result;
}

}  // namespace kv::core
