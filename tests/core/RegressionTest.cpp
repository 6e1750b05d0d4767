// The hit series of the tested number and its least-squares trend per period, with the
// exact texts (widths included) in which the values are shown.
#include "core/Regression.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/core/HandMadeHistory.h"

namespace kv::core {
namespace {

using fixtures::draw;
using fixtures::historyWithRecent;

// Flags set for the given RecentDraws records.
HitFlags hitsAt(std::set<int> records) {
  HitFlags hits{};
  for (int i : records) hits[static_cast<size_t>(i)] = 1;
  return hits;
}

TEST(MarkHits, RegularNumbersAlwaysBonusOnlyWithSevenPositions) {
  // 40 is a regular number of record 10 and the bonus of record 20.
  const DrawHistory h = historyWithRecent([](int i) {
    if (i == 10) return draw({1, 2, 3, 4, 40, 5, 6});
    if (i == 20) return draw({1, 2, 3, 4, 5, 6, 40});
    return draw({1, 2, 3, 4, 5, 6, 7});
  });
  EXPECT_EQ(markHits(h, 40, 7), hitsAt({10, 20}));
  EXPECT_EQ(markHits(h, 40, 6), hitsAt({10}));
}

struct TextCase {
  const char* what;
  std::set<int> hits;  // RecentDraws records
  int period;
  const char* factor;
  const char* correlation;
  const char* determination;
  const char* frequency;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.what; }

class PeriodTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(PeriodTexts, ValuesWithTheirWidths) {
  const TextCase& c = GetParam();
  const PeriodRegression r = regressPeriod(hitsAt(c.hits), c.period, 7);
  EXPECT_EQ(r.factorText, c.factor);
  EXPECT_EQ(r.correlationText, c.correlation);
  EXPECT_EQ(r.determinationText, c.determination);
  EXPECT_EQ(r.frequencyText, c.frequency);
}

INSTANTIATE_TEST_SUITE_P(
    SixWeeksAndLonger, PeriodTexts,
    ::testing::Values(
        TextCase{"never drawn", {}, 5, "   0.00", "  --.---", "{--.---%}", " 0.00%"},
        TextCase{"latest draw only", {208}, 5, "  38.46", "  0.4804", "{23.077%}", " 8.33%"},
        TextCase{"oldest draw only", {197}, 5, " -38.46", " -0.4804", "{23.077%}", " 8.33%"},
        TextCase{"t = 3, 7, 12", {199, 203, 208}, 5, "  17.48", "  0.1394", "{ 1.943%}", "25.00%"},
        // Symmetric hits: the sums come out a hair below zero, which shows as zero.
        TextCase{"t = 3, 10", {199, 206}, 5, "   0.00", "  0.0000", "{ 0.000%}", "16.67%"},
        TextCase{"every draw", {197, 198, 199, 200, 201, 202, 203, 204, 205, 206, 207, 208}, 5,
                 "   0.00", "  --.---", "{--.---%}", "100.00%"},
        // The two years number their draws 1..208, the six weeks 1..12 from record 197.
        TextCase{"latest of two years", {208}, 1, "   0.14", "  0.1198", "{ 1.435%}", " 0.48%"},
        TextCase{"record 197 in two years", {197}, 1, "   0.12", "  0.1071", "{ 1.147%}",
                 " 0.48%"},
        TextCase{"t = 15, 19, 24 of three months", {197, 201, 206}, 4, "  11.97", "  0.2809",
                 "{ 7.890%}", "11.54%"}));

TEST(RegressPeriod, LineOfTheWorkedSixWeekExample) {
  const PeriodRegression r = regressPeriod(hitsAt({199, 203, 208}), 5, 7);
  EXPECT_EQ(r.n, 12);
  EXPECT_EQ(r.first, 197);
  EXPECT_DOUBLE_EQ(r.meanX, 6.5);
  EXPECT_DOUBLE_EQ(r.meanY, 0.25);
  EXPECT_DOUBLE_EQ(r.sxx, 143.0);
  EXPECT_DOUBLE_EQ(r.sxy, 2.5);
  EXPECT_NEAR(r.intercept, 0.13636, 1e-5);
  EXPECT_NEAR(r.endValue, 0.34615, 1e-5);
  // The values behind the texts, as the reports give them.
  ASSERT_TRUE(r.factor && r.correlation && r.determination);
  EXPECT_DOUBLE_EQ(*r.factor, 1000 * 2.5 / 143);
  EXPECT_DOUBLE_EQ(*r.determination, *r.correlation * *r.correlation * 100);
  EXPECT_NEAR(*r.determination, 1.943, 5e-4);
  EXPECT_DOUBLE_EQ(r.frequency, 25.0);
}

TEST(RegressPeriod, UndefinedValuesHaveNoNumber) {
  for (const std::set<int>& hits : {std::set<int>{}, std::set<int>{197, 198, 199, 200, 201, 202,
                                                                   203, 204, 205, 206, 207, 208}}) {
    const PeriodRegression r = regressPeriod(hitsAt(hits), 5, 7);
    EXPECT_FALSE(r.correlation);
    EXPECT_FALSE(r.determination);
    ASSERT_TRUE(r.factor);
    EXPECT_DOUBLE_EQ(*r.factor, 0.0);
  }
}

TEST(RegressPeriod, PeriodsAndTheirRecords) {
  struct Case {
    int period, first, n;
  };
  for (const Case c : {Case{1, 1, 208}, Case{2, 105, 104}, Case{3, 157, 52}, Case{4, 183, 26},
                       Case{5, 197, 12}}) {
    // One hit just before the period and one in its first draw: only the second counts.
    const PeriodRegression r = regressPeriod(hitsAt({c.first - 1, c.first}), c.period, 7);
    EXPECT_EQ(r.first, c.first);
    EXPECT_EQ(r.n, c.n);
    EXPECT_DOUBLE_EQ(r.meanY, 1.0 / c.n);
    EXPECT_LT(r.slope, 0);
  }
}

TEST(RegressPeriod, ExpectedFrequencyFollowsTheBonusSetting) {
  EXPECT_EQ(regressPeriod(hitsAt({}), 1, 7).expectedText, "{14.29%}");
  EXPECT_EQ(regressPeriod(hitsAt({}), 1, 6).expectedText, "{12.24%}");
  EXPECT_DOUBLE_EQ(regressPeriod(hitsAt({}), 1, 7).expected, 700.0 / 49);
  EXPECT_DOUBLE_EQ(regressPeriod(hitsAt({}), 1, 6).expected, 600.0 / 49);
}

TEST(FixedText, RoundsToNearestAndNeverShowsMinusZero) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {38.461538, 2, "38.46"}, {0.480384, 4, "0.4804"}, {12.3, 2, "12.30"},
      {-0.0567, 4, "-0.0567"}, {23.07692, 3, "23.077"}, {8.3333, 2, "8.33"},
      {99.9996, 3, "100.000"}, {-0.004, 2, "0.00"},     {-0.00004, 4, "0.0000"},
      {-0.006, 2, "-0.01"},    {-1e-16, 2, "0.00"},     {0.0, 3, "0.000"},
  };
  for (const Case& c : cases) EXPECT_EQ(fixedText(c.value, c.decimals), c.text) << c.value;
}

}  // namespace
}  // namespace kv::core
