// Counting the drawings of every number over a period of RecentDraws.
#include "core/Frequency.h"

#include <algorithm>
#include <cmath>

namespace kv::core {

NumberCounts countRecentRange(const DrawHistory& history, int first, int last,
                              int countedPerDraw) {
  NumberCounts counts{};
  const auto recent = history.recentDraws();
  for (int i = first; i <= last; ++i) {
    const DrawRecord& draw = recent[static_cast<size_t>(i - 1)];
    for (int j = 1; j <= countedPerDraw; ++j) {
      const int number = draw.at(j);
      if (number >= 1 && number <= kHighestNumber) ++counts[static_cast<size_t>(number)];
    }
  }
  return counts;
}

NumberCounts countDrawings(const DrawHistory& history, int first, int countedPerDraw) {
  return countRecentRange(history, first, kRingSize, countedPerDraw);
}

CountScale countScale(const NumberCounts& counts) {
  CountScale s;
  for (int n = 1; n <= kHighestNumber; ++n) {
    s.largest = std::max(s.largest, counts[static_cast<size_t>(n)]);
    s.smallest = std::min(s.smallest, counts[static_cast<size_t>(n)]);
  }
  // Equal counts cannot come from whole draws; should they occur, the chart is drawn
  // as for a range of one count instead of dividing by zero.
  const int range = std::max(s.largest - s.smallest, 1);
  s.scale = std::max(static_cast<int>(std::trunc(331.0 / range)), 1);
  s.labelStep = static_cast<int>(std::trunc(16.0 / s.scale)) + 1;
  return s;
}

}  // namespace kv::core
