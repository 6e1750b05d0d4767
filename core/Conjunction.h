// The conjunction analysis: how many times every number was drawn together with the
// tested number in a period of RecentDraws, and how the chart of it is scaled.
#pragma once
#include <array>
#include <cstddef>

#include "core/DrawHistory.h"

namespace kv::core {

// Counters indexed by the numbers 1..49 (index 0 unused).
using NumberCounts = std::array<int, kHighestNumber + 1>;

struct Conjunctions {
  NumberCounts counts{};  // draws together with the tested number; the tested number's own is 0
  int drawnCount = 0;     // draws of the period holding the tested number
};

// Counts RecentDraws records `firstRecord`..208, positions 1..countedPerDraw.
Conjunctions countConjunctions(const DrawHistory& history, int firstRecord, int countedPerDraw,
                               int testedNumber);

struct ConjunctionScale {
  int smallest = 0;   // the count standing at the foot of the vertical axis
  int largest = 1;
  int scale = 1;      // pixels per count, never below 1
  int labelStep = 1;  // label every labelStep-th value
};

// The range of the other 48 numbers' counts and the chart scale derived from it.
ConjunctionScale conjunctionScale(const NumberCounts& counts, int testedNumber);

}  // namespace kv::core
