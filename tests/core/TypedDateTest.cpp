// Dates typed into the Go to Date dialog: the forms read, the figures-only forms refused
// for their two readings, and the draw a date picks within a window's draws.
#include "core/TypedDate.h"

#include <gtest/gtest.h>

#include "core/DrawDates.h"
#include "core/DrawsFile.h"

namespace kv::core {
namespace {

TEST(TypedDate, ReadsTheFormsAPersonTypes) {
  struct Case {
    const char* text;
    Date date;
  };
  const Case cases[] = {
      {"1999-01-02", {1999, 1, 2}},
      {"  1999-1-2 ", {1999, 1, 2}},
      {"December 11, 1996", {1996, 12, 11}},
      {"december 11 1996", {1996, 12, 11}},
      {"Dec. 11, 1996", {1996, 12, 11}},
      {"Sept 7, 1985", {1985, 9, 7}},
      {"11 December 1996", {1996, 12, 11}},
      {"December 11th, 1996", {1996, 12, 11}},
      {"Wednesday December 11, 1996", {1996, 12, 11}},
      {"Wed, Dec 11, 1996", {1996, 12, 11}},
      {"Saturday June  5, 1982", {1982, 6, 5}},  // as the date windows write it
      {"February 29, 1996", {1996, 2, 29}},
      {"samedi 12 juin 1982", {1982, 6, 12}},  // French, as the French windows write it
      {"1er février 1983", {1983, 2, 1}},
      {"Mercredi 4 decembre 1996", {1996, 12, 4}},
      {"15 août 1990", {1990, 8, 15}},
      {"15 aout 1990", {1990, 8, 15}},
      {"2000-02-29", {2000, 2, 29}},
  };
  for (const Case& c : cases) {
    Date date;
    const std::optional<std::string> reason = parseTypedDate(c.text, date);
    EXPECT_FALSE(reason) << c.text << ": " << reason.value_or("");
    EXPECT_EQ(date, c.date) << c.text;
  }
}

TEST(TypedDate, RefusesWhatNamesNoSingleDay) {
  struct Case {
    const char* text;
    const char* reason;
  };
  const Case cases[] = {
      {"11/12/1996",
       "\"11/12/1996\" could be November 12 or December 11, 1996: type it as YYYY-MM-DD or "
       "with the month's name."},
      {"11.12.1996",
       "\"11.12.1996\" could be November 12 or December 11, 1996: type it as YYYY-MM-DD or "
       "with the month's name."},
      {"11-12-1996",
       "\"11-12-1996\" could be November 12 or December 11, 1996: type it as YYYY-MM-DD or "
       "with the month's name."},
      // One reading only is a day, but the figures alone do not say which order was meant.
      {"25/12/1996",
       "\"25/12/1996\" has the day and the month in figures, which are read in either order: "
       "type it as YYYY-MM-DD or with the month's name."},
      {"", "Type a date: 1996-12-11 or December 11, 1996."},
      {"   ", "Type a date: 1996-12-11 or December 11, 1996."},
      {"tomorrow", "\"tomorrow\" is not a date: type it as 1996-12-11 or as December 11, 1996."},
      {"1996", "\"1996\" is not a date: type it as 1996-12-11 or as December 11, 1996."},
      {"1996-12", "\"1996-12\" is not a date: type it as 1996-12-11 or as December 11, 1996."},
      {"December 1996",
       "\"December 1996\" is not a date: type it as 1996-12-11 or as December 11, 1996."},
      {"De 11, 1996",
       "\"De 11, 1996\" is not a date: type it as 1996-12-11 or as December 11, 1996."},
      {"December 11, 96",
       "\"December 11, 96\" is not a date: type it as 1996-12-11 or as December 11, 1996."},
      {"1996-02-30", "\"1996-02-30\" is not a day of the calendar."},
      {"February 29, 1995", "\"February 29, 1995\" is not a day of the calendar."},
      {"1996-13-01", "\"1996-13-01\" is not a day of the calendar."},
      {"Tuesday December 11, 1996", "December 11, 1996 was a Wednesday, not a Tuesday."},
  };
  for (const Case& c : cases) {
    Date date{1, 2, 3};
    EXPECT_EQ(parseTypedDate(c.text, date).value_or("(read)"), c.reason) << c.text;
    EXPECT_EQ(date, (Date{1, 2, 3})) << c.text << ": left as it was";
  }
}

TEST(TypedDate, WeekdaysAndLongTexts) {
  EXPECT_EQ(longDateText({1999, 1, 3}), "Sunday January 3, 1999");
  EXPECT_EQ(longDateText({1982, 6, 12}), "Saturday June 12, 1982");
  EXPECT_EQ(longDateText({2100, 3, 1}), "Monday March 1, 2100");
}

TEST(DrawOnOrBefore, PicksTheDrawOfTheDayOrTheOneBefore) {
  struct Case {
    Date date;
    int first, last;
    DatePick pick;
    const char* picked;  // the date of the draw picked
  };
  const Case cases[] = {
      {{1989, 10, 21}, 0, 1344, DatePick::OnTheDay, "1989-10-21"},
      {{1989, 10, 22}, 0, 1344, DatePick::Before, "1989-10-21"},
      {{1989, 10, 24}, 0, 1344, DatePick::Before, "1989-10-21"},
      {{1984, 6, 13}, 0, 1344, DatePick::Before, "1984-06-09"},  // Saturdays only then
      {{1982, 6, 12}, 0, 1344, DatePick::OnTheDay, "1982-06-12"},
      {{1982, 6, 11}, 0, 1344, DatePick::BeforeFirst, "1982-06-12"},
      {{1996, 12, 11}, 0, 1344, DatePick::OnTheDay, "1996-12-11"},
      {{1996, 12, 12}, 0, 1344, DatePick::AfterLast, "1996-12-11"},
      {{1999, 1, 2}, 0, 4464, DatePick::OnTheDay, "1999-01-02"},
      {{1999, 1, 3}, 0, 4464, DatePick::Before, "1999-01-02"},
      // The entry window: the last 208 draws and the one to come.
      {{1996, 12, 13}, 1137, 1345, DatePick::Before, "1996-12-11"},
      {{1996, 12, 14}, 1137, 1345, DatePick::OnTheDay, "1996-12-14"},
      {{1996, 12, 15}, 1137, 1345, DatePick::AfterLast, "1996-12-14"},
      {{1994, 12, 16}, 1137, 1345, DatePick::BeforeFirst, "1994-12-17"},
  };
  for (const Case& c : cases) {
    const DrawForDate found = drawOnOrBefore(c.date, c.first, c.last);
    EXPECT_EQ(found.pick, c.pick) << isoDate(c.date);
    EXPECT_EQ(archiveDrawDate(found.index), c.picked) << isoDate(c.date);
  }
}

}  // namespace
}  // namespace kv::core
