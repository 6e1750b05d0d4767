// The draw calendar: dates of draws by the schedule, the date and count texts, and the
// month calendar, checked against the standard library's calendar where one exists.
#include "core/Calendar.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace kv::core {
namespace {

namespace chr = std::chrono;

// index is zero-based in the archive. halfWeek counts from ArchiveEpoch, even values being
// Saturdays and odd ones Wednesdays. text pads a one-digit day to two places, as in "September
// 7".
struct ArchiveDateCase {
  int index;
  int halfWeek;
  const char* text;
};

// Up to index 169 there is one draw a week, so the half-week is twice the index: 169 gives 338.
// From index 170 on each half-week holds a draw and the half-week is index + 169, so 1344 gives
// 1513.
TEST(ArchiveDates, ScheduleChangesAfterSeptember7_1985) {
  const ArchiveDateCase cases[] = {
      {0, 0, "Saturday June 12, 1982"},
      {1, 2, "Saturday June 19, 1982"},
      {169, 338, "Saturday September  7, 1985"},
      {170, 339, "Wednesday September 11, 1985"},
      {171, 340, "Saturday September 14, 1985"},
      {172, 341, "Wednesday September 18, 1985"},
      {1344, 1513, "Wednesday December 11, 1996"},
      // 2100 is no leap year: February 27 is followed by Wednesday March 3.
      {12115, 12284, "Saturday February 27, 2100"},
      {12116, 12285, "Wednesday March  3, 2100"},
      {20000, 20169, "Wednesday September 20, 2175"},
      {32766, 32935, "Wednesday January 19, 2298"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(halfWeekOfArchiveDraw(c.index), c.halfWeek) << "index " << c.index;
    EXPECT_EQ(drawDateText(dateOfArchiveDraw(c.index)), c.text) << "index " << c.index;
  }
}

// The last draw in February and the first in March of each leap year of the archive.
TEST(ArchiveDates, StepThroughFebruary29) {
  // In 1984 the two neighbouring draws lie two half-weeks apart, 178 and 180, because the
  // Wednesday between had no draw. In the later years they are one apart: 427 and 428 give 596 and
  // 597, and the four days from Saturday February 27 to Wednesday March 2 cross the 29th.
  const ArchiveDateCase cases[] = {
      {89, 178, "Saturday February 25, 1984"}, {90, 180, "Saturday March  3, 1984"},
      {427, 596, "Saturday February 27, 1988"}, {428, 597, "Wednesday March  2, 1988"},
      {845, 1014, "Saturday February 29, 1992"}, {846, 1015, "Wednesday March  4, 1992"},
      {1262, 1431, "Wednesday February 28, 1996"}, {1263, 1432, "Saturday March  2, 1996"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(halfWeekOfArchiveDraw(c.index), c.halfWeek) << "index " << c.index;
    EXPECT_EQ(drawDateText(dateOfArchiveDraw(c.index)), c.text) << "index " << c.index;
  }
  // Wednesday February 29, 1984 is a half-week too, though no draw fell on it.
  EXPECT_EQ(drawDateText(dateOfHalfWeek(ArchiveEpoch, 179)), "Wednesday February 29, 1984");
}

// RingEpoch is Saturday April 9, 1988, which is half-week 608 after ArchiveEpoch. Ring half-week
// 905 is therefore archive half-week 1513, the Wednesday of archive draw 1344.
TEST(RingDates, RingHalfWeeksOfTheBuiltInRing) {
  EXPECT_EQ(halfWeekOfRingDraw(899), 905);
  const std::pair<int, const char*> cases[] = {
      {0, "Saturday April  9, 1988"},
      {698, "Saturday December 17, 1994"},
      {905, "Wednesday December 11, 1996"},
      {906, "Saturday December 14, 1996"},
  };
  for (const auto& [halfWeek, text] : cases)
    EXPECT_EQ(drawDateText(dateOfHalfWeek(RingEpoch, halfWeek)), text) << halfWeek;
  // The step of 7 is odd, so the samples alternate between Saturdays and Wednesdays. The offset of
  // 608 is even, which keeps the weekday the same under both epochs.
  for (int h = 0; h < 3000; h += 7)
    EXPECT_EQ(dateOfHalfWeek(RingEpoch, h), dateOfHalfWeek(ArchiveEpoch, h + 608)) << h;
}

// Every half-week of the longest archive, for both epochs, against the common calendar.
TEST(DateOfHalfWeek, MatchesTheCommonCalendarAcrossTheLongestArchive) {
  // An exclusive end that lies beyond archive index 32766, whose draw falls on January 19, 2298.
  const chr::sys_days limit = chr::year_month_day{chr::year{2300}, chr::January, chr::day{1}};
  for (const Date& epoch : {ArchiveEpoch, RingEpoch}) {
    // The start is rebuilt from the epoch's own year, month and day, so the expected dates rest on
    // std::chrono's day arithmetic and not on dateOfHalfWeek.
    const chr::sys_days start = chr::year_month_day{
        chr::year{epoch.year()}, chr::month{static_cast<unsigned>(epoch.month())},
        chr::day{static_cast<unsigned>(epoch.day())}};
    for (int h = 0;; ++h) {
      // Two half-weeks make a week, and an odd one adds the four days from Saturday to Wednesday:
      // h = 3 is 7 + 4 = 11 days after the epoch.
      const chr::sys_days day = start + chr::days{7 * (h / 2) + (h % 2 ? 4 : 0)};
      // This is the loop's normal way out, as its header has no condition.
      if (day >= limit) break;
      const chr::year_month_day ymd{day};
      const Date d = dateOfHalfWeek(epoch, h);
      // ASSERT ends the test at the first wrong half-week; EXPECT would repeat the failure for
      // thousands of later ones.
      ASSERT_EQ(d.year(), static_cast<int>(ymd.year())) << "half-week " << h;
      ASSERT_EQ(d.month(), static_cast<int>(static_cast<unsigned>(ymd.month()))) << h;
      ASSERT_EQ(d.day(), static_cast<int>(static_cast<unsigned>(ymd.day()))) << h;
      // Date::weekday gives 3 for Wednesday, one less than firstWeekdayOfMonth, which counts from
      // Sunday = 1. The two numberings must not be mixed.
      ASSERT_EQ(d.weekday(), h % 2 ? 3 : 6) << h;  // Wednesday, Saturday
    }
  }
}

// The second argument is a zero-based index, so the count shown is one higher. A date of 22
// characters gets 7 blanks to reach 29 and one more before the bracket, which puts the bracket in
// column 31 for short and long dates alike.
TEST(DateTexts, CountTextPadsTo29AndSaysDrawOrDraws) {
  EXPECT_EQ(drawCountText("Saturday June 12, 1982", 0),
            "Saturday June 12, 1982        (1 Draw)");
  EXPECT_EQ(drawCountText("Saturday June 19, 1982", 1),
            "Saturday June 19, 1982        (2 Draws)");
  EXPECT_EQ(drawCountText("Wednesday December 11, 1996", 1344),
            "Wednesday December 11, 1996   (1345 Draws)");
  // Long archives: the count is written in full.
  EXPECT_EQ(drawCountText("Wednesday September 29, 2100", 32766),
            "Wednesday September 29, 2100  (32767 Draws)");

  DateTexts texts;
  // One call fills both texts from the same date and index; index 169 reads as 170 draws.
  setCurrentDate(texts, dateOfArchiveDraw(169), 169);
  EXPECT_EQ(texts.drawDateText, "Saturday September  7, 1985");
  EXPECT_EQ(texts.drawCountText, "Saturday September  7, 1985   (170 Draws)");
}

// Blanks are added in pairs, so the result can pass the width by one. 22 characters need 14 pairs
// to make 50; 23 reach only 49 after 13 pairs, and the 14th makes 51.
TEST(CentreText, AddsOneBlankEachSideUntilLongEnough) {
  const std::string t22(22, 'x');
  const std::string t23(23, 'x');
  EXPECT_EQ(centreText(t22, 50), std::string(14, ' ') + t22 + std::string(14, ' '));
  EXPECT_EQ(centreText(t23, 50), std::string(14, ' ') + t23 + std::string(14, ' '));
  EXPECT_EQ(centreText(t23, 50).size(), 51u);
  EXPECT_EQ(centreText("already long", 5), "already long");
  // The title is centred to 30: "June  1982" has 10 characters and gets 10 blanks on each side.
  // "September  1985" has 15 and ends at 31.
  EXPECT_EQ(monthTitle(1982, 6), std::string(10, ' ') + "June  1982" + std::string(10, ' '));
  EXPECT_EQ(monthTitle(1985, 9).size(), 31u);  // "September  1985" is odd-length
}

// The result runs from 1 for Sunday to 7 for Saturday, while c_encoding starts at 0 for Sunday,
// hence the + 1 below. The years take in 2000, a leap year, and 2100, 2200 and 2300, which are
// not.
TEST(FirstWeekdayOfMonth, MatchesTheCommonCalendar1901To2399) {
  EXPECT_EQ(firstWeekdayOfMonth(1982, 6), 3);  // Tuesday
  EXPECT_EQ(firstWeekdayOfMonth(2100, 3), 2);  // Monday
  for (int year = 1901; year <= 2399; ++year) {
    for (unsigned month = 1; month <= 12; ++month) {
      const chr::weekday w{chr::sys_days{chr::year{year} / chr::month{month} / 1}};
      ASSERT_EQ(firstWeekdayOfMonth(year, static_cast<int>(month)),
                static_cast<int>(w.c_encoding()) + 1)
          << year << "-" << month;
    }
  }
}

// A century year has 29 days in February only when 400 divides it: 2000 and 2400 do, 1900, 2100
// and 2200 do not.
TEST(CalendarMonthLength, LeapRuleOfTheCalendar) {
  const std::tuple<int, int, int> cases[] = {
      {1996, 2, 29}, {1997, 2, 28}, {1900, 2, 28}, {2000, 2, 29},
      {2100, 2, 28}, {2200, 2, 28}, {2400, 2, 29}, {1982, 6, 30}, {1982, 12, 31},
  };
  for (const auto& [year, month, length] : cases)
    EXPECT_EQ(calendarMonthLength(year, month), length) << year << "-" << month;
}

// The grid as one text, rows separated by '|', to compare whole months at a glance.
std::string gridText(const MonthGrid& grid) {
  // Each cell is two characters wide, blank when it holds no day, so a row is 14 characters before
  // its bar.
  std::string text;
  for (const auto& row : grid) {
    for (const auto& cell : row) text += cell;
    text += '|';
  }
  return text;
}

// Columns start on Sunday: June 1982 begins on a Tuesday, so two blank cells come before the 1.
// The grid keeps six rows even when the last stays blank. January 1983 needs them all, since 6
// blank cells and 31 days make 37, two more than five rows hold.
TEST(MonthGrid, WholeMonths) {
  EXPECT_EQ(gridText(monthGrid(1982, 6)),
            "     1 2 3 4 5|"
            " 6 7 8 9101112|"
            "13141516171819|"
            "20212223242526|"
            "27282930      |"
            "              |");
  EXPECT_EQ(monthGrid(1982, 6)[1][6], "12");  // row 2, column 7

  EXPECT_EQ(gridText(monthGrid(2000, 2)),
            "     1 2 3 4 5|"
            " 6 7 8 9101112|"
            "13141516171819|"
            "20212223242526|"
            "272829        |"
            "              |");
  EXPECT_EQ(gridText(monthGrid(2100, 2)),
            "   1 2 3 4 5 6|"
            " 7 8 910111213|"
            "14151617181920|"
            "21222324252627|"
            "28            |"
            "              |");
  // January 1983: 31 days from a Saturday reach row 6.
  EXPECT_EQ(gridText(monthGrid(1983, 1)),
            "             1|"
            " 2 3 4 5 6 7 8|"
            " 9101112131415|"
            "16171819202122|"
            "23242526272829|"
            "3031          |");
}

}  // namespace
}  // namespace kv::core
