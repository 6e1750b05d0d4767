// The patterns grid: every position of every RecentDraws record is a mark in its
// number's row, classed by whether it counts and whether it is the tested number.
#include "core/Patterns.h"

namespace kv::core {

PatternGrid patternGrid(const DrawHistory& history, int testedNumber, int countedPerDraw) {
  PatternGrid grid{};
  const auto recent = history.recentDraws();
  for (int i = 1; i <= kRingSize; ++i) {
    const DrawRecord& draw = recent[static_cast<size_t>(i - 1)];
    for (int j = 1; j <= kNumbersPerDraw; ++j) {
      PatternMark& mark = grid[static_cast<size_t>(i)][static_cast<size_t>(j)];
      mark.number = draw.at(j);
      if (j > countedPerDraw)
        mark.kind = MarkKind::Hidden;
      else if (mark.number == testedNumber)
        mark.kind = MarkKind::Tested;
      else
        mark.kind = MarkKind::Other;
    }
  }
  return grid;
}

}  // namespace kv::core
