// The regression chart as drawn (RecordingDC): hit bars, the five period lines and rows
// of values, the captions.
#include "ui/views/RegressionView.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

#include "platform/RecordingDC.h"
#include "tests/core/HandMadeHistory.h"
#include "ui/Draw.h"
#include "RecordingQueries.h"

namespace kv::ui {
namespace {

using testing::lines;
using testing::textAt;

using fixtures::draw;
using platform::DrawCall;
using platform::PenStyle;
using platform::RecordingDC;

// 40 drawn as a regular number in the given RecentDraws records and nowhere else.
core::DrawHistory fortyDrawnIn(std::set<int> records) {
  // 40 takes the sixth place, the last regular one, and pushes 6 into the bonus place, so it
  // counts whether or not bonus numbers do. Every other record lacks 40 altogether.
  return fixtures::historyWithRecent([records](int i) {
    return records.count(i) ? draw({1, 2, 3, 4, 5, 40, 6}) : draw({1, 2, 3, 4, 5, 6, 7});
  });
}

// Runs one paint against a fresh AppState, so no setting leaks from one call to the next. The
// recording is returned by value and stays usable after that state is gone.
RecordingDC painted(core::DrawHistory& h, int testedNumber, int countedPerDraw) {
  AppState s(h);
  s.testedNumber = static_cast<std::int16_t>(testedNumber);
  s.countedPerDraw = static_cast<std::int16_t>(countedPerDraw);
  RecordingDC dc;
  paintRegressionAnalyzer(dc, s);
  return dc;
}

// Picks the hit bars out by their pen, purple and 2 wide, and checks that each spans the full
// chart height from y = 365 up to 95. The x values keep drawing order, which the tests compare as
// oldest hit first.
std::vector<int> barXs(const RecordingDC& dc) {
  std::vector<int> xs;
  for (const DrawCall& c : lines(dc, 2, PenStyle::Solid, colour::Purple)) {
    EXPECT_EQ(c.y1, 365);
    EXPECT_EQ(c.y2, 95);
    xs.push_back(c.x1);
  }
  return xs;
}

// Turns a missing text into a readable value, so that a comparison fails with a message instead of
// dereferencing null.
std::string textOrNone(const RecordingDC& dc, int x, int y) {
  const DrawCall* c = textAt(dc, x, y);
  return c ? c->text : "<none>";
}

// Where one period's regression line begins, and the y it reaches at its right end.
struct PeriodLine {
  Color colour;
  int startX, baseline;
};
// Ordered from the longest period to the shortest, matching the text rows at y = 18, 33, 48, 63
// and 78. Records stand 3 pixels apart from x = 9, so a line starts at its period's first record:
// 321 = 9 + 3 * 104 is record 105, and 597 = 9 + 3 * 196 is record 197.
const PeriodLine kLines[] = {
    {colour::Blue, 9, 297},  {colour::DarkGreen, 321, 263}, {colour::Grey, 477, 229},
    {colour::Red, 555, 195}, {colour::Magenta, 597, 161},
};

TEST(RegressionPaint, WorkedSixWeekExample) {
  // Hits at t = 3, 7 and 12 of the six weeks.
  core::DrawHistory h = fortyDrawnIn({199, 203, 208});
  const RecordingDC dc = painted(h, 40, 7);
  // Record i stands at x = 9 + 3 * (i - 1): 199 gives 603, 203 gives 615 and 208 gives 630.
  EXPECT_EQ(barXs(dc), (std::vector<int>{603, 615, 630}));  // 630: one right of the lines' end

  // Rise of each period's line over its own draws, in pixels below the baseline.
  const int rises[] = {21, 41, 74, 112, 57};
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k + 1);
    // Width 3 separates the period lines from the bars and ticks, which are 2 wide; the colour
    // then tells the periods apart.
    const auto line = lines(dc, 3, PenStyle::Solid, kLines[k].colour);
    ASSERT_EQ(line.size(), 1u);
    EXPECT_EQ(line[0].x1, kLines[k].startX);
    // y grows downwards, so a rising trend starts below its baseline and climbs to it at x = 629.
    EXPECT_EQ(line[0].y1, kLines[k].baseline + rises[k]);
    EXPECT_EQ(line[0].x2, 629);
    EXPECT_EQ(line[0].y2, kLines[k].baseline);
  }
  EXPECT_EQ(lines(dc, 3, PenStyle::Solid, colour::Magenta)[0].describe(),
            "line (597,218)-(629,161) solid w3 #ff00ff");

