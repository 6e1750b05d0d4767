// The frequency chart's picture: axes, scale ticks and labels, bars and captions.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "core/ArchiveFrequency.h"
#include "platform/RecordingDC.h"
#include "ui/views/FrequencyChartView.h"
#include "RecordingQueries.h"

namespace kv::ui {
namespace {

using testing::textAt;

using platform::DrawCall;
using platform::PenStyle;
using platform::RecordingDC;

// Holds one history, state and recording for a test, which paints the chart and then reads the
// recorded calls back by coordinate. In those calls number n stands at x = 12n + 39, and a count
// lies its offset above y 355, so offset 331 is y 24. The history must stay declared before the
// state, since members are built in that order and the state is built from it.
struct FrequencyChartFixture : ::testing::Test {
  core::DrawHistory history = core::DrawHistory::builtIn();
  AppState state{history};
  RecordingDC dc;

  // As the date window leaves it after its last refresh.
  void paintAt(int selectedDraw, int countedPerDraw) {
    state.selectedDraw = selectedDraw;
    state.countedPerDraw = static_cast<std::int16_t>(countedPerDraw);
    // Given the same record as selectedDraw, so the date state and the counted range name one
    // draw.
    core::setCurrentDate(state.dates, core::dateOfArchiveDraw(selectedDraw), selectedDraw);
    // Drops the calls of an earlier paint; a test that paints twice would otherwise find the first
    // picture's texts and lines.
    dc.clear();
    paintFrequencyChart(dc, state);
  }
  std::vector<DrawCall> linesFrom(int x, int y) const {
    std::vector<DrawCall> out;
    for (const DrawCall& c : dc.ofKind(DrawCall::Kind::Line))
      if (c.x1 == x && c.y1 == y) out.push_back(c);
    return out;
  }
  // Ticks are the purple width-1 lines ending on the axis at x 39.
  std::vector<DrawCall> ticks() const {
    std::vector<DrawCall> out;
    // The bars share the colour but are 3 wide, and the guide lines are magenta, so width, colour
    // and end point together pick out the ticks.
    for (const DrawCall& c : dc.ofKind(DrawCall::Kind::Line))
      if (c.x2 == 39 && c.pen.width == 1 && c.pen.color == colour::Purple) out.push_back(c);
    return out;
  }
};

// With one draw the counts are only 0 and 1, so a single count takes the full 331 pixels: its tick
// is at 355 - 331 = 24 and its label 8 higher, at 16. The next value would lie at 662, far past
// the top, which leaves one tick.
TEST_F(FrequencyChartFixture, FirstDrawAloneFillsTheHeightWithOneTick) {
  paintAt(0, 7);
  const auto t = ticks();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].x1, 35);  // long: value 1 is labelled
  EXPECT_EQ(t[0].y1, 24);  // offset 331
  const DrawCall* label = textAt(dc, 3, 16);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text, "   1");
  EXPECT_EQ(label->textColor, colour::Purple);
  ASSERT_NE(textAt(dc, 3, 355), nullptr);
  EXPECT_EQ(textAt(dc, 3, 355)->text, "   0");

  // All seven numbers of record 0, the bonus 13 among them, because the paint counts 7 per draw.
  const std::vector<int> drawn{3, 11, 12, 13, 14, 41, 43};
  for (int n = 1; n <= 49; ++n) {
    const int x = 12 * n + 39;
    const bool isDrawn = std::find(drawn.begin(), drawn.end(), n) != drawn.end();
    const auto bar = linesFrom(x, 355);
    ASSERT_EQ(bar.size(), 1u) << n;
    EXPECT_EQ(bar[0].x2, x);
    // A number at the smallest count still gets a line, a stub one pixel down to 356 instead of a
    // bar of no height.
    EXPECT_EQ(bar[0].y2, isDrawn ? 24 : 356) << n;
    EXPECT_EQ(bar[0].pen, (platform::Pen{PenStyle::Solid, 3, colour::Purple}));
    // The guide is looked for at the height of the bar's end: at 24 for a drawn number, and at 356
    // for the others, where none may lead to the stub.
    bool guide = false;
    for (const DrawCall& c : linesFrom(41, isDrawn ? 24 : 356))
      guide = guide || (c.x2 == x && c.pen == platform::Pen{PenStyle::Dotted, 1, colour::Magenta});
    EXPECT_EQ(guide, isDrawn) << n;
  }
}

