// Counting the skips of the tested number between its drawings, per period.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/Skips.h"

namespace kv::core {
namespace {

constexpr int kTested = 1;
constexpr int A = kBuiltInArchiveCount;

// A built-in-sized archive in which the tested number is drawn only in the given
// records (1-based), as a regular number or as the bonus.
DrawHistory historyDrawing(const std::vector<int>& regularAt,
                           const std::vector<int>& bonusAt = {}) {
  std::vector<DrawRecord> archive(A, DrawRecord{{10, 11, 12, 13, 14, 15, 16}});
  for (int k : regularAt)
    archive[static_cast<size_t>(k - 1)] = DrawRecord{{kTested, 11, 12, 13, 14, 15, 16}};
  for (int k : bonusAt)
    archive[static_cast<size_t>(k - 1)] = DrawRecord{{10, 11, 12, 13, 14, 15, kTested}};
  return DrawHistory::fromArchive(std::move(archive));
}

// The non-zero cells of a table.
std::map<int, int> cells(const SkipTable& table) {
  std::map<int, int> out;
  for (int s = 0; s < kSkipCells; ++s)
    if (table[static_cast<size_t>(s)] != 0) out[s] = table[static_cast<size_t>(s)];
  return out;
}

struct SkipCase {
  const char* name;
  std::vector<int> regularAt;
  std::vector<int> bonusAt;
  int countedPerDraw;
  int periodLength;
  std::map<int, int> expected;  // skip cell -> count
};

class CountSkips : public ::testing::TestWithParam<SkipCase> {};

TEST_P(CountSkips, FillsTheCellsOfTheSkipsEndingInThePeriod) {
  const SkipCase& c = GetParam();
  const SkipTable table =
      countSkips(historyDrawing(c.regularAt, c.bonusAt), kTested, c.countedPerDraw, c.periodLength);
  EXPECT_EQ(cells(table), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CountSkips,
    ::testing::Values(
        // Consecutive drawings skip no draw.
        SkipCase{"consecutive", {1340, 1341, 1345}, {}, 7, A, {{99, 1}, {0, 1}, {3, 1}}},
        // The first skip counts the draws before the first drawing.
        SkipCase{"firstDrawnInRecord5", {5, 1345}, {}, 7, A, {{4, 1}, {99, 1}}},
        SkipCase{"firstDrawnInRecord1", {1, 1345}, {}, 7, A, {{0, 1}, {99, 1}}},
        // Drawn in the final record: no open skip; else the open skip is always counted.
        SkipCase{"drawnInFinalRecord", {1340, 1345}, {}, 7, 12, {{99, 1}, {4, 1}}},
        SkipCase{"openSkip", {1340, 1344}, {}, 7, 12, {{99, 1}, {3, 1}, {1, 1}}},
        SkipCase{"openSkipLongerThanPeriod", {1300}, {}, 7, 12, {{45, 1}}},
        SkipCase{"skipEndingBeforePeriodLeftOut", {1200, 1250}, {}, 7, 52, {{95, 1}}},
        SkipCase{"skipEndingInPeriodCounted", {1200, 1250}, {}, 7, 104, {{49, 1}, {95, 1}}},
        // Never drawn: one skip of the whole archive, in the last cell, in every period.
        SkipCase{"neverDrawnSinceDayOne", {}, {}, 7, A, {{99, 1}}},
        SkipCase{"neverDrawnSixWeeks", {}, {}, 7, 12, {{99, 1}}},
        // The bonus counts only with seven counted positions.
        SkipCase{"bonusIncluded", {1330, 1340}, {1335}, 7, A, {{99, 1}, {4, 2}, {5, 1}}},
        SkipCase{
            "bonusExcludedJoinsTwoSkips", {1330, 1340}, {1335}, 6, A, {{99, 1}, {9, 1}, {5, 1}}},
        // Skips of 98 and 99 draws: the last cell holds 99 and more.
        SkipCase{"longSkips", {1000, 1099, 1199, 1345}, {}, 7, A, {{98, 1}, {99, 3}}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(CountSkips, SixWeeksHoldAtMostTwelveSkipsPlusTheOpenOne) {
  std::vector<int> everyRecord;
  for (int k = 1; k <= A; ++k) everyRecord.push_back(k);
  EXPECT_EQ(cells(countSkips(historyDrawing(everyRecord), kTested, 7, 12)),
            (std::map<int, int>{{0, 12}}));
  EXPECT_EQ(cells(countSkips(historyDrawing(everyRecord), kTested, 7, A)),
            (std::map<int, int>{{0, A}}));
  everyRecord.pop_back();  // not drawn in the final record: 11 skips of 0 and the open one
  EXPECT_EQ(cells(countSkips(historyDrawing(everyRecord), kTested, 7, 12)),
            (std::map<int, int>{{0, 11}, {1, 1}}));
}

TEST(CountSkips, BuiltInArchiveHasOneSkipPerDrawingPlusTheOpenOne) {
  const DrawHistory history = DrawHistory::builtIn();
  for (int counted : {7, 6}) {
    for (int n = 1; n <= kHighestNumber; ++n) {
      int drawings = 0;
      for (int k = 0; k < A; ++k) drawings += history.archive(k).holds(n, counted) ? 1 : 0;
      const bool open = !history.archive(A - 1).holds(n, counted);
      const SkipTable all = countSkips(history, n, counted, A);
      int total = 0;
      for (int s : all) total += s;
      EXPECT_EQ(total, drawings + (open ? 1 : 0)) << "number " << n;
      // A shorter period only leaves skips out.
      const SkipTable weeks = countSkips(history, n, counted, 12);
      for (int s = 0; s < kSkipCells; ++s)
        EXPECT_LE(weeks[static_cast<size_t>(s)], all[static_cast<size_t>(s)]);
    }
  }
}

}  // namespace
}  // namespace kv::core