  struct Cell {
    int x;
    const char* text;
  };
  // With 12 draws and hits at 3, 7 and 12, the covariance sum is 22 - 3 * 6.5 = 2.5 and the sum
  // for t is 143. The slope 2.5 / 143, times 1000, is 17.48; the correlation is 2.5 / sqrt(143 *
  // 2.25) = 0.1394, and its square is 1.943%. The frequency is 3 / 12, beside the expected 7 / 49
  // = 14.29%.
  for (const Cell c : {Cell{10, "Past 6 Weeks"}, Cell{130, "Reg.Factor="}, Cell{205, "  17.48"},
                       Cell{280, "Cor="}, Cell{310, "  0.1394"}, Cell{370, "{ 1.943%}"},
                       Cell{470, "Freq="}, Cell{510, "25.00%"}, Cell{570, "{14.29%}"}}) {
    ASSERT_NE(textAt(dc, c.x, 78), nullptr) << c.x;
    EXPECT_EQ(textAt(dc, c.x, 78)->text, c.text);
    EXPECT_EQ(textAt(dc, c.x, 78)->textColor, colour::Magenta);
  }
}

// Without hits the slope is zero, but a correlation would divide by a zero variance, so it and its
// square show dashes.
TEST(RegressionPaint, NeverDrawnGivesFlatLinesAndPlaceholders) {
  core::DrawHistory h = fortyDrawnIn({});
  const RecordingDC dc = painted(h, 40, 7);
  EXPECT_TRUE(barXs(dc).empty());
  const char* names[] = {"Past 2 Years", "Past Year", "Past 6 Months", "Past 3 Months", "Past 6 Weeks"};
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(names[k]);
    const int y = 15 * (k + 1) + 3;
    EXPECT_EQ(textOrNone(dc, 10, y), names[k]);
    EXPECT_EQ(textAt(dc, 10, y)->textColor, kLines[k].colour);
    EXPECT_EQ(textOrNone(dc, 205, y), "   0.00");
    EXPECT_EQ(textOrNone(dc, 310, y), "  --.---");
    EXPECT_EQ(textOrNone(dc, 370, y), "{--.---%}");
    EXPECT_EQ(textOrNone(dc, 510, y), " 0.00%");
    const auto line = lines(dc, 3, PenStyle::Solid, kLines[k].colour);
    ASSERT_EQ(line.size(), 1u);
    EXPECT_EQ(line[0].y1, kLines[k].baseline);
    EXPECT_EQ(line[0].y2, kLines[k].baseline);
  }
}

TEST(RegressionPaint, FullFrequencyShowsWithoutItsPercentSign) {
  // Records 197 to 208 are exactly the last 12 draws, so each draw of the six weeks is a hit.
  core::DrawHistory h = fortyDrawnIn({197, 198, 199, 200, 201, 202, 203, 204, 205, 206, 207, 208});
  const RecordingDC dc = painted(h, 40, 7);
  // The frequency field is six characters wide, as in "25.00%"; "100.00" already fills it.
  EXPECT_EQ(textOrNone(dc, 510, 78), "100.00");
  // Hits in every draw vary as little as none at all, so the correlation is undefined here too.
  EXPECT_EQ(textOrNone(dc, 370, 78), "{--.---%}");
}

