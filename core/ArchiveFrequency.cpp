// Counting the archive up to the end draw and scaling the frequency chart.
#include "core/ArchiveFrequency.h"

#include <limits>

namespace kv::core {

ArchiveCounts countArchiveDrawings(const DrawHistory& history, int selectedDraw,
                                   int countedPerDraw) {
  ArchiveCounts counts{};
  for (int k = 0; k <= selectedDraw && k < history.archiveCount(); ++k) {
    const DrawRecord& record = history.archive(k);
    for (int j = 1; j <= countedPerDraw; ++j) {
      const int n = record.at(j);
      if (n >= 1 && n <= kHighestNumber) ++counts[n];  // never index past the counters
    }
  }
  return counts;
}

ChartScale chartScale(const ArchiveCounts& counts) {
  ChartScale s;
  s.largest = 1;
  s.smallest = std::numeric_limits<int>::max();
  for (int n = 1; n <= kHighestNumber; ++n) {
    if (counts[n] > s.largest) s.largest = counts[n];
    if (counts[n] < s.smallest) s.smallest = counts[n];
  }
  const int range = s.largest > s.smallest ? s.largest - s.smallest : 1;
  s.scale = 331.0 / range;
  if (s.scale < 0.1) s.scale = 0.1;
  s.labelStep = static_cast<int>(16.0 / s.scale) + 1;
  return s;
}

}  // namespace kv::core
