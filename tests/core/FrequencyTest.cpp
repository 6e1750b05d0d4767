// Counting the drawings of a period, and the scale of the bar chart of the counts.
#include "core/Frequency.h"

#include <gtest/gtest.h>

#include <numeric>

#include "core/TimePeriod.h"
#include "tests/core/HandMadeHistory.h"

namespace kv::core {
namespace {

using fixtures::draw;
using fixtures::historyWithRecent;

int total(const NumberCounts& c) { return std::accumulate(c.begin() + 1, c.end(), 0); }

TEST(CountDrawings, CountsEveryPositionOfTheWholePeriod) {
  const DrawHistory h = DrawHistory::builtIn();
  struct Case {
    int timePeriod, countedPerDraw;
  };
  for (const Case c : {Case{1, 7}, Case{2, 6}, Case{3, 7}, Case{4, 6}, Case{5, 7}}) {
    SCOPED_TRACE(c.timePeriod);
    const auto counts = countDrawings(h, PeriodStart[static_cast<size_t>(c.timePeriod)], c.countedPerDraw);
    EXPECT_EQ(total(counts), PeriodLength[static_cast<size_t>(c.timePeriod)] * c.countedPerDraw);
  }
}

TEST(CountDrawings, BuiltInCountsOfThePastTwoYearsAndSixWeeks) {
  const DrawHistory h = DrawHistory::builtIn();
  const auto twoYears = countDrawings(h, 1, 7);
  EXPECT_EQ(twoYears[30], 45);
  EXPECT_EQ(twoYears[11], 18);
  EXPECT_EQ(twoYears[1], 36);
  // Record 156 holds its numbers out of order (27 before 31); it counts all the same.
  EXPECT_EQ(twoYears[27], 39);
  EXPECT_EQ(countDrawings(h, 1, 6)[30], 40);

  const auto sixWeeks = countDrawings(h, 197, 7);
  EXPECT_EQ(sixWeeks[4], 5);
  EXPECT_EQ(sixWeeks[15], 0);
  EXPECT_EQ(countDrawings(h, 197, 6)[18], 0);  // drawn twice, both times as the bonus
  EXPECT_EQ(sixWeeks[18], 2);
}

TEST(CountDrawings, BonusCountsOnlyWithSevenPositions) {
  // 40 is the bonus of the latest draw and drawn nowhere else.
  const DrawHistory h = historyWithRecent([](int i) {
    return i == 208 ? draw({1, 2, 3, 4, 5, 6, 40}) : draw({1, 2, 3, 4, 5, 6, 7});
  });
  EXPECT_EQ(countDrawings(h, 197, 7)[40], 1);
  EXPECT_EQ(countDrawings(h, 197, 6)[40], 0);
  EXPECT_EQ(countDrawings(h, 197, 6)[7], 0);
}

TEST(CountDrawings, OnlyRecordsFromTheFirstOfThePeriod) {
  // 40 is drawn in record 196 only, the last draw before the six weeks.
  const DrawHistory h = historyWithRecent([](int i) {
    return i == 196 ? draw({40, 2, 3, 4, 5, 6, 7}) : draw({1, 2, 3, 4, 5, 6, 7});
  });
  EXPECT_EQ(countDrawings(h, 183, 7)[40], 1);
  EXPECT_EQ(countDrawings(h, 197, 7)[40], 0);
  EXPECT_EQ(countDrawings(h, 197, 7)[1], 12);
  EXPECT_EQ(total(countDrawings(h, PeriodStart[6], 7)), 0);  // since day one: nothing here
}

TEST(CountScale, ScaleAndLabelStepFromTheRange) {
  struct Case {
    int smallest, largest, scale, labelStep;
  };
  const Case cases[] = {
      {20, 40, 16, 2},   // 331 / 20 = 16.55
      {20, 39, 17, 1},   // 331 / 19 = 17.42
      {0, 60, 5, 4},     // 331 / 60 = 5.52
      {18, 45, 12, 2},   // the past two years of the built-in history
      {0, 400, 1, 17},   // a range beyond 331 pixels still gets one pixel per count
      {0, 1, 331, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.smallest) + ".." + std::to_string(c.largest));
    NumberCounts counts{};
    counts.fill((c.smallest + c.largest) / 2);
    counts[7] = c.smallest;
    counts[49] = c.largest;
    const CountScale s = countScale(counts);
    EXPECT_EQ(s.smallest, c.smallest);
    EXPECT_EQ(s.largest, c.largest);
    EXPECT_EQ(s.scale, c.scale);
    EXPECT_EQ(s.labelStep, c.labelStep);
  }
}

TEST(CountScale, NothingCountedNeitherDividesByZeroNorDropsBelowOnePixel) {
  NumberCounts none{};
  const CountScale s = countScale(none);
  EXPECT_EQ(s.largest, 1);  // the largest count starts at 1
  EXPECT_EQ(s.smallest, 0);
  EXPECT_EQ(s.scale, 331);

  NumberCounts equal{};
  equal.fill(5);
  EXPECT_EQ(countScale(equal).scale, 331);
}

}  // namespace
}  // namespace kv::core
