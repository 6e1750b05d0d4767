// Merging results into the archive: the schedule's dates and archive indices, the main
// path on the real later draws, and every reason an import is refused.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/DrawHistory.h"
#include "core/Import.h"

namespace kv::core {
namespace {

// A day after every date of these tests: no row is refused for being after today.
constexpr Date kToday{2300, 1, 1};

// The CSV is read and parsed on the first call only; later calls return a reference to the same
// static rows, which stays valid for the whole run. An ifstream that cannot open its file does not
// throw, it just leaves the text empty.
const std::vector<PublishedRow>& laterRows() {
  static const std::vector<PublishedRow> rows = [] {
    std::ifstream in(std::string(KV_SOURCE_DIR) + "/data/lotto649-1996-later.csv");
    std::stringstream text;
    text << in.rdbuf();
    return parsePublishedResults(text.str()).rows;
  }();
  return rows;
}

// The numbers are the six regular ones followed by the bonus. The line is what the error texts
// quote, so a test can give it freely to tell rows apart.
PublishedRow row(int line, Date date, std::array<int, kNumbersPerDraw> numbers) {
  return PublishedRow{line, date, numbers};
}

// Reduces a merge to one string, so accepted and refused imports are compared alike. On refusal it
// also checks that no partly merged archive is handed out; being an EXPECT, that check still lets
// the error text be returned and compared.
std::string errorOf(const ImportResult& result) {
  if (!result.error) return "(accepted)";
  EXPECT_TRUE(result.archive.empty());
  return result.error->text();
}

TEST(Import, DatesMapToTheirArchiveIndexAndBack) {
  struct Case {
    Date date;
    int index;
  };
  // Up to index 169 there is one draw a week, from 170 on two: Wednesdays have even indices and
  // Saturdays odd ones. 1996-12-11 is 587 weeks after 1985-09-11, so 170 + 2 * 587 = 1344. The
  // pair in 2100 is four days apart because that year has no 29 February. The last index is
  // already past the archive's limit: the date lookup does not enforce it, the merge does.
  const Case cases[] = {{{1982, 6, 12}, 0},     {{1982, 6, 19}, 1},     {{1985, 9, 7}, 169},
                        {{1985, 9, 11}, 170},   {{1985, 9, 14}, 171},   {{1996, 6, 12}, 1292},
                        {{1996, 12, 11}, 1344}, {{1996, 12, 14}, 1345}, {{2022, 5, 25}, 4000},
                        {{2025, 11, 19}, 4364}, {{2100, 2, 27}, 12115}, {{2100, 3, 3}, 12116},
                        {{2298, 1, 22}, 32767}};
  for (const Case& c : cases) {
    const ScheduledIndex scheduled = archiveIndexOfDate(c.date);
    EXPECT_EQ(scheduled.index, c.index) << isoDate(c.date) << ": " << scheduled.reason;
  }
  // Every date of the schedule comes back to its own index.
  for (int index = 0; index < kMaxArchiveCount; ++index) {
    // The text is year, month and day at offsets 0, 5 and 8. The ASSERT below ends the loop at the
    // first mismatch, since one wrong date would usually shift thousands after it.
    const std::string text = archiveDrawDate(index);
    const Date date{std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)),
                            std::stoi(text.substr(8, 2))};
    ASSERT_EQ(archiveIndexOfDate(date).index, index) << text;
  }
}

TEST(Import, DaysOffTheScheduleAreNamed) {
  struct Case {
    Date date;
    const char* reason;
  };
  // 1982-06-05 is itself a Saturday, so only the start date rules it out. 2100-03-02 would be a
  // Wednesday, and wrongly accepted, if 2100 were counted as a leap year.
  const Case cases[] = {
      {{1982, 6, 5}, "1982-06-05 is before the game's first draw on 1982-06-12"},
      {{2025, 11, 20},
       "2025-11-20 is a Thursday, and the game draws on Wednesdays and Saturdays only"},
      {{2025, 11, 16},
       "2025-11-16 is a Sunday, and the game draws on Wednesdays and Saturdays only"},
      {{1985, 9, 4},
       "1985-09-04 is a Wednesday before 1985-09-11, when the game drew on Saturdays only"},
      {{2100, 3, 2}, "2100-03-02 is a Tuesday, and the game draws on Wednesdays and Saturdays only"},
  };
  for (const Case& c : cases) {
    const ScheduledIndex scheduled = archiveIndexOfDate(c.date);
    EXPECT_EQ(scheduled.index, -1) << c.reason;
    EXPECT_EQ(scheduled.reason, c.reason);
  }
}

