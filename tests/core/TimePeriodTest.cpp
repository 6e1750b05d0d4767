// The time periods: the draws each covers, where it starts in RecentDraws, and the words
// the windows and the reports use for it.
#include "core/TimePeriod.h"

#include <gtest/gtest.h>

#include <string>

namespace kv::core {
namespace {

TEST(TimePeriods, RangesEndAtTheLatestDraw) {
  const int lengths[] = {0, 208, 104, 52, 26, 12};
  const int partsBeforeNext[] = {0, 104, 52, 26, 14, 12};
  for (int p = 1; p <= 5; ++p) {
    EXPECT_EQ(kRingSize - PeriodStart[p] + 1, lengths[p]) << "TimePeriod " << p;
    EXPECT_EQ(PeriodLength[p], lengths[p]);
    EXPECT_EQ(HalfPeriodLength[p], lengths[p] / 2);
    EXPECT_EQ(PeriodStart[p + 1] - PeriodStart[p], partsBeforeNext[p]);
  }
  // Since Day One has no RecentDraws range: 209..208 is empty.
  EXPECT_EQ(PeriodStart[6], kNextDrawRecord);
  EXPECT_GT(PeriodStart[6], kRingSize);
}

TEST(TimePeriods, DrawsAndCaptions) {
  struct Case {
    int timePeriod;
    int draws;  // of a history of 1400
    const char* caption;
  };
  const Case cases[] = {
      {1, 208, "Past 2 Years - 208 Draws"},  {2, 104, "Past Year - 104 Draws"},
      {3, 52, "Past 6 Months - 52 Draws"},   {4, 26, "Past 3 Months - 26 Draws"},
      {5, 12, "Past 6 Weeks - 12 Draws"},    {6, 1400, "Since Day One - 1400 Draws"},
      {0, 1400, " - 1400 Draws"},           {7, 1400, " - 1400 Draws"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("TimePeriod " + std::to_string(c.timePeriod));
    EXPECT_EQ(periodDraws(c.timePeriod, 1400), c.draws);
    EXPECT_EQ(periodCaption(c.timePeriod, c.draws), c.caption);
  }
}

}  // namespace
}  // namespace kv::core
