// The conjunction chart as drawn (RecordingDC), and its click handler in a live window.
#include "ui/views/ConjunctionView.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "platform/RecordingDC.h"
#include "ui/Commands.h"
#include "ui/Draw.h"
#include "ShellProgram.h"
#include "RecordingQueries.h"

namespace kv::ui {
namespace {

using testing::lines;
using testing::textAt;

using platform::DrawCall;
using platform::PenStyle;
using platform::RecordingDC;

// Takes plain ints so the tests can write records as number lists. The cast to uint8_t is needed
// because brace initialisation rejects a narrowing int. The seventh argument lands in the last
// slot, the bonus.
core::DrawRecord draw(int a, int b, int c, int d, int e, int f, int bonus) {
  auto u = [](int n) { return static_cast<std::uint8_t>(n); };
  return core::DrawRecord{{u(a), u(b), u(c), u(d), u(e), u(f), u(bonus)}};
}

// RecentDraws 1..208 are `filler` except the records given.
core::DrawHistory historyWithRecent(const std::map<int, core::DrawRecord>& recent,
                                    core::DrawRecord filler) {
  // Starts with a full-length archive of `filler`, so a number missing from both `filler` and
  // `recent` is never drawn at all.
  std::vector<core::DrawRecord> archive(core::kBuiltInArchiveCount, filler);
  // The ring is the archive's tail: i = 1 goes to the first of its last kRingSize records and i =
  // kRingSize to the very last. Keys must stay within that range, as operator[] checks nothing.
  for (const auto& [i, record] : recent)
    archive[static_cast<std::size_t>(core::kBuiltInArchiveCount - core::kRingSize + i - 1)] =
        record;
  return core::DrawHistory::fromArchive(std::move(archive));
}

// The bars, by the number whose column they stand in.
std::map<int, DrawCall> bars(const RecordingDC& dc) {
  // A bar is a vertical solid line of width 3 rising from y = 355 at x = 12 * n + 39, so x = 51
  // gives 1 and x = 627 gives 49. The remainder test drops lines between columns.
  std::map<int, DrawCall> out;
  for (const DrawCall& c : lines(dc, 3, PenStyle::Solid))
    if (c.x1 == c.x2 && c.y1 == 355 && (c.x1 - 39) % 12 == 0) out[(c.x1 - 39) / 12] = c;
  return out;
}

// Painting itself turns the pending x into a tested number. Columns are 12 pixels wide from x =
// 45, so the cases agree with (x - 45) / 12 + 1: 56 gives 1, 57 gives 2, 621 gives 49. The
// no-click value leaves the 5 set beforehand.
TEST(ConjunctionPaint, PendingClickChoosesTheColumnsNumber) {
  struct Case { std::int16_t x; int tested; };
  for (const Case& c : std::vector<Case>{{45, 1}, {56, 1}, {57, 2}, {620, 48}, {621, 49},
                                         {632, 49}, {kNoConjunctionClick, 5}}) {
    core::DrawHistory h = core::DrawHistory::builtIn();
    AppState s(h);
    s.testedNumber = 5;
    RecordingDC dc;
    paintConjunctionAnalyzer(dc, s, c.x);
    EXPECT_EQ(s.testedNumber, c.tested) << "x = " << c.x;
    // The tested number: yellow label, no bar; every other number has a bar.
    const DrawCall* label = textAt(dc, 12 * c.tested + 35, 376);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textColor, colour::Yellow);
    // The neighbour's label serves as the contrast; the remainder wraps it, so 48 compares with 49
    // and 49 with 1.
    EXPECT_EQ(textAt(dc, 12 * (c.tested % 49 + 1) + 35, 376)->textColor, colour::DarkRed);
    const auto b = bars(dc);
    EXPECT_EQ(b.size(), 48u);
    EXPECT_EQ(b.count(c.tested), 0u);
  }
}

// The tens digit stands at y = 363 and the units at y = 376 of the same column. A single-digit
// number has a blank in the tens line.
TEST(ConjunctionPaint, NumberLabelsAreSplitOverTwoLines) {
  core::DrawHistory h = core::DrawHistory::builtIn();
  AppState s(h);
  RecordingDC dc;
  paintConjunctionAnalyzer(dc, s, kNoConjunctionClick);
  EXPECT_EQ(textAt(dc, 12 * 7 + 35, 363)->text, " ");
  EXPECT_EQ(textAt(dc, 12 * 7 + 35, 376)->text, "7");
  EXPECT_EQ(textAt(dc, 12 * 42 + 35, 363)->text, "4");
  EXPECT_EQ(textAt(dc, 12 * 42 + 35, 376)->text, "2");
}

TEST(ConjunctionPaint, NeverDrawnTestedNumberGivesStubsAndTimes) {
  // 49 is never drawn: every count is 0, the scale is 317.
  core::DrawHistory h = historyWithRecent({}, draw(1, 2, 3, 4, 5, 6, 7));
  AppState s(h);
  s.testedNumber = 49;
  RecordingDC dc;
  paintConjunctionAnalyzer(dc, s, kNoConjunctionClick);
  EXPECT_EQ(textAt(dc, 558, 5)->text, "  0");
  EXPECT_EQ(textAt(dc, 590, 5)->text, "Times");
  EXPECT_EQ(textAt(dc, 480, 5)->text, "49");
  // A zero-height bar is still drawn as a one-pixel stub, from 355 to 356.
  for (const auto& [n, bar] : bars(dc)) EXPECT_EQ(bar.y2, 356) << n;
  // Every count equals the smallest, so no bar has a guide line.
  EXPECT_TRUE(lines(dc, 1, PenStyle::Dotted).empty());
  // One label above the foot: 1 at offset 317.
  EXPECT_EQ(textAt(dc, 8, 348)->text, "  0");
  // The tick for 1 is at 355 - 317 = 38 and its label 8 pixels higher, at 30.
  ASSERT_NE(textAt(dc, 8, 30), nullptr);
  EXPECT_EQ(textAt(dc, 8, 30)->text, "  1");
  EXPECT_EQ(textAt(dc, 8, 30)->textColor, colour::Purple);
}

TEST(ConjunctionPaint, DrawnOnceSaysTimeAndCountsTheBonusOnlyWhenIncluded) {
  // 10 is drawn once, as the bonus of record 200.
  core::DrawHistory h = historyWithRecent({{200, draw(30, 31, 32, 33, 34, 35, 10)}},
                                          draw(1, 2, 3, 4, 5, 6, 7));
  AppState s(h);
  s.testedNumber = 10;
  // The first paint relies on the state's initial setting, which counts the bonus.
  RecordingDC with;
  paintConjunctionAnalyzer(with, s, kNoConjunctionClick);
  EXPECT_EQ(textAt(with, 558, 5)->text, "  1");
  EXPECT_EQ(textAt(with, 590, 5)->text, "Time");
  EXPECT_EQ(textAt(with, 160, 5)->text, "Included");
  // 30 shares record 200 with 10, so its count is 1 against a smallest of 0: one step of the 317
  // scale.
  EXPECT_EQ(bars(with).at(30).y2, 355 - 317);

  // With six counted per draw the bonus slot is ignored, so 10 is never drawn and 30 falls back to
  // a stub. A second RecordingDC keeps the first paint's calls out of the queries.
  s.countedPerDraw = 6;
  RecordingDC without;
  paintConjunctionAnalyzer(without, s, kNoConjunctionClick);
  EXPECT_EQ(textAt(without, 558, 5)->text, "  0");
  EXPECT_EQ(textAt(without, 590, 5)->text, "Times");
  EXPECT_EQ(textAt(without, 160, 5)->text, "Excluded");
  EXPECT_EQ(textAt(without, 160, 5)->textColor, colour::Blue);
  EXPECT_EQ(bars(without).at(30).y2, 356);
}

// Equal counts leave a range of zero to divide the height by. The expected result puts the foot
// one below the common count, at 1, so that 2 stands a full 317 pixels up.
TEST(ConjunctionPaint, ZeroRangeDrawsFullBarsInsteadOfFailing) {
  // 49 is drawn with every other number exactly twice.
  std::map<int, core::DrawRecord> recent;
  // b runs 1, 7, ... 43 and then again, so the blocks of six cover 1 to 48 twice while 49 is in
  // all 16 records. The block's sixth number, b + 5, sits in the bonus slot, so the counts are
  // equal only while the bonus is counted.
  for (int k = 0; k < 16; ++k) {
    const int b = 6 * (k % 8) + 1;
    recent[k + 1] = draw(b, b + 1, b + 2, b + 3, b + 4, 49, b + 5);
  }
  core::DrawHistory h = historyWithRecent(recent, draw(1, 2, 3, 4, 5, 6, 7));
  AppState s(h);
  s.testedNumber = 49;
  RecordingDC dc;
  paintConjunctionAnalyzer(dc, s, kNoConjunctionClick);
  EXPECT_EQ(textAt(dc, 558, 5)->text, " 16");
  EXPECT_EQ(textAt(dc, 8, 348)->text, "  1");
  EXPECT_EQ(textAt(dc, 8, 30)->text, "  2");
  const auto b = bars(dc);
  ASSERT_EQ(b.size(), 48u);
  for (const auto& [n, bar] : b) EXPECT_EQ(bar.y2, 38) << n;
  // All 48 bars stand above the foot, so each has its guide, unlike in the all-zero case.
  EXPECT_EQ(lines(dc, 1, PenStyle::Dotted).size(), 48u);
}

// Periods 1 to 5 each have a caption, found at index p - 1. Each pass records into its own
// RecordingDC, so a caption from an earlier period can't satisfy the check.
TEST(ConjunctionPaint, PeriodCaptionFollowsTheTimePeriod) {
  core::DrawHistory h = core::DrawHistory::builtIn();
  AppState s(h);
  const char* captions[] = {"Past 2 Years - 208 Draws", "Past Year - 104 Draws",
                            "Past 6 Months - 52 Draws", "Past 3 Months - 26 Draws",
                            "Past 6 Weeks - 12 Draws"};
  for (int p = 1; p <= 5; ++p) {
    s.timePeriod = static_cast<std::int16_t>(p);
    RecordingDC dc;
    paintConjunctionAnalyzer(dc, s, kNoConjunctionClick);
    const DrawCall* caption = textAt(dc, 230, 5);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text, captions[p - 1]);
    EXPECT_EQ(caption->textColor, colour::DarkRed);
  }
}

