// Counting the archive up to an end draw, and the frequency chart's scale.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "core/ArchiveFrequency.h"

namespace kv::core {
namespace {

// Seven consecutive numbers from `first` on.
DrawRecord consecutive(int first) {
  DrawRecord r;
  for (int j = 1; j <= 7; ++j) r.at(j) = static_cast<std::uint8_t>(first + j - 1);
  return r;
}

TEST(CountArchiveDrawings, FirstDrawAloneCountsItsSevenNumbers) {
  const DrawHistory history = DrawHistory::builtIn();
  for (int counted : {7, 6}) {
    const ArchiveCounts counts = countArchiveDrawings(history, 0, counted);
    for (int n = 1; n <= kHighestNumber; ++n) {
      const bool regular = n == 3 || n == 11 || n == 12 || n == 14 || n == 41 || n == 43;
      const bool bonus = n == 13 && counted == 7;
      EXPECT_EQ(counts[n], regular || bonus ? 1 : 0) << "number " << n << ", counted " << counted;
    }
  }
}

TEST(CountArchiveDrawings, LastDrawCountsTheWholeArchive) {
  const DrawHistory history = DrawHistory::builtIn();
  for (int counted : {7, 6}) {
    const ArchiveCounts counts = countArchiveDrawings(history, 1344, counted);
    EXPECT_EQ(std::accumulate(counts.begin() + 1, counts.end(), 0), 1345 * counted);
    // The stored archive never gives 49 equal counts: 65 and 74 are its ranges.
    const ChartScale scale = chartScale(counts);
    EXPECT_EQ(scale.largest - scale.smallest, counted == 6 ? 65 : 74);
  }
}

TEST(ChartScale, FirstDrawGivesFullHeightAndLabelEveryValue) {
  const ChartScale s = chartScale(countArchiveDrawings(DrawHistory::builtIn(), 0, 7));
  EXPECT_EQ(s.largest, 1);
  EXPECT_EQ(s.smallest, 0);
  EXPECT_DOUBLE_EQ(s.scale, 331.0);
  EXPECT_EQ(s.labelStep, 1);
}

TEST(ChartScale, ScaleIsFractionalAndLabelStepFollowsIt) {
  ArchiveCounts counts{};
  counts.fill(10);
  counts[7] = 10 + 40;  // range 40: 8.275 px per count, a label every 2nd value
  const ChartScale s = chartScale(counts);
  EXPECT_DOUBLE_EQ(s.scale, 331.0 / 40);
  EXPECT_EQ(s.labelStep, 2);
  EXPECT_EQ(s.smallest, 10);
}

TEST(ChartScale, NeverBelowATenthOfAPixel) {
  // Numbers 1..7 in every record of a long archive: a range of 3400 counts.
  const DrawHistory history =
      DrawHistory::fromArchive(std::vector<DrawRecord>(3400, consecutive(1)));
  const ChartScale s = chartScale(countArchiveDrawings(history, 3399, 7));
  EXPECT_EQ(s.largest, 3400);
  EXPECT_DOUBLE_EQ(s.scale, 0.1);
  EXPECT_EQ(s.labelStep, 161);
}

TEST(ChartScale, EqualCountsDoNotDivideByZero) {
  // Seven draws covering 1..49 once each: every count is 1.
  std::vector<DrawRecord> archive;
  for (int round = 0; round < 200; ++round)
    for (int first = 1; first <= 43; first += 7) archive.push_back(consecutive(first));
  const ChartScale s = chartScale(countArchiveDrawings(DrawHistory::fromArchive(archive), 6, 7));
  EXPECT_EQ(s.largest, 1);
  EXPECT_EQ(s.smallest, 1);
  EXPECT_DOUBLE_EQ(s.scale, 331.0);
  EXPECT_EQ(s.labelStep, 1);
}

}  // namespace
}  // namespace kv::core
