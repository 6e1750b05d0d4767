// Typed dates and the draws they name: every draw date finds its draw, and any other date
// is refused with the nearest draws, or the first or last one, named.
#include "core/DrawDates.h"

#include <gtest/gtest.h>

#include "core/DrawHistory.h"
#include "core/DrawsFile.h"

namespace kv::core {
namespace {

TEST(DrawOfDate, EveryDrawDateNamesItsDraw) {
  for (const int count : {kBuiltInArchiveCount, 4365}) {
    for (int index = 0; index < count; ++index) {
      const DrawOfDate found = drawOfDate(archiveDrawDate(index), count);
      ASSERT_EQ(found.index, index) << archiveDrawDate(index) << ": " << found.reason;
    }
  }
}

TEST(DrawOfDate, OtherDatesNameTheNearestDraws) {
  struct Case {
    const char* text;
    int archiveCount;
    const char* reason;
  };
  const Case cases[] = {
      {"1989-10-22", 1345, "1989-10-22 is not a draw date; the nearest draws are 1989-10-21 and 1989-10-25"},
      // Before September 11, 1985 the game drew on Saturdays only.
      {"1984-06-13", 1345, "1984-06-13 is not a draw date; the nearest draws are 1984-06-09 and 1984-06-16"},
      {"1985-09-10", 1345, "1985-09-10 is not a draw date; the nearest draws are 1985-09-07 and 1985-09-11"},
      {"1982-06-11", 1345, "1982-06-11 is before the first draw, 1982-06-12"},
      {"1996-12-14", 1345, "1996-12-14 is after the last draw, 1996-12-11"},
      {"1996-12-14", 1346, ""},
      {"2025-11-20", 4365, "2025-11-20 is after the last draw, 2025-11-19"},
      {"1996-12-12", 4365, "1996-12-12 is not a draw date; the nearest draws are 1996-12-11 and 1996-12-14"},
      {"1996-2-1", 1345, "\"1996-2-1\" is not a date of the form YYYY-MM-DD"},
      {"", 1345, "\"\" is not a date of the form YYYY-MM-DD"},
      {"1995-02-29", 1345, "1995-02-29 is not a day of the calendar"},
      {"1996-13-01", 1345, "1996-13-01 is not a day of the calendar"},
  };
  for (const Case& c : cases) {
    const DrawOfDate found = drawOfDate(c.text, c.archiveCount);
    EXPECT_EQ(found.reason, c.reason) << c.text;
    EXPECT_EQ(found.index < 0, *c.reason != '\0') << c.text;
  }
}

TEST(DrawOnDate, FindsTheDrawOfADayAmongTheFirstPositions) {
  EXPECT_EQ(drawOnDate({1982, 6, 12}, 1345), 0);
  EXPECT_EQ(drawOnDate({1996, 12, 11}, 1345), 1344);
  EXPECT_EQ(drawOnDate({1996, 12, 14}, 1345), std::nullopt);
  EXPECT_EQ(drawOnDate({1996, 12, 14}, 1346), 1345);  // the draw to come
  EXPECT_EQ(drawOnDate({1985, 9, 11}, 1345), 170);   // the first Wednesday draw
  EXPECT_EQ(drawOnDate({1985, 9, 4}, 1345), std::nullopt);
  EXPECT_EQ(drawOnDate({1982, 6, 11}, 1345), std::nullopt);
}

}  // namespace
}  // namespace kv::core
