// How many times each number was drawn over a stretch of RecentDraws, and the vertical
// scale of the bar chart that shows those counts.
#pragma once
#include <array>
#include <cstddef>

#include "core/DrawHistory.h"

namespace kv::core {

// Counters indexed by the numbers 1..49; index 0 is unused.
using NumberCounts = std::array<int, kHighestNumber + 1>;

// Counts positions 1..countedPerDraw of RecentDraws records first..last. Bytes outside
// 1..49 are not counted.
NumberCounts countRecentRange(const DrawHistory& history, int first, int last,
                              int countedPerDraw);
// The same for records first..208; nothing is counted when first lies past 208.
NumberCounts countDrawings(const DrawHistory& history, int first, int countedPerDraw);

struct CountScale {
  int largest = 1;       // never below 1
  int smallest = 32000;  // the smallest of the 49 counts
  int scale = 1;         // pixels per count unit, never below 1
  int labelStep = 1;     // every labelStep-th count value is labelled
};

// Chart height of 331 pixels spread over largest - smallest counts.
CountScale countScale(const NumberCounts& counts);

}  // namespace kv::core