TEST(RegressionPaint, BonusOnlyDrawingCountsOnlyWhenIncluded) {
  // 40 is the bonus of the latest draw only.
  core::DrawHistory h = fixtures::historyWithRecent([](int i) {
    return i == 208 ? draw({1, 2, 3, 4, 5, 6, 40}) : draw({1, 2, 3, 4, 5, 6, 7});
  });
  struct Case {
    int countedPerDraw;
    const char* bonus;
    const char* expected;
    std::vector<int> bars;
  };
  // The expected frequency follows the count of numbers per draw: 6 / 49 = 12.24% and 7 / 49 =
  // 14.29%. It does not depend on the period, so all five rows show the same value.
  for (const Case& c : {Case{6, "Excluded", "{12.24%}", {}}, Case{7, "Included", "{14.29%}", {630}}}) {
    SCOPED_TRACE(c.bonus);
    const RecordingDC dc = painted(h, 40, c.countedPerDraw);
    EXPECT_EQ(barXs(dc), c.bars);
    EXPECT_EQ(textOrNone(dc, 350, 3), c.bonus);
    EXPECT_EQ(textAt(dc, 350, 3)->textColor, colour::Yellow);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(textOrNone(dc, 570, 15 * k + 3), c.expected);
  }
}

TEST(RegressionPaint, CaptionsTicksAndTestedNumber) {
  core::DrawHistory h = core::DrawHistory::builtIn();
  const RecordingDC dc = painted(h, 7, 7);
  // The background must be the first call, since a filled rectangle drawn later would cover the
  // chart.
  EXPECT_EQ(dc.calls().front().describe(), "rect (1,1)-(637,439) pen w3 #ff0000 brush #c0c0c0");
  EXPECT_EQ(textOrNone(dc, 230, 375), "Frequency and Regression Chart");
  EXPECT_EQ(textAt(dc, 230, 375)->textColor, colour::DarkRed);
  for (const auto& [x, y, text] : {std::tuple{10, 3, "Tested Time-Period"},
                                   std::tuple{7, 375, "<-Two Years Back"},
                                   std::tuple{569, 375, "Present->"},
                                   std::tuple{500, 3, "Tested Number:"},
                                   std::tuple{235, 3, "Bonus Numbers:"}}) {
    EXPECT_EQ(textOrNone(dc, x, y), text);
    EXPECT_EQ(textAt(dc, x, y)->textColor, colour::DarkBlue);
  }
  // A single digit is padded to two characters, so 7 and 49 take the same width.
  EXPECT_EQ(textOrNone(dc, 610, 3), " 7");
  EXPECT_EQ(textAt(dc, 610, 3)->textColor, colour::Yellow);
  EXPECT_EQ(textOrNone(painted(h, 49, 7), 610, 3), "49");

  const auto ticks = lines(dc, 2, PenStyle::Solid, colour::DarkBlue);
  // One tick per record: the last stands at 9 + 3 * 207 = 630, in line with the latest draw's bar.
  ASSERT_EQ(ticks.size(), 208u);
  EXPECT_EQ(ticks.front().describe(), "line (9,368)-(9,371) solid w2 #00007f");
  EXPECT_EQ(ticks.back().describe(), "line (630,368)-(630,371) solid w2 #00007f");
  for (const DrawCall& c : dc.ofKind(DrawCall::Kind::Text)) EXPECT_EQ(c.bkColor, colour::BackgroundGrey);
}

TEST(RegressionPaint, BuiltInLatestDrawStandsAtTheRightEnd) {
  core::DrawHistory h = core::DrawHistory::builtIn();
  // The latest draw is 1 3 6 11 27 47, bonus 18.
  const auto bars1 = barXs(painted(h, 1, 7));
  ASSERT_FALSE(bars1.empty());
  EXPECT_EQ(bars1.back(), 630);
  const auto bars18 = barXs(painted(h, 18, 6));
  // 18 may have been drawn earlier, so bars are allowed, just not at the latest draw. The empty
  // test comes first because back() needs an element.
  EXPECT_TRUE(bars18.empty() || bars18.back() != 630);
  EXPECT_EQ(barXs(painted(h, 18, 7)).back(), 630);
}

}  // namespace
}  // namespace kv::ui