TEST(Import, TheLaterDrawsFollowTheBuiltInHistory) {
  // 1345 built-in draws plus 3020 new ones make 4365, so the last index is 4364. The size is
  // asserted before the three-iterator std::equal and the indexing, which would read past the end
  // of a shorter archive.
  const ImportResult merged = mergePublishedResults(builtInArchive(), laterRows(), kToday);
  ASSERT_FALSE(merged.error) << merged.error->text();
  EXPECT_EQ(merged.addedCount, 3020);
  ASSERT_EQ(merged.archive.size(), 4365u);
  EXPECT_TRUE(std::equal(builtInArchive().begin(), builtInArchive().end(), merged.archive.begin()));
  EXPECT_EQ(merged.archive[1345], (DrawRecord{{14, 15, 32, 38, 40, 46, 3}}));
  EXPECT_EQ(merged.archive[4364], (DrawRecord{{14, 17, 28, 31, 42, 48, 5}}));

  // Merging again adds nothing: every row agrees with its stored draw.
  const ImportResult again = mergePublishedResults(merged.archive, laterRows(), kToday);
  ASSERT_FALSE(again.error) << again.error->text();
  EXPECT_EQ(again.addedCount, 0);
  EXPECT_EQ(again.archive, merged.archive);
}

TEST(Import, StoredDrawsAreComparedAsSetsAndKeptAsStored) {
  // Out of order; the stored draw of 1996-06-12 (1 14 20 25 31 27) given sorted; the same
  // new draw twice; new numbers not ascending.
  const std::vector<PublishedRow> rows = {
      row(2, {1996, 12, 18}, {7, 8, 12, 18, 23, 36, 19}),
      row(3, {1996, 6, 12}, {1, 14, 20, 25, 27, 31, 21}),
      row(4, {1996, 12, 14}, {46, 15, 32, 38, 40, 14, 3}),
      row(5, {1996, 12, 18}, {36, 23, 18, 12, 8, 7, 19}),
      row(6, {1982, 6, 12}, {43, 41, 14, 12, 11, 3, 13}),
  };
  const ImportResult merged = mergePublishedResults(builtInArchive(), rows, kToday);
  ASSERT_FALSE(merged.error) << merged.error->text();
  EXPECT_EQ(merged.addedCount, 2);
  ASSERT_EQ(merged.archive.size(), 1347u);
  EXPECT_EQ(merged.archive[1292], (DrawRecord{{1, 14, 20, 25, 31, 27, 21}}));
  EXPECT_EQ(merged.archive[0], builtInArchive()[0]);
  EXPECT_EQ(merged.archive[1345], (DrawRecord{{46, 15, 32, 38, 40, 14, 3}}));
  EXPECT_EQ(merged.archive[1346], (DrawRecord{{7, 8, 12, 18, 23, 36, 19}}));
}