TEST_F(FrequencyChartFixture, BonusExcludedLeavesTheBonusNumberAStub) {
  paintAt(0, 6);
  // Counting 6 per draw leaves out 13 but keeps 14, whose bar still fills the height.
  EXPECT_EQ(linesFrom(12 * 13 + 39, 355).at(0).y2, 356);
  EXPECT_EQ(linesFrom(12 * 14 + 39, 355).at(0).y2, 24);
  ASSERT_NE(textAt(dc, 440, 5), nullptr);
  EXPECT_EQ(textAt(dc, 440, 5)->text, "Excluded");
  EXPECT_EQ(textAt(dc, 440, 5)->textColor, colour::Blue);
}

TEST_F(FrequencyChartFixture, CaptionsNameTheFirstAndTheEndDraw) {
  paintAt(0, 7);
  ASSERT_NE(textAt(dc, 51, 415), nullptr);
  EXPECT_TRUE(textAt(dc, 51, 415)->text.ends_with(" (1 Draw)"));
  // Record indexes start at 0, so selecting 1344 counts 1345 draws, just as index 0 gave "1 Draw"
  // above.
  paintAt(1344, 7);
  EXPECT_EQ(textAt(dc, 440, 5)->text, "Included");
  EXPECT_EQ(textAt(dc, 51, 395)->text, "Saturday June 12, 1982");
  const std::string to = textAt(dc, 51, 415)->text;
  EXPECT_TRUE(to.starts_with("Wednesday December 11, 1996  ")) << to;
  EXPECT_TRUE(to.ends_with(" (1345 Draws)")) << to;
  for (const auto& [x, y, text] :
       std::vector<std::tuple<int, int, std::string>>{{50, 5, "Number of Times Numbers Drawn"},
                                                      {5, 395, "From:"},
                                                      {22, 415, "To:"},
                                                      {325, 5, "Bonus Numbers:"}}) {
    ASSERT_NE(textAt(dc, x, y), nullptr) << text;
    EXPECT_EQ(textAt(dc, x, y)->text, text);
    EXPECT_EQ(textAt(dc, x, y)->textColor, colour::DarkBlue);
  }
}

TEST_F(FrequencyChartFixture, WholeArchiveTicksStayBelowTheTopAndLabelEveryStep) {
  paintAt(1344, 7);
  // Worked out from the same counts the chart should use, so the label step and smallest value
  // below follow the archive instead of being written in.
  const core::ChartScale scale = core::chartScale(core::countArchiveDrawings(history, 1344, 7));
  const auto t = ticks();
  ASSERT_FALSE(t.empty());
  int labelled = 0;
  for (const DrawCall& tick : t) {
    EXPECT_GT(tick.y1, 355 - 335) << "no tick at an offset of 335 or more";
    if (tick.x1 == 35) {
      ++labelled;
      const DrawCall* label = textAt(dc, 3, tick.y1 - 8);
      ASSERT_NE(label, nullptr) << "label beside the long tick at " << tick.y1;
      EXPECT_EQ(std::stoi(label->text) % scale.labelStep, 0);
    }
  }
  // Without this the loop would pass even if no tick were long and no label had been checked.
  EXPECT_GT(labelled, 0);
  EXPECT_EQ(std::stoi(textAt(dc, 3, 355)->text), scale.smallest);
  // The number labels below the axis: one character above the other.
  EXPECT_EQ(textAt(dc, 12 * 7 + 35, 363)->text, " ");
  EXPECT_EQ(textAt(dc, 12 * 7 + 35, 376)->text, "7");
  EXPECT_EQ(textAt(dc, 12 * 49 + 35, 363)->text, "4");
  EXPECT_EQ(textAt(dc, 12 * 49 + 35, 376)->text, "9");
}

// Records 0..6 hold every number once; records 7..46 add 1..6 forty times, 7 thirty-seven
// times and 8 three times. Up to record 46: smallest 1, largest 41, 8.275 px per count.
core::DrawHistory fractionalScaleHistory() {
  std::vector<core::DrawRecord> archive(core::kBuiltInArchiveCount,
                                        core::DrawRecord{{1, 2, 3, 4, 5, 6, 7}});
  // Row k gives the numbers 7k + 1 to 7k + 7, so row 0 holds 1..7 and row 6 holds 43..49.
  for (size_t k = 0; k < 7; ++k)
    for (int j = 1; j <= 7; ++j) archive[k].at(j) = static_cast<std::uint8_t>(7 * k + j);
  // Replaces the seventh number in three of the filler records. Up to record 46 this gives 7 a
  // count of 1 + 37 = 38 and 8 a count of 1 + 3 = 4.
  for (size_t k = 7; k < 10; ++k) archive[k].at(7) = 8;
  return core::DrawHistory::fromArchive(std::move(archive));
}

