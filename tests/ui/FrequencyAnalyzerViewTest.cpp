// The frequency analyzer's bar chart as drawn (RecordingDC): bars, guide lines, the count
// axis with its label steps, the captions.
#include "ui/views/FrequencyAnalyzerView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "platform/RecordingDC.h"
#include "tests/core/HandMadeHistory.h"
#include "ui/Draw.h"
#include "RecordingQueries.h"

namespace kv::ui {
namespace {

using testing::lines;
using testing::textAt;

using platform::DrawCall;
using platform::PenStyle;
using platform::RecordingDC;

RecordingDC painted(core::DrawHistory& h, int timePeriod, int countedPerDraw) {
  AppState s(h);
  s.timePeriod = static_cast<std::int16_t>(timePeriod);
  s.countedPerDraw = static_cast<std::int16_t>(countedPerDraw);
  RecordingDC dc;
  paintFrequencyAnalyzer(dc, s);
  return dc;
}

// Bars by number, from their x = 12n + 39.
std::map<int, DrawCall> bars(const RecordingDC& dc) {
  std::map<int, DrawCall> out;
  for (const DrawCall& c : lines(dc, 3, PenStyle::Solid, colour::Purple)) out[(c.x1 - 39) / 12] = c;
  return out;
}

// Guide lines by the x of the bar they lead to.
std::map<int, DrawCall> guides(const RecordingDC& dc) {
  std::map<int, DrawCall> out;
  for (const DrawCall& c : lines(dc, 1, PenStyle::Dotted, colour::Magenta)) out[c.x2] = c;
  return out;
}

TEST(FrequencyAnalyzerPaint, BuiltInTwoYearBarsAndGuides) {
  core::DrawHistory h = core::DrawHistory::builtIn();
  const RecordingDC dc = painted(h, 1, 7);
  // Counts 18 (numbers 11 and 29) to 45 (number 30): scale 12.
  const auto b = bars(dc);
  const auto g = guides(dc);
  ASSERT_EQ(b.size(), 49u);
  struct Case {
    int number, count;
  };
  for (const Case c : {Case{30, 45}, Case{1, 36}, Case{21, 41}, Case{2, 21}}) {
    SCOPED_TRACE(c.number);
    const int x = 12 * c.number + 39;
    const int top = 355 - (c.count - 18) * 12;
    const DrawCall& bar = b.at(c.number);
    EXPECT_EQ(bar.x1, x);
    EXPECT_EQ(bar.y1, 355);
    EXPECT_EQ(bar.x2, x);
    EXPECT_EQ(bar.y2, top);
    const DrawCall& guide = g.at(x);
    EXPECT_EQ(guide.x1, 41);
    EXPECT_EQ(guide.y1, top);
    EXPECT_EQ(guide.y2, top);
  }
  // The two smallest get stubs and no guide line; every other number has one.
  for (int n : {11, 29}) {
    EXPECT_EQ(b.at(n).y2, 356);
    EXPECT_EQ(g.count(12 * n + 39), 0u);
  }
  EXPECT_EQ(g.size(), 47u);
}

TEST(FrequencyAnalyzerPaint, PeriodAndBonusSettingChooseTheCountedDraws) {
  core::DrawHistory h = core::DrawHistory::builtIn();
  struct Case {
    int timePeriod, countedPerDraw;
    const char* caption;
    const char* bonus;
    int number4Top;  // number 4 is the most drawn of the six weeks
  };
  const Case cases[] = {
      {5, 7, "Past 6 Weeks - 12 Draws", "Included", 355 - 5 * 66},
      {5, 6, "Past 6 Weeks - 12 Draws", "Excluded", 355 - 4 * 82},
      {1, 6, "Past 2 Years - 208 Draws", "Excluded", 355 - (24 - 12) * 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    const RecordingDC dc = painted(h, c.timePeriod, c.countedPerDraw);
    ASSERT_NE(textAt(dc, 450, 5), nullptr);
    EXPECT_EQ(textAt(dc, 450, 5)->text, c.caption);
    EXPECT_EQ(textAt(dc, 450, 5)->textColor, colour::DarkRed);
    EXPECT_EQ(textAt(dc, 265, 5)->text, c.bonus);
    EXPECT_EQ(textAt(dc, 265, 5)->textColor, colour::Blue);
    EXPECT_EQ(bars(dc).at(4).y2, c.number4Top);
  }
  // Number 18 was drawn twice in the six weeks, both times as the bonus.
  EXPECT_EQ(bars(painted(h, 5, 7)).at(18).y2, 355 - 2 * 66);
  EXPECT_EQ(bars(painted(h, 5, 6)).at(18).y2, 356);
}

TEST(FrequencyAnalyzerPaint, OtherPeriodCaptions) {
  core::DrawHistory h = core::DrawHistory::builtIn();
  EXPECT_EQ(textAt(painted(h, 2, 7), 450, 5)->text, "Past Year - 104 Draws");
  EXPECT_EQ(textAt(painted(h, 3, 7), 450, 5)->text, "Past 6 Months - 52 Draws");
  EXPECT_EQ(textAt(painted(h, 4, 7), 450, 5)->text, "Past 3 Months - 26 Draws");
}

TEST(FrequencyAnalyzerPaint, FrameAxesAndCaptionsOnGrey) {
  core::DrawHistory h = core::DrawHistory::builtIn();
  const RecordingDC dc = painted(h, 1, 7);
  const DrawCall& frame = dc.calls().front();
  EXPECT_EQ(frame.describe(), "rect (1,1)-(637,439) pen w3 #ff0000 brush #c0c0c0");
  const auto axes = lines(dc, 3, PenStyle::Solid, colour::DarkGreen);
  ASSERT_EQ(axes.size(), 2u);
  EXPECT_EQ(axes[0].describe(), "line (38,357)-(630,357) solid w3 #007f00");
  EXPECT_EQ(axes[1].describe(), "line (40,5)-(40,356) solid w3 #007f00");
  EXPECT_EQ(textAt(dc, 150, 5)->text, "Bonus Numbers:");
  EXPECT_EQ(textAt(dc, 150, 5)->textColor, colour::DarkBlue);
  for (const DrawCall& c : dc.ofKind(DrawCall::Kind::Text)) EXPECT_EQ(c.bkColor, colour::BackgroundGrey);
}

TEST(FrequencyAnalyzerPaint, NumberLabelsStandDigitAboveDigit) {
  core::DrawHistory h = core::DrawHistory::builtIn();
  const RecordingDC dc = painted(h, 1, 7);
  struct Case {
    int number;
    const char* upper;
    const char* lower;
  };
  for (const Case c : {Case{1, " ", "1"}, Case{9, " ", "9"}, Case{10, "1", "0"}, Case{49, "4", "9"}}) {
    const int x = 12 * c.number + 35;
    ASSERT_NE(textAt(dc, x, 363), nullptr) << c.number;
    EXPECT_EQ(textAt(dc, x, 363)->text, c.upper);
    EXPECT_EQ(textAt(dc, x, 376)->text, c.lower);
    EXPECT_EQ(textAt(dc, x, 376)->textColor, colour::Yellow);
  }
}

// The count axis for hand-made counts of the past two years, numbers 1 (smallest) and
// 2 (largest), the others in between.
struct AxisCase {
  int smallest, largest;
  int scale;
  std::vector<int> labelled;     // count values that get a label and a long tick
  int highestTickValue;          // ticks stop below offset 335
  int firstSkippedValue;         // its offset is 335 or more, still below 350
};

void PrintTo(const AxisCase& c, std::ostream* os) { *os << "counts " << c.smallest << ".." << c.largest; }

class FrequencyAxis : public ::testing::TestWithParam<AxisCase> {};

TEST_P(FrequencyAxis, LabelStepsAndSkippedTopTicks) {
  const AxisCase& c = GetParam();
  core::DrawHistory h =
      fixtures::historyWithCounts(fixtures::countsWithRange(208, c.smallest, c.largest), 1);
  const RecordingDC dc = painted(h, 1, 7);

  std::map<int, DrawCall> ticks;  // by y
  for (const DrawCall& t : lines(dc, 1, PenStyle::Solid, colour::Purple)) ticks[t.y1] = t;
  for (int v = c.smallest + 1; v <= c.highestTickValue; ++v) {
    SCOPED_TRACE(v);
    const int offset = (v - c.smallest) * c.scale;
    ASSERT_EQ(ticks.count(355 - offset), 1u);
    const bool labelled = std::find(c.labelled.begin(), c.labelled.end(), v) != c.labelled.end();
    EXPECT_EQ(ticks[355 - offset].x1, labelled ? 35 : 37);
    EXPECT_EQ(ticks[355 - offset].x2, 39);
    const DrawCall* label = textAt(dc, 8, 347 - offset);
    if (labelled) {
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->text, numberText(v, 3));
      EXPECT_EQ(label->textColor, colour::DarkBlue);
    } else {
      EXPECT_EQ(label, nullptr);
    }
  }
  EXPECT_EQ(ticks.size(), static_cast<size_t>(c.highestTickValue - c.smallest));
  const int skipped = (c.firstSkippedValue - c.smallest) * c.scale;
  EXPECT_GE(skipped, 335);
  EXPECT_LT(skipped, 350);
  EXPECT_EQ(ticks.count(355 - skipped), 0u);

  ASSERT_NE(textAt(dc, 8, 350), nullptr);
  EXPECT_EQ(textAt(dc, 8, 350)->text, numberText(c.smallest, 3));
  // The smallest count gets a stub, the largest reaches (largest - smallest) x scale.
  EXPECT_EQ(bars(dc).at(1).y2, 356);
  EXPECT_EQ(bars(dc).at(2).y2, 355 - (c.largest - c.smallest) * c.scale);
}

INSTANTIATE_TEST_SUITE_P(
    Scales, FrequencyAxis,
    ::testing::Values(
        // 331 / 20: scale 16, every second value labelled.
        AxisCase{20, 40, 16, {22, 24, 26, 28, 30, 32, 34, 36, 38, 40}, 40, 41},
        // 331 / 19: scale 17, every value labelled.
        AxisCase{20, 39, 17, {21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39},
                 39, 40},
        // 331 / 60: scale 5, every fourth value labelled.
        AxisCase{0, 60, 5, {4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48, 52, 56, 60, 64}, 66, 67}));

}  // namespace
}  // namespace kv::ui
