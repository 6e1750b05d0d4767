// The overdue chart as drawn (RecordingDC): bar heights in steps of 4 pixels, guide
// lines above the bars, the rating axis, and a chart of equal values.
#include "ui/views/OverdueView.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "platform/RecordingDC.h"
#include "ui/Draw.h"
#include "RecordingQueries.h"

namespace kv::ui {
namespace {

using testing::lines;
using testing::textAt;

using platform::DrawCall;
using platform::PenStyle;
using platform::RecordingDC;

// Bar heights by number; checks each bar's foot and column.
std::map<int, int> barHeights(const RecordingDC& dc) {
  // Bars are recognised by their pen alone, 3 wide, solid and dark red. Number n stands at x = 12n
  // + 39, so the bar at x = 51 belongs to number 1. Two bars for one number would share a map
  // entry, so callers check the map's size to see that no number is missing.
  std::map<int, int> out;
  for (const DrawCall& c : lines(dc, 3, PenStyle::Solid, colour::DarkRed)) {
    EXPECT_EQ(c.y1, 355);
    EXPECT_EQ(c.x1, c.x2);
    EXPECT_EQ((c.x1 - 39) % 12, 0);
    // A bar without height is drawn as a stub from 355 down to 356, which the subtraction would
    // turn into -1, so it is read as 0. Otherwise the height is the distance up from the foot: a
    // top at 303 gives 52.
    out[(c.x1 - 39) / 12] = c.y2 == 356 ? 0 : 355 - c.y2;
  }
  return out;
}

std::map<int, DrawCall> guides(const RecordingDC& dc) {
  // A guide ends at its bar's column, so the number comes from x2; x1 is the same for the guides
  // checked below.
  std::map<int, DrawCall> out;
  for (const DrawCall& c : lines(dc, 1, PenStyle::Dotted, colour::Magenta)) out[(c.x2 - 39) / 12] = c;
  return out;
}

RecordingDC painted(int countedPerDraw) {
  // The history is built once and shared by the calls, while the state is new in each, so the
  // bonus setting of one painting can't reach the next.
  static core::DrawHistory h = core::DrawHistory::builtIn();
  AppState s(h);
  s.countedPerDraw = static_cast<std::int16_t>(countedPerDraw);
  RecordingDC dc;
  paintOverdueChart(dc, s);
  return dc;
}

TEST(OverduePaint, BuiltInBarsInStepsOfFourWithGuidesAbove) {
  struct Case {
    int countedPerDraw;
    std::map<int, int> heights;  // some numbers' heights
  };
  // Seven counted numbers include the bonus and six leave it out. Numbers 21 and 28 keep their
  // heights in both cases.
  const Case cases[] = {
      {7, {{21, 0}, {28, 328}, {4, 52}, {1, 124}, {22, 312}}},
      {6, {{21, 0}, {28, 328}, {18, 308}, {45, 296}, {42, 68}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.countedPerDraw);
    const RecordingDC dc = painted(c.countedPerDraw);
    const auto heights = barHeights(dc);
    ASSERT_EQ(heights.size(), 49u);
    for (const auto& [n, height] : c.heights) EXPECT_EQ(heights.at(n), height) << n;
    const auto g = guides(dc);
    for (const auto& [n, height] : heights) {
      EXPECT_EQ(height % 4, 0) << n;
      // A stub must have no guide line at all, so the lookups below are skipped for it.
      if (height == 0) {
        EXPECT_EQ(g.count(n), 0u) << n;
        continue;
      }
      ASSERT_EQ(g.count(n), 1u) << n;
      EXPECT_EQ(g.at(n).x1, 45);
      // For number 4 with the bonus included, the height 52 puts the bar's top at 303 and the
      // guide at 302.
      EXPECT_EQ(g.at(n).y1, 354 - height);  // one pixel above the bar's top
      EXPECT_EQ(g.at(n).x2, 12 * n + 39);
      EXPECT_EQ(g.at(n).y2, 354 - height);
    }
  }
}

TEST(OverduePaint, RatingAxisAndCaptions) {
  const RecordingDC dc = painted(7);
  const auto ticks = lines(dc, 1, PenStyle::Solid, colour::Blue);
  ASSERT_EQ(ticks.size(), 10u);  // none at the foot
  for (int k = 1; k <= 10; ++k) {
    // Ticks are recorded from the foot upwards, 33 pixels apart: the first at y = 322, the tenth
    // at y = 25.
    EXPECT_EQ(ticks[static_cast<size_t>(k - 1)].describe(),
              "line (36," + std::to_string(355 - 33 * k) + ")-(39," + std::to_string(355 - 33 * k) +
                  ") solid w1 #0000ff");
  }
  // Labels start at 0 although the foot has no tick. A label's y is 8 pixels above its mark, so
  // the label 10 is at 17 for the tick at 25.
  for (int k = 0; k <= 10; ++k) {
    const DrawCall* label = textAt(dc, 18, 347 - 33 * k);
    ASSERT_NE(label, nullptr) << k;
    EXPECT_EQ(label->text, numberText(k, 2));
    EXPECT_EQ(label->textColor, colour::DarkBlue);
  }
  // The filled grey rectangle has to be the first call, because it would cover anything drawn
  // before it.
  EXPECT_EQ(dc.calls().front().describe(), "rect (1,1)-(637,439) pen w3 #ff0000 brush #c0c0c0");
  EXPECT_EQ(textAt(dc, 235, 5)->text, "Bonus Numbers:");
  EXPECT_EQ(textAt(dc, 235, 5)->textColor, colour::DarkBlue);
  EXPECT_EQ(textAt(dc, 350, 5)->text, "Included");
  EXPECT_EQ(textAt(dc, 350, 5)->textColor, colour::Blue);
  // The pointer is used within the same expression, while the temporary recording still exists;
  // keeping it for a later line would not be valid.
  EXPECT_EQ(textAt(painted(6), 350, 5)->text, "Excluded");
  // The digits of a column's number stand one above the other, 4 pixels left of the bar's x: for
  // 49, at x = 623 under the bar at 627.
  EXPECT_EQ(textAt(dc, 12 * 49 + 35, 363)->text, "4");
  EXPECT_EQ(textAt(dc, 12 * 49 + 35, 376)->text, "9");
  for (const DrawCall& c : dc.ofKind(DrawCall::Kind::Text)) EXPECT_EQ(c.bkColor, colour::BackgroundGrey);
}

TEST(OverduePaint, HeightsAreTruncatedToWholeStepsOfFour) {
  core::OverdueRatings r;
  r.highest = 331;  // scale 1: a value of v is v / 4 steps of 4 pixels
  // 331 / 4 is 82.75, cut to 82 steps, which gives 328. In the same way 7.99 gives one step and 4
  // pixels, not two steps.
  r.values[1] = 331;
  r.values[2] = 3.9;  // below one step: a stub
  r.values[3] = 4.0;
  r.values[4] = 7.99;
  RecordingDC dc;
  drawOverdueRatings(dc, r);
  const auto heights = barHeights(dc);
  EXPECT_EQ(heights.at(1), 328);
  EXPECT_EQ(heights.at(2), 0);
  EXPECT_EQ(heights.at(3), 4);
  EXPECT_EQ(heights.at(4), 4);
  // A value above 0 but below one step still counts as a stub, so it gets no guide.
  EXPECT_EQ(guides(dc).count(2), 0u);
  EXPECT_EQ(guides(dc).at(3).y1, 350);
}

TEST(OverduePaint, EqualValuesDrawOnlyStubs) {
  RecordingDC dc;
  drawOverdueRatings(dc, core::OverdueRatings{});  // every value 0, no spread
  const auto heights = barHeights(dc);
  // Bars with nothing to show are still drawn, one for each of the 49 numbers, rather than left
  // out.
  ASSERT_EQ(heights.size(), 49u);
  for (const auto& [n, height] : heights) EXPECT_EQ(height, 0) << n;
  EXPECT_TRUE(guides(dc).empty());
}

}  // namespace
}  // namespace kv::ui
