// The one date type: days of the common calendar read from YYYY-MM-DD, their order, weekdays
// and steps of days across the months and the leap days (2000 is a leap year, 2100 none).
#include "core/Date.h"

#include <gtest/gtest.h>

#include <string>

namespace kv::core {
namespace {

TEST(Date, ReadsTheIsoShapeOnly) {
  struct Case {
    const char* text;
    bool shaped;
    bool valid;
  };
  const Case cases[] = {
      {"1996-12-11", true, true},   {"2000-02-29", true, true},   {"2100-02-29", true, false},
      {"1996-02-30", true, false},  {"1996-13-01", true, false},  {"1996-00-10", true, false},
      {"1996-12-00", true, false},  {"1600-02-29", true, true},   {"1996-1-11", false, false},
      {"96-12-11", false, false},   {"1996/12/11", false, false}, {"1996-12-11 ", false, false},
      {"1996-12-1x", false, false}, {"", false, false},           {"+996-12-11", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<Date> date = readIsoDate(c.text);
    ASSERT_EQ(date.has_value(), c.shaped);
    if (!date) continue;
    EXPECT_EQ(date->valid(), c.valid);
    EXPECT_EQ(isoDate(*date), c.text);  // read and written back the same
  }
  const Date read = *readIsoDate("1985-09-11");
  EXPECT_EQ(read.year(), 1985);
  EXPECT_EQ(read.month(), 9);
  EXPECT_EQ(read.day(), 11);
}

TEST(Date, OrderWeekdaysAndDays) {
  EXPECT_LT((Date{1996, 12, 11}), (Date{1996, 12, 14}));
  EXPECT_LT((Date{1996, 11, 30}), (Date{1996, 12, 1}));
  EXPECT_LT((Date{1995, 12, 31}), (Date{1996, 1, 1}));
  EXPECT_LT((Date{1996, 2, 30}), (Date{1996, 3, 1}));  // a read date orders before it is checked
  EXPECT_EQ((Date{1982, 6, 12}), (Date{1982, 6, 12}));
  EXPECT_EQ(Date{}, (Date{0, 0, 0}));
  EXPECT_FALSE(Date{}.valid());

  EXPECT_EQ((Date{1982, 6, 12}).weekday(), 6);  // Saturday
  EXPECT_EQ((Date{1999, 1, 3}).weekday(), 0);   // Sunday
  EXPECT_EQ((Date{2000, 2, 29}).weekday(), 2);
  EXPECT_EQ((Date{2100, 3, 1}).weekday(), 1);
  EXPECT_EQ((Date{2100, 3, 3}).weekday(), 3);

  EXPECT_EQ((Date{2100, 2, 27}).plusDays(4), (Date{2100, 3, 3}));
  EXPECT_EQ((Date{2000, 2, 26}).plusDays(4), (Date{2000, 3, 1}));
  EXPECT_EQ((Date{1996, 12, 28}).plusDays(4), (Date{1997, 1, 1}));
  EXPECT_EQ((Date{1997, 1, 1}).plusDays(-4), (Date{1996, 12, 28}));
  EXPECT_EQ((Date{1982, 6, 12}).days() + std::chrono::days{7}, (Date{1982, 6, 19}).days());
}

}  // namespace
}  // namespace kv::core
