// The trend line and the texts of the trend graph's heading.
#include <gtest/gtest.h>

#include <vector>

#include "core/Trend.h"

namespace kv::core {
namespace {

struct HeadingCase {
  int selectedDraw;
  const char* countText;
  const char* endDateText;
  int points;
};

class TrendHeading : public ::testing::TestWithParam<HeadingCase> {};

TEST_P(TrendHeading, CountAndEndDateFollowTheDrawsAvailable) {
  const HeadingCase& c = GetParam();
  EXPECT_EQ(trendCountText(kBuiltInArchiveCount, c.selectedDraw), c.countText);
  EXPECT_EQ(trendEndDateText(kBuiltInArchiveCount, c.selectedDraw), c.endDateText);
  const auto points = traceTrend(DrawHistory::builtIn(), c.selectedDraw, 1, 7);
  ASSERT_EQ(static_cast<int>(points.size()), c.points);
  EXPECT_EQ(points.front().x, 8);
  EXPECT_EQ(points.back().x, 7 + c.points);
}

INSTANTIATE_TEST_SUITE_P(
    BuiltInArchive, TrendHeading,
    ::testing::Values(HeadingCase{0, "600  Draws", "Saturday  October 21, 1989", 600},
                      HeadingCase{744, "600  Draws", "Saturday  December  7, 1996", 600},
                      HeadingCase{745, "600  Draws", "Wednesday  December 11, 1996", 600},
                      HeadingCase{1000, "345  Draws", "Wednesday  December 11, 1996", 345},
                      HeadingCase{1343, "2  Draws", "Wednesday  December 11, 1996", 2},
                      HeadingCase{1344, "1 Draw", "Wednesday  December 11, 1996", 1}));

TEST(TraceTrend, ArchiveGrowingBeyondTheBuiltInMovesTheLimits) {
  std::vector<DrawRecord> archive = builtInArchive();
  archive.resize(1400, archive.back());
  EXPECT_EQ(trendCountText(1400, 1344), "56  Draws");
  EXPECT_EQ(trendEndDraw(1400, 1344), 1399);
  EXPECT_EQ(traceTrend(DrawHistory::fromArchive(archive), 1344, 2, 7).size(), 56u);
}

struct LastDrawCase {
  int testedNumber;
  int countedPerDraw;
  int y;
};

class TrendOfLastDraw : public ::testing::TestWithParam<LastDrawCase> {};

// The last draw is 1 3 6 11 27 47, bonus 18: one segment from (7, 220).
TEST_P(TrendOfLastDraw, OneSegmentUpWhenDrawnDownOnePixelOtherwise) {
  const LastDrawCase& c = GetParam();
  const auto points = traceTrend(DrawHistory::builtIn(), 1344, c.testedNumber, c.countedPerDraw);
  ASSERT_EQ(points.size(), 1u);
  EXPECT_EQ(points[0], (TrendPoint{8, c.y}));
}

INSTANTIATE_TEST_SUITE_P(BuiltInArchive, TrendOfLastDraw,
                         ::testing::Values(LastDrawCase{2, 7, 221},     // not drawn
                                           LastDrawCase{1, 7, 214},     // 220 - 6
                                           LastDrawCase{1, 6, 212},     // 220 - 43/6, truncated
                                           LastDrawCase{18, 7, 214},    // the bonus counts
                                           LastDrawCase{18, 6, 221}));  // the bonus ignored

// A number drawn once in every seven draws, as often as chance predicts with the bonus
// counted: the line climbs six pixels and falls back to the zero line.
TEST(TraceTrend, DrawnAsOftenAsExpectedReturnsToTheZeroLine) {
  std::vector<DrawRecord> archive(1400, DrawRecord{{10, 11, 12, 13, 14, 15, 16}});
  for (size_t k = 6; k < archive.size(); k += 7)
    archive[k] = DrawRecord{{1, 11, 12, 13, 14, 15, 16}};
  const auto with7 = traceTrend(DrawHistory::fromArchive(archive), 0, 1, 7);
  ASSERT_EQ(with7.size(), 600u);
  const std::vector<int> firstWeek{221, 222, 223, 224, 225, 226, 220, 221};
  for (size_t i = 0; i < firstWeek.size(); ++i) EXPECT_EQ(with7[i].y, firstWeek[i]) << i;
  EXPECT_EQ(with7[593].y, 226);
  EXPECT_EQ(with7[594], (TrendPoint{602, 220}));  // 85 drawings in 595 draws
  // With six counted positions a drawing weighs 43/6 and the level is truncated.
  const auto with6 = traceTrend(DrawHistory::fromArchive(archive), 0, 1, 6);
  EXPECT_EQ(with6[6].y, 218);  // 226 - 7.1667
}

TEST(TraceTrend, BuiltInFirstDrawsStartBelowTheZeroLine) {
  // Number 1 is not among the first draw's 3 11 12 14 41 43, bonus 13.
  const DrawHistory history = DrawHistory::builtIn();
  const auto points = traceTrend(history, 0, 1, 7);
  EXPECT_EQ(points.front(), (TrendPoint{8, 221}));
  int drawings = 0;
  for (int k = 0; k < 600; ++k) drawings += history.archive(k).holds(1, 7) ? 1 : 0;
  EXPECT_EQ(points.back(), (TrendPoint{607, 220 + 600 - 7 * drawings}));
}

}  // namespace
}  // namespace kv::core