TEST(Import, EveryFaultStopsTheMergeWithItsLine) {
  struct Case {
    const char* what;
    std::vector<PublishedRow> rows;
    std::string error;
  };
  const std::array<int, 7> draw{14, 15, 32, 38, 40, 46, 3};
  // The regular numbers are compared as a set but the bonus separately, so swapping 18 and 47 is a
  // difference although the seven numbers are the same. Range checks come before the comparison
  // with the stored draw: the 99 is reported as out of range, not as another bonus.
  const Case cases[] = {
      {"the first new draw is not the next one",
       {row(2, {1996, 12, 18}, {7, 8, 12, 18, 23, 36, 19})},
       "line 2: 1996-12-18 does not follow the last stored draw (1996-12-11): the draw of "
       "1996-12-14 is missing"},
      {"a gap among the new draws",
       {row(2, {1996, 12, 14}, draw), row(3, {1996, 12, 21}, {7, 8, 12, 18, 23, 36, 19})},
       "line 3: 1996-12-21 leaves a gap after 1996-12-14 (line 2): the draw of 1996-12-18 is "
       "missing"},
      {"another bonus than stored",
       {row(7, {1996, 12, 11}, {1, 3, 6, 11, 27, 47, 19})},
       "line 7: 1996-12-11 is stored with bonus 18 but the file says 19"},
      {"other numbers than stored",
       {row(7, {1996, 12, 11}, {1, 3, 6, 11, 27, 18, 47})},
       "line 7: 1996-12-11 is stored as 1 3 6 11 27 47 (bonus 18) but the file says 1 3 6 11 "
       "27 18 (bonus 47)"},
      {"two different draws on one date",
       {row(2, {1996, 12, 14}, draw), row(9, {1996, 12, 14}, {14, 15, 32, 38, 40, 47, 3})},
       "line 9: a second, different draw for 1996-12-14 (the first is on line 2)"},
      {"a number out of range",
       {row(2, {1996, 12, 14}, {14, 15, 32, 38, 40, 50, 3})},
       "line 2: 1996-12-14: 50 is not a number from 1 to 49"},
      {"a zero",
       {row(2, {1996, 12, 14}, {14, 15, 32, 38, 40, 46, 0})},
       "line 2: 1996-12-14: 0 is not a number from 1 to 49"},
      {"the bonus among the regular numbers",
       {row(2, {1996, 12, 14}, {14, 15, 32, 38, 40, 46, 14})},
       "line 2: 1996-12-14: 14 appears twice"},
      {"a bad row that is already stored",
       {row(2, {1996, 12, 11}, {1, 3, 6, 11, 27, 47, 99})},
       "line 2: 1996-12-11: 99 is not a number from 1 to 49"},
      {"a day the game does not draw",
       {row(2, {1996, 12, 14}, draw), row(3, {1996, 12, 17}, draw)},
       "line 3: 1996-12-17 is a Tuesday, and the game draws on Wednesdays and Saturdays only"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(errorOf(mergePublishedResults(builtInArchive(), c.rows, kToday)), c.error) << c.what;
}

// Today's draw may be imported; a row dated after today is made up or mistyped.
TEST(Import, ADrawDatedAfterTodayIsRefused) {
  const std::vector<PublishedRow> rows = {row(2, {1996, 12, 14}, {14, 15, 32, 38, 40, 46, 3})};
  // The limit is inclusive: the same row is refused with today one day earlier and accepted on the
  // day itself.
  EXPECT_EQ(errorOf(mergePublishedResults(builtInArchive(), rows, {1996, 12, 13})),
            "line 2: 1996-12-14 is after today, 1996-12-13: no draw of that day has been held");
  EXPECT_EQ(errorOf(mergePublishedResults(builtInArchive(), rows, {1996, 12, 14})), "(accepted)");
}

TEST(Import, TheArchiveStopsAtItsLimit) {
  // Fills the archive to exactly 32767 draws by cycling through the first 1345. The row then
  // follows directly and lies before kToday, so neither a gap nor a future date can refuse it
  // first. Its index 32767, counted from zero, is draw 32768.
  std::vector<DrawRecord> stored = builtInArchive();
  while (stored.size() < kMaxArchiveCount) stored.push_back(stored[stored.size() % 1345]);
  // 2298-01-22 is the date of index 32767 by the common calendar.
  const std::vector<PublishedRow> rows = {row(2, {2298, 1, 22}, {1, 2, 3, 4, 5, 6, 7})};
  EXPECT_EQ(errorOf(mergePublishedResults(stored, rows, kToday)),
            "line 2: 2298-01-22 would be draw 32768, more than the 32767 draws the program can "
            "hold");
}

}  // namespace
}  // namespace kv::core
