// The skipping habit table's computation: how many draws the tested number skipped
// between successive drawings over the whole archive, for the skips ending in a period.
#pragma once
#include <array>

#include "core/DrawHistory.h"

namespace kv::core {

inline constexpr int kSkipCells = 100;  // cell s counts skips of s draws; cell 99 of 99 or more
using SkipTable = std::array<int, kSkipCells>;

// A skip enters the table when the drawing that ends it lies in the last periodLength
// records (periodDraws of the chosen TimePeriod); the open skip running up to the present
// always enters.
SkipTable countSkips(const DrawHistory& history, int testedNumber, int countedPerDraw,
                     int periodLength);

}  // namespace kv::core
