// Counting the skips of the tested number over the archive.
#include "core/Skips.h"

#include <algorithm>

namespace kv::core {

SkipTable countSkips(const DrawHistory& history, int testedNumber, int countedPerDraw,
                     int periodLength) {
  SkipTable table{};
  const int records = history.archiveCount();
  const auto add = [&table](int skip) { ++table[static_cast<size_t>(std::min(skip, 99))]; };
  int lastDrawing = 0;  // 1-based record of the latest drawing, 0 before the first
  for (int k = 1; k <= records; ++k) {
    if (!history.archive(k - 1).holds(testedNumber, countedPerDraw)) continue;
    const int skip = k - 1 - lastDrawing;
    lastDrawing = k;
    if (k > records - periodLength) add(skip);
  }
  if (lastDrawing < records) add(records - lastDrawing);
  return table;
}

}  // namespace kv::core