TEST(ConjunctionPaint, SinceDayOneCountsNothingAndHasNoCaption) {
  // TimePeriod 6 starts past record 208: not the past two years in disguise.
  core::DrawHistory h = core::DrawHistory::builtIn();
  AppState s(h);
  s.timePeriod = 6;
  RecordingDC dc;
  paintConjunctionAnalyzer(dc, s, kNoConjunctionClick);
  // textAt gives nullptr when nothing was written at that point.
  EXPECT_EQ(textAt(dc, 230, 5), nullptr);
  EXPECT_EQ(textAt(dc, 558, 5)->text, "  0");
  for (const auto& [n, bar] : bars(dc)) EXPECT_EQ(bar.y2, 356) << n;
}

// A whole program in-process, with the conjunction window open.
class ConjunctionWindowTest : public ::testing::Test {
 protected:
  // The paint after opening uses up the first repaint, so a test that later sees needsPaint()
  // knows its own click caused it.
  ConjunctionWindowTest() {
    app.pressButton(cmd::ConjunctionAnalyses);
    app.paintPending();
  }
  // Looked up at each call. The reference cast throws std::bad_cast if another kind of window is
  // on top, which fails the test at that point.
  ConjunctionAnalyzerWindow& window() {
    return dynamic_cast<ConjunctionAnalyzerWindow&>(*app.topWindow());
  }

