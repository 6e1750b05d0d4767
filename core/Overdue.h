// The 'OVERDUE' rating of every number: its frequencies in five consecutive stretches of
// RecentDraws, the recent ones weighed more, against the expected frequency.
#pragma once
#include <array>
#include <cstddef>

#include "core/DrawHistory.h"

namespace kv::core {

struct OverdueRatings {
  // Indexed by number 1..49 (index 0 unused); low = 'HOT', high = 'COLD'. After the
  // shift every value lies between lowest and highest.
  std::array<double, kHighestNumber + 1> values{};
  double lowest = 0;
  double highest = 0;
};

OverdueRatings overdueRatings(const DrawHistory& history, int countedPerDraw);

// Pixels per unit of value for a chart 331 pixels high; at least 1, and 1 as well when
// all values are equal.
int overdueScale(const OverdueRatings& ratings);

// The height in pixels of a value's bar: value x scale truncated to a multiple of 4.
int overdueBarHeight(double value, int scale);
// The rating 0..10 a bar of that height reads on the chart's axis, 33 pixels a point.
double overdueRatingOfBar(int height);

}  // namespace kv::core
