// Counting conjunctions and scaling their chart, on small hand-made histories.
#include "core/Conjunction.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace kv::core {
namespace {

DrawRecord draw(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d,
                std::uint8_t e, std::uint8_t f, std::uint8_t bonus) {
  return DrawRecord{{a, b, c, d, e, f, bonus}};
}

// A built-in-sized archive whose last 208 records (RecentDraws 1..208) are `filler`
// except where `recent` says otherwise.
DrawHistory historyWithRecent(const std::map<int, DrawRecord>& recent, DrawRecord filler) {
  std::vector<DrawRecord> archive(kBuiltInArchiveCount, filler);
  for (const auto& [i, record] : recent)
    archive[static_cast<std::size_t>(kBuiltInArchiveCount - kRingSize + i - 1)] = record;
  return DrawHistory::fromArchive(std::move(archive));
}

// 10 is drawn as a regular number in records 1 and 150 and as the bonus in record 200.
DrawHistory tenHistory() {
  return historyWithRecent({{1, draw(10, 11, 12, 13, 14, 15, 20)},
                            {150, draw(21, 22, 10, 23, 24, 25, 11)},
                            {200, draw(30, 31, 32, 33, 34, 35, 10)}},
                           draw(40, 41, 42, 43, 44, 45, 46));
}

struct CountCase {
  const char* name;
  int firstRecord;
  int countedPerDraw;
  int drawn;
  int count11;  // regular in record 1, bonus in record 150
  int count20;  // bonus of record 1
  int count30;  // drawn with 10 only when 10 is the bonus
};

class CountConjunctions : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountConjunctions, CountsEveryDrawHoldingTheTestedNumberOnce) {
  const CountCase& c = GetParam();
  const Conjunctions r = countConjunctions(tenHistory(), c.firstRecord, c.countedPerDraw, 10);
  EXPECT_EQ(r.drawnCount, c.drawn);
  EXPECT_EQ(r.counts[11], c.count11);
  EXPECT_EQ(r.counts[20], c.count20);
  EXPECT_EQ(r.counts[30], c.count30);
  EXPECT_EQ(r.counts[10], 0) << "the tested number's own counter is cleared";
  EXPECT_EQ(r.counts[40], 0) << "draws without the tested number add nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Periods, CountConjunctions,
    ::testing::Values(CountCase{"twoYearsWithBonus", 1, 7, 3, 2, 1, 1},
                      CountCase{"twoYearsWithoutBonus", 1, 6, 2, 1, 0, 0},
                      CountCase{"pastYearSkipsRecordOne", 105, 7, 2, 1, 0, 1},
                      CountCase{"sixWeeksOnlyTheBonusDraw", 197, 7, 1, 0, 0, 1},
                      CountCase{"sixWeeksBonusExcluded", 197, 6, 0, 0, 0, 0},
                      CountCase{"startBeyondTheRecords", 209, 7, 0, 0, 0, 0}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(CountConjunctions, ExcludedBonusStillCountsTheRegularNumbersOfOtherDraws) {
  // Record 150 holds 10 as a regular number and 11 as its bonus: without the bonus, the
  // draw counts for 21..25 but 11 only from record 1.
  const Conjunctions r = countConjunctions(tenHistory(), 1, 6, 10);
  for (int n : {21, 22, 23, 24, 25}) EXPECT_EQ(r.counts[static_cast<std::size_t>(n)], 1) << n;
  EXPECT_EQ(r.counts[11], 1);
}

NumberCounts countsOf(int value) {
  NumberCounts c{};
  for (int n = 1; n <= kHighestNumber; ++n) c[static_cast<std::size_t>(n)] = value;
  return c;
}

struct ScaleCase {
  const char* name;
  NumberCounts counts;
  int tested;
  ConjunctionScale expected;
};

NumberCounts spread(int low, int high) {
  NumberCounts c = countsOf(low + 1);
  c[2] = low;
  c[3] = high;
  return c;
}

NumberCounts testedCounterIgnored() {
  NumberCounts c = spread(3, 9);
  c[7] = 0;  // the tested number: neither its 0 nor a large value may set the range
  return c;
}

class ConjunctionScaleCases : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ConjunctionScaleCases, RangeScaleAndLabelStep) {
  const ScaleCase& c = GetParam();
  const ConjunctionScale s = conjunctionScale(c.counts, c.tested);
  EXPECT_EQ(s.smallest, c.expected.smallest);
  EXPECT_EQ(s.largest, c.expected.largest);
  EXPECT_EQ(s.scale, c.expected.scale);
  EXPECT_EQ(s.labelStep, c.expected.labelStep);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, ConjunctionScaleCases,
    ::testing::Values(
        // Never drawn: the largest count stays 1 over a smallest of 0.
        ScaleCase{"neverDrawn", countsOf(0), 1, {0, 1, 317, 1}},
        ScaleCase{"rangeTen", spread(2, 12), 1, {2, 12, 31, 1}},
        ScaleCase{"rangeForty", spread(0, 40), 1, {0, 40, 7, 3}},
        ScaleCase{"testedCounterIgnored", testedCounterIgnored(), 7, {3, 9, 52, 1}},
        // All 48 others drawn equally often: no division by a zero range; the foot of the
        // axis goes one below so every bar stands at its count.
        ScaleCase{"zeroRange", countsOf(5), 1, {4, 5, 317, 1}},
        ScaleCase{"zeroRangeOfOnes", countsOf(1), 1, {0, 1, 317, 1}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(CountConjunctions, ZeroRangeHistoryGivesAUsableScale) {
  // Every number is drawn together with 49 exactly twice: two draws for each group of six.
  std::map<int, DrawRecord> recent;
  for (int k = 0; k < 16; ++k) {
    const auto b = static_cast<std::uint8_t>(6 * (k % 8) + 1);
    recent[k + 1] = draw(b, static_cast<std::uint8_t>(b + 1), static_cast<std::uint8_t>(b + 2),
                         static_cast<std::uint8_t>(b + 3), static_cast<std::uint8_t>(b + 4),
                         49, static_cast<std::uint8_t>(b + 5));
  }
  const DrawHistory h = historyWithRecent(recent, draw(1, 2, 3, 4, 5, 6, 7));
  const Conjunctions r = countConjunctions(h, 1, 7, 49);
  EXPECT_EQ(r.drawnCount, 16);
  for (int n = 1; n <= 48; ++n) ASSERT_EQ(r.counts[static_cast<std::size_t>(n)], 2) << n;
  const ConjunctionScale s = conjunctionScale(r.counts, 49);
  EXPECT_EQ(s.smallest, 1);
  EXPECT_EQ(s.largest, 2);
  EXPECT_EQ(s.scale, 317);
}

}  // namespace
}  // namespace kv::core