  // Must stay the first member: the references below bind to its parts, and members are
  // initialised in declaration order.
  testing::ShellProgram program;
  AppState& state = program.state;
  core::DrawHistory& history = program.history;
  platform::Application& app = program.app;
};

TEST_F(ConjunctionWindowTest, OpensWithNoPendingClick) {
  EXPECT_EQ(viewOnTop(program.app), ViewState::ConjunctionAnalyzer);
  EXPECT_EQ(window().pendingClickX(), kNoConjunctionClick);
  EXPECT_FALSE(window().needsPaint());
}

// The handler only stores x and asks for a repaint; the number changes when paintPending() runs,
// so the state is read after it. The points lie on the chart's inclusive edges: y from 31 to 392,
// and x up to 632.
TEST_F(ConjunctionWindowTest, ClickInsideTheChartTestsTheColumnsNumber) {
  struct Case { int x, y, tested; };
  for (const Case& c : std::vector<Case>{{56, 31, 1}, {57, 392, 2}, {632, 200, 49}}) {
    window().onLeftButtonDown(c.x, c.y);
    EXPECT_TRUE(window().needsPaint());
    app.paintPending();
    EXPECT_EQ(state.testedNumber, c.tested) << c.x << ", " << c.y;
  }
}

TEST_F(ConjunctionWindowTest, ClickOutsideTheChartChangesNothingAndCancels) {
  // x = 100 is in column 5, so a click that survived would show up below as tested number 5.
  window().onLeftButtonDown(100, 200);  // pending, not yet painted
  // Each point is one pixel beyond one edge. The first cancels the pending click; the rest show
  // that an outside click isn't stored either.
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{44, 200}, {633, 200},
                                                             {100, 30}, {100, 393}}) {
    window().onLeftButtonDown(x, y);
    EXPECT_EQ(window().pendingClickX(), kNoConjunctionClick) << x << ", " << y;
  }
  app.paintPending();
  // 1 is the number the program started with.
  EXPECT_EQ(state.testedNumber, 1);
  // An ignored click repaints nothing.
  window().onLeftButtonDown(633, 200);
  EXPECT_FALSE(window().needsPaint());
}

}  // namespace
}  // namespace kv::ui
