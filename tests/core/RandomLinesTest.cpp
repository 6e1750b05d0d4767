// Random lines: each passes its filters (checked here by hand), they differ, a seed gives
// them again, and filters no line can pass are refused with a reason instead of searched for.
#include "core/RandomLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace kv::core {
namespace {

// Builds a draw from its numbers in record order, the six regular ones first and the bonus
// seventh. The archive below is made of two such draws, and every test turns it into the
// DrawnLines that it hands to randomLines.
DrawRecord drawOf(std::array<std::uint8_t, 7> numbers) {
  DrawRecord draw;
  draw.numbers = numbers;
  return draw;
}

const std::vector<DrawRecord> kArchive = {drawOf({1, 2, 3, 4, 5, 6, 7}),
                                          drawOf({2, 4, 6, 8, 10, 12, 14})};

TEST(RandomLines, EveryLinePassesAndTheSeedRepeats) {
  LineFilters f;
  f.odd = CountRange{2, 4};
  f.low = CountRange{1, 5};
  f.sum = CountRange{100, 180};
  // The limit counts neighbouring pairs, as the loop below does: 5 6 is one pair and passes, 5 6 7
  // is two and does not.
  f.maxConsecutive = 1;
  f.notDrawn = true;
  const DrawnLines drawn(kArchive);
  const LinesOrReason made = randomLines(f, 20, 7, drawn);
  ASSERT_EQ(made.lines.size(), 20u) << made.reason;
  // Comparing whole lines finds repeats only because each line is in ascending order, which the
  // loop checks; the same six numbers in another order would count as different.
  std::set<Ticket> distinct(made.lines.begin(), made.lines.end());
  EXPECT_EQ(distinct.size(), 20u);
  for (const Ticket& line : made.lines) {
    int odd = 0, low = 0, sum = 0, pairs = 0;
    for (size_t k = 0; k < 6; ++k) {
      // Low means 1 to 24, so 25 already counts as high.
      odd += line[k] % 2, low += line[k] <= 24, sum += line[k];
      if (k > 0) {
        EXPECT_LT(line[k - 1], line[k]);
        pairs += line[k] == line[k - 1] + 1;
      }
    }
    EXPECT_TRUE(odd >= 2 && odd <= 4 && low >= 1 && low <= 5 && sum >= 100 && sum <= 180 && pairs <= 1)
        << testing::PrintToString(line);
  }
  EXPECT_EQ(randomLines(f, 20, 7, drawn).lines, made.lines);
  EXPECT_NE(randomLines(f, 20, 8, drawn).lines, made.lines);
}

TEST(RandomLines, FewPassingLinesAreAllFoundAndDrawnOnesLeftOut) {
  const DrawnLines drawn(kArchive);
  LineFilters f;
  f.pool = {1, 2, 3, 4, 5, 6, 7, 8};  // 28 lines
  f.notDrawn = true;                   // less 1 2 3 4 5 6
  // Asking for exactly as many lines as pass means that the search may not miss a single one. The
  // second archive draw takes none away, since its 10 and 12 are outside the pool.
  const LinesOrReason made = randomLines(f, 27, 3, drawn);
  ASSERT_EQ(made.lines.size(), 27u) << made.reason;
  EXPECT_EQ(std::count(made.lines.begin(), made.lines.end(), Ticket{1, 2, 3, 4, 5, 6}), 0);
  EXPECT_EQ(std::set<Ticket>(made.lines.begin(), made.lines.end()).size(), 27u);
  EXPECT_TRUE(drawn.contains({2, 4, 6, 8, 10, 12}));
  EXPECT_FALSE(drawn.contains({2, 4, 6, 8, 10, 14}));  // the bonus is not one of the six
}

TEST(RandomLines, FiltersNoLinePassesAreRefused) {
  const DrawnLines drawn(kArchive);
  struct Case {
    const char* what;
    LineFilters f;
    int count;
  };
  // Each case starts from default filters and changes only what it names, so the refusal comes
  // from that change.
  const auto with = [](auto change) {
    LineFilters f;
    change(f);
    return f;
  };
  const Case cases[] = {
      {"odd numbers the pool lacks", with([](LineFilters& f) {
         f.pool = {2, 4, 6, 8, 10, 12, 1};
         f.odd = CountRange{2, 6};
       }), 1},
      {"low numbers the pool lacks", with([](LineFilters& f) {
         f.pool = {30, 31, 32, 33, 34, 35, 1};
         f.low = CountRange{3, 6};
       }), 1},
      {"a sum out of reach", with([](LineFilters& f) { f.sum = CountRange{280, 300}; }), 1},
      {"a backwards range", with([](LineFilters& f) { f.sum = CountRange{180, 100}; }), 1},
      {"consecutive numbers only", with([](LineFilters& f) {
         f.pool = {1, 2, 3, 4, 5, 6, 7};
         // Leaving out 4 breaks the run best, yet 1 2 3 5 6 7 still has four neighbouring pairs.
         f.maxConsecutive = 3;
       }), 1},
      {"the one line was drawn", with([](LineFilters& f) {
         f.pool = {1, 2, 3, 4, 5, 6};
         f.notDrawn = true;
       }), 1},
      {"more lines than pass", with([](LineFilters& f) { f.pool = {1, 2, 3, 4, 5, 6, 7}; }), 8},
      {"a pool too small", with([](LineFilters& f) { f.pool = {1, 2, 3, 4, 5}; }), 1},
      {"a number twice", with([](LineFilters& f) { f.pool = {1, 2, 3, 4, 5, 5, 6}; }), 1},
      {"a number past 49", with([](LineFilters& f) { f.pool = {1, 2, 3, 4, 5, 50}; }), 1},
      {"an odd and sum mix no line meets", with([](LineFilters& f) {
         f.odd = CountRange{6, 6};
         f.sum = CountRange{21, 35};  // six odd numbers add up to at least 36
       }), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const LinesOrReason made = randomLines(c.f, c.count, 1, drawn);
    // A refusal is all or nothing: even when seven of eight lines could be had, none is returned.
    EXPECT_TRUE(made.lines.empty());
    EXPECT_FALSE(made.reason.empty());
    EXPECT_EQ(made.reason.find('\n'), std::string::npos);
  }
}

}  // namespace
}  // namespace kv::core
