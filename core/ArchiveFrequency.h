// The frequency chart's computation: how often each number was drawn from the first
// archive draw up to a chosen end draw, and the vertical scale of its bar chart.
#pragma once
#include <array>

#include "core/DrawHistory.h"

namespace kv::core {

// Counters indexed by the numbers 1..49 (index 0 unused). Wider than 16 bits so that a
// long archive cannot overflow them.
using ArchiveCounts = std::array<int, kHighestNumber + 1>;

// Counts positions 1..countedPerDraw of archive records 0..selectedDraw inclusive.
ArchiveCounts countArchiveDrawings(const DrawHistory& history, int selectedDraw,
                                   int countedPerDraw);

struct ChartScale {
  int largest = 1;
  int smallest = 0;
  double scale = 0.0;  // pixels per count unit, at least 0.1
  int labelStep = 1;   // every labelStep-th count value on the axis is labelled
};
// The range of the counts and the scale that stretches it over 331 pixels. Counts that are
// all equal are drawn as if their range were 1, instead of dividing by zero.
ChartScale chartScale(const ArchiveCounts& counts);

}  // namespace kv::core
