// Overdue ratings: each stretch p = 1..5 of RecentDraws lowers a number's value by
// p x (its count / the stretch's divisor - the expected frequency).
#include "core/Overdue.h"

#include <cmath>

#include "core/Frequency.h"
#include "core/TimePeriod.h"

namespace kv::core {

namespace {
constexpr double kOneIn49 = 0.0204081632653;
// Keeps the truncation to an integer defined for a vanishing spread.
constexpr double kLargestScale = 1e6;
constexpr int kPixelsPerRatingPoint = 33;
}  // namespace

OverdueRatings overdueRatings(const DrawHistory& history, int countedPerDraw) {
  OverdueRatings r;
  // Expected appearances of one number per draw: about 0.122 when six numbers count (6/49) and
  // about 0.143 when seven do.
  const double expected = countedPerDraw * kOneIn49;
  for (int p = 1; p <= 5; ++p) {
    // Each range ends one short of the next stretch's start, so no draw is counted in two
    // stretches. At p = 5 this reads PeriodStart[6], so that table needs an entry past the last
    // stretch.
    const NumberCounts counts =
        countRecentRange(history, PeriodStart[static_cast<size_t>(p)],
                         PeriodStart[static_cast<size_t>(p + 1)] - 1, countedPerDraw);
    const double divisor = HalfPeriodLength[static_cast<size_t>(p)];
    for (int n = 1; n <= kHighestNumber; ++n)
      r.values[static_cast<size_t>(n)] -= p * (counts[static_cast<size_t>(n)] / divisor - expected);
  }

  r.lowest = 0;
  r.highest = -200;
  for (int n = 1; n <= kHighestNumber; ++n) {
    const double v = r.values[static_cast<size_t>(n)];
    if (v < r.lowest) r.lowest = v;
    if (v > r.highest) r.highest = v;
  }
  // Shifting all values and both bounds by the same amount keeps the spread: -1.5 to 2.0 becomes 0
  // to 3.5. Because lowest began at 0, values that are all positive stay unshifted.
  if (r.lowest < 0) {
    r.highest -= r.lowest;
    for (int n = 1; n <= kHighestNumber; ++n) r.values[static_cast<size_t>(n)] -= r.lowest;
    r.lowest = 0;
  }
  return r;
}

int overdueScale(const OverdueRatings& ratings) {
  const double spread = ratings.highest - ratings.lowest;
  // Written as a negation so that a NaN spread also ends here instead of reaching the division.
  if (!(spread > 0)) return 1;
  const double scale = std::trunc(331.0 / spread);
  if (scale < 1) return 1;
  return scale > kLargestScale ? static_cast<int>(kLargestScale) : static_cast<int>(scale);
}

int overdueBarHeight(double value, int scale) {
  // Truncating a quarter of the height and then multiplying by 4 gives the step: value 1.3 at
  // scale 94 is 30.55 quarters, so 30, so 120 pixels.
  return 4 * static_cast<int>(std::trunc(value * (scale * 0.25)));
}

double overdueRatingOfBar(int height) {
  return static_cast<double>(height) / kPixelsPerRatingPoint;
}

}  // namespace kv::core
