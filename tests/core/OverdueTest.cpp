// Overdue ratings: the weights and exact divisors of the five stretches, the shift that
// makes the hottest number 0, and the scale of the chart.
#include "core/Overdue.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/core/HandMadeHistory.h"

namespace kv::core {
namespace {

using fixtures::draw;
using fixtures::historyWithRecent;

// 1..7 are drawn in every record; 40..44 once each, in stretches 1..5, in place of 1;
// 45 once as the bonus in stretch 5; 49 never.
DrawHistory oneDrawingPerStretch() {
  return historyWithRecent([](int i) {
    switch (i) {
      case 50: return draw({40, 2, 3, 4, 5, 6, 7});
      case 120: return draw({41, 2, 3, 4, 5, 6, 7});
      case 170: return draw({42, 2, 3, 4, 5, 6, 7});
      case 190: return draw({43, 2, 3, 4, 5, 6, 7});
      case 200: return draw({44, 2, 3, 4, 5, 6, 7});
      case 205: return draw({1, 2, 3, 4, 5, 6, 45});
      default: return draw({1, 2, 3, 4, 5, 6, 7});
    }
  });
}

TEST(OverdueRatings, ADrawingInStretchPLowersTheValueByPOverItsDivisor) {
  const OverdueRatings r = overdueRatings(oneDrawingPerStretch(), 7);
  const double never = r.values[49];
  struct Case {
    int number;
    double drop;
  };
  // Stretch 4 holds 14 draws but divides by 13; stretch 5 holds 12 and divides by 6.
  for (const Case c : {Case{40, 1.0 / 104}, Case{41, 2.0 / 52}, Case{42, 3.0 / 26},
                       Case{43, 4.0 / 13}, Case{44, 5.0 / 6}, Case{45, 5.0 / 6}}) {
    EXPECT_NEAR(never - r.values[static_cast<size_t>(c.number)], c.drop, 1e-12) << c.number;
  }
}

TEST(OverdueRatings, WithoutTheBonusItsDrawingDoesNotCount) {
  const OverdueRatings r = overdueRatings(oneDrawingPerStretch(), 6);
  EXPECT_DOUBLE_EQ(r.values[45], r.values[49]);
  EXPECT_DOUBLE_EQ(r.values[7], r.values[49]);  // 7 stood only as the bonus
  EXPECT_NEAR(r.values[49] - r.values[44], 5.0 / 6, 1e-12);
}

TEST(OverdueRatings, ShiftPutsTheHottestAtZeroAndTheNeverDrawnOnTop) {
  // The same draw every time: 1..7 are drawn in every record, all others never.
  const OverdueRatings r =
      overdueRatings(historyWithRecent([](int) { return draw({1, 2, 3, 4, 5, 6, 7}); }), 7);
  // A never-drawn number sits at 15 E before the shift and a number drawn every time at
  // 15 E - (1 + 2 + 3 + 4 * 14 / 13 + 5 * 12 / 6); the shift leaves the difference.
  const double spread = 1 + 2 + 3 + 4.0 * 14 / 13 + 10;
  EXPECT_DOUBLE_EQ(r.lowest, 0);
  EXPECT_NEAR(r.highest, spread, 1e-12);
  EXPECT_NEAR(r.values[1], 0, 1e-12);
  EXPECT_NEAR(r.values[7], 0, 1e-12);
  EXPECT_NEAR(r.values[8], spread, 1e-12);
  EXPECT_NEAR(r.values[49], spread, 1e-12);
}

TEST(OverdueRatings, BuiltInHistory) {
  const DrawHistory h = DrawHistory::builtIn();
  struct Case {
    int countedPerDraw;
    double highest;
    int coldest;
    int scale;
  };
  for (const Case c : {Case{7, 5.573717948717948, 28, 59}, Case{6, 5.237179487179487, 28, 63}}) {
    const OverdueRatings r = overdueRatings(h, c.countedPerDraw);
    EXPECT_NEAR(r.highest, c.highest, 1e-9);
    EXPECT_DOUBLE_EQ(r.values[21], 0);  // the hottest number of both settings
    EXPECT_DOUBLE_EQ(r.values[static_cast<size_t>(c.coldest)], r.highest);
    EXPECT_TRUE(std::all_of(r.values.begin() + 1, r.values.end(),
                            [&](double v) { return v >= 0 && v <= r.highest; }));
    EXPECT_EQ(overdueScale(r), c.scale);
  }
  EXPECT_NEAR(overdueRatings(h, 7).values[4], 0.926282, 1e-6);
}

TEST(OverdueScale, NeverBelowOneAndDefinedForAZeroSpread) {
  OverdueRatings r;
  EXPECT_EQ(overdueScale(r), 1);  // all values equal: nothing to spread
  r.highest = 1e-300;
  EXPECT_GE(overdueScale(r), 1);
  r.highest = 400;
  EXPECT_EQ(overdueScale(r), 1);
  r.highest = 5.5;
  EXPECT_EQ(overdueScale(r), 60);
}

TEST(OverdueBars, HeightsInStepsOfFourAndTheirRating) {
  struct Case {
    double value;
    int scale, height;
  };
  for (const Case c : {Case{0, 60, 0}, Case{0.06, 60, 0}, Case{0.07, 60, 4}, Case{5.5, 60, 328},
                       Case{2.142857, 154, 328}, Case{1.0, 1, 0}, Case{4.0, 1, 4}}) {
    EXPECT_EQ(overdueBarHeight(c.value, c.scale), c.height) << c.value << " x " << c.scale;
  }
  EXPECT_DOUBLE_EQ(overdueRatingOfBar(330), 10.0);
  EXPECT_DOUBLE_EQ(overdueRatingOfBar(0), 0.0);
  EXPECT_DOUBLE_EQ(overdueRatingOfBar(33), 1.0);
}

}  // namespace
}  // namespace kv::core
