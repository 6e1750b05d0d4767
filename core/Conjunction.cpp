// Counting of conjunctions and the scale of their chart.
#include "core/Conjunction.h"

namespace kv::core {

Conjunctions countConjunctions(const DrawHistory& history, int firstRecord, int countedPerDraw,
                               int testedNumber) {
  Conjunctions result;
  const auto recent = history.recentDraws();
  for (int i = firstRecord; i <= kRingSize; ++i) {
    const DrawRecord& draw = recent[static_cast<size_t>(i - 1)];
    if (!draw.holds(testedNumber, countedPerDraw)) continue;
    for (int j = 1; j <= countedPerDraw; ++j) {
      const int n = draw.at(j);
      if (n >= 1 && n <= kHighestNumber) ++result.counts[static_cast<std::size_t>(n)];
    }
  }
  result.drawnCount = result.counts[static_cast<std::size_t>(testedNumber)];
  result.counts[static_cast<std::size_t>(testedNumber)] = 0;
  return result;
}

ConjunctionScale conjunctionScale(const NumberCounts& counts, int testedNumber) {
  ConjunctionScale s;
  s.largest = 1;
  s.smallest = 32000;
  for (int n = 1; n <= kHighestNumber; ++n) {
    if (n == testedNumber) continue;
    const int c = counts[static_cast<std::size_t>(n)];
    if (c > s.largest) s.largest = c;
    if (c < s.smallest) s.smallest = c;
  }
  // All 48 others drawn equally often: the foot of the axis goes one below their count,
  // so every bar stands at full height instead of dividing by a zero range.
  if (s.largest == s.smallest) s.smallest = s.largest - 1;
  s.scale = 317 / (s.largest - s.smallest);
  if (s.scale == 0) s.scale = 1;
  s.labelStep = 16 / s.scale + 1;
  return s;
}

}  // namespace kv::core
