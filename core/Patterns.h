// The patterns grid's computation: the colour class of every mark of the past two years'
// draws, one column per RecentDraws record and one row per number.
#pragma once
#include <array>
#include <cstdint>

#include "core/DrawHistory.h"

namespace kv::core {

enum class MarkKind : std::uint8_t {
  Hidden,  // the bonus number while it is not counted: drawn in the background colour
  Tested,  // the tested number at a counted position
  Other,   // any other number at a counted position
};

struct PatternMark {
  std::uint8_t number = 0;  // the row
  MarkKind kind = MarkKind::Other;
};

// [record 1..208][position 1..7]; index 0 of both is unused.
using PatternGrid =
    std::array<std::array<PatternMark, kNumbersPerDraw + 1>, kRingSize + 1>;

PatternGrid patternGrid(const DrawHistory& history, int testedNumber, int countedPerDraw);

}  // namespace kv::core