// The scale is 331 / (41 - 1) = 8.275, so rounding and truncating give different pixels. The
// expected bars of 7 and 8 also need the seventh number counted, which the test leaves to the
// state's default.
TEST(FrequencyChartScale, FractionalScaleTruncatesTicksAndBars) {
  core::DrawHistory history = fractionalScaleHistory();
  AppState state{history};
  state.selectedDraw = 46;
  RecordingDC dc;
  paintFrequencyChart(dc, state);

  std::vector<int> tickYs;
  std::vector<int> longTickYs;
  for (const DrawCall& c : dc.ofKind(DrawCall::Kind::Line)) {
    if (c.x2 != 39 || c.pen != platform::Pen{PenStyle::Solid, 1, colour::Purple}) continue;
    tickYs.push_back(c.y1);
    if (c.x1 == 35) longTickYs.push_back(c.y1);
  }
  // One tick per count value 2..41; the offsets are the truncated running sum of the scale
  // (the 40th sums to 330.99..., not 40 x 8.275 = 331), the next two lie at 335 or above.
  ASSERT_EQ(tickYs.size(), 40u);
  EXPECT_EQ((std::vector<int>(tickYs.begin(), tickYs.begin() + 4)),
            (std::vector<int>{355 - 8, 355 - 16, 355 - 24, 355 - 33}));
  EXPECT_EQ(tickYs.back(), 355 - 330);
  // A label every second value: 2, 4, ... 40, beside its long tick.
  ASSERT_EQ(longTickYs.size(), 20u);
  // The first tick is for value 2, one above the smallest count, and it is already a labelled one:
  // 355 - 8 = 347.
  EXPECT_EQ(longTickYs.front(), 347);
  std::vector<std::string> labels;
  for (const DrawCall& c : dc.ofKind(DrawCall::Kind::Text))
    if (c.x1 == 3 && c.textColor == colour::Purple) labels.push_back(c.text);
  // Twenty labels beside the long ticks plus the one at the foot, in the order they were painted,
  // with the foot label last.
  ASSERT_EQ(labels.size(), 21u);
  EXPECT_EQ(labels.front(), "   2");
  EXPECT_EQ(labels[19], "  40");
  EXPECT_EQ(labels.back(), "   1") << "the foot label, the smallest count";

  // Finds the vertical line rising from the axis at number n; -1 is no height a bar can have, so a
  // missing bar fails the comparison.
  const auto barTop = [&dc](int n) {
    for (const DrawCall& c : dc.ofKind(DrawCall::Kind::Line))
      if (c.x1 == 12 * n + 39 && c.y1 == 355 && c.x2 == c.x1) return c.y2;
    return -1;
  };
  // The bar multiplies where the ticks add up, so it ends at 331 while the tick for the same
  // count, 41, is at 330.
  EXPECT_EQ(barTop(1), 355 - 331);  // 40 x 8.275
  EXPECT_EQ(barTop(7), 355 - 306);  // 37 x 8.275 = 306.175
  EXPECT_EQ(barTop(8), 355 - 24);   // 3 x 8.275 = 24.825, truncated, not rounded
  EXPECT_EQ(barTop(9), 356);        // at the smallest count: the stub
}

// The filled rectangle has to be the first call, since painted later it would cover the chart. The
// texts carry the same grey behind them, so they leave no patches on it.
TEST_F(FrequencyChartFixture, PaintsOverAClearedFramedArea) {
  paintAt(100, 7);
  const DrawCall& first = dc.calls().at(0);
  EXPECT_EQ(first.kind, DrawCall::Kind::Rectangle);
  EXPECT_EQ((std::vector<int>{first.x1, first.y1, first.x2, first.y2}),
            (std::vector<int>{1, 1, 637, 439}));
  EXPECT_EQ(first.pen.color, colour::Red);
  EXPECT_EQ(first.brush.color, colour::BackgroundGrey);
  for (const DrawCall& c : dc.ofKind(DrawCall::Kind::Text))
    EXPECT_EQ(c.bkColor, colour::BackgroundGrey) << c.describe();
}

}  // namespace
}  // namespace kv::ui
