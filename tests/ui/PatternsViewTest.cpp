// The patterns grid as drawn (RecordingDC), and the click and bonus handling of a live
// Patterns window, which redraw the grid at once without a repaint.
#include "ui/views/PatternsView.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/RecordingDC.h"
#include "ui/Commands.h"
#include "ui/Draw.h"
#include "ShellProgram.h"
#include "RecordingQueries.h"

namespace kv::ui {
namespace {

using testing::textAt;

using platform::Color;
using platform::DrawCall;
using platform::RecordingDC;

// The record is the grid's column, 1 to 208 with the newest last, and the number is its row, 1 to
// 49.
struct Mark {
  int record;
  int number;
  Color colour;
};

// The marks of the grid: one-pixel boxes 3i + 5 wide at rows 7n + 18.
std::vector<Mark> marks(const RecordingDC& dc) {
  std::vector<Mark> out;
  for (const DrawCall& c : dc.ofKind(DrawCall::Kind::Rectangle)) {
    // Size alone tells a mark from other rectangles: 1 wide and 6 high.
    if (c.x2 - c.x1 != 1 || c.y2 - c.y1 != 6) continue;
    // This inverts the drawing formula. A box at (629, 361) gives record (629 - 5) / 3 = 208 and
    // number (361 - 18) / 7 = 49.
    out.push_back({(c.x1 - 5) / 3, (c.y1 - 18) / 7, c.pen.color});
  }
  return out;
}

class PatternsGrid : public ::testing::Test {
 protected:
  // The history must be declared before the state, which is initialised from it.
  core::DrawHistory history = core::DrawHistory::builtIn();
  AppState state{history};
  std::int16_t pending = kNoPatternsClick;
};

TEST_F(PatternsGrid, EveryColumnHoldsItsDrawInDistinctRows) {
  RecordingDC dc;
  drawPatternsGrid(dc, state, pending);
  const auto all = marks(dc);
  // 208 columns of seven marks make 1456, and the bonus is among the seven.
  ASSERT_EQ(all.size(), 208u * 7u);
  for (int i = 1; i <= 208; ++i) {
    std::set<int> rows;
    for (const Mark& m : all)
      if (m.record == i) rows.insert(m.number);
    // The marks of a column may not share a row, so seven marks must give seven different numbers.
    // With the lookup below, this makes the column hold exactly the draw's numbers.
    EXPECT_EQ(rows.size(), 7u) << "column " << i;
    for (int j = 1; j <= 7; ++j) EXPECT_EQ(rows.count(history.recent(i).at(j)), 1u);
  }
}

TEST_F(PatternsGrid, ColoursFollowTheIndicatedNumberAndTheBonusSetting) {
  state.testedNumber = 18;
  for (int counted : {7, 6}) {
    state.countedPerDraw = static_cast<std::int16_t>(counted);
    RecordingDC dc;
    drawPatternsGrid(dc, state, pending);
    int k = 0;
    for (const Mark& m : marks(dc)) {
      const int j = k++ % 7 + 1;  // marks come in position order per column
      // The excluded bonus is tested first and wins over the indicated number: an 18 in position 7
      // is grey, not yellow, when six numbers are counted.
      const Color expected = j > counted          ? colour::BackgroundGrey
                             : m.number == 18     ? colour::Yellow
                                                  : colour::Purple;
      ASSERT_EQ(m.colour, expected) << "record " << m.record << " position " << j;
    }
    const DrawCall* caption = textAt(dc, 350, 5);
    ASSERT_NE(caption, nullptr);
    // The texts are compared exactly, so the space after "Included" counts.
    EXPECT_EQ(caption->text, counted == 7 ? "Included " : "Excluded");
    EXPECT_EQ(caption->textColor, colour::Blue);
  }
}

TEST_F(PatternsGrid, PendingClickIndicatesTheRowsNumberOnce) {
  struct Case { std::int16_t y; int number; };
  // Number n owns the seven pixel rows from 7n + 17 to 7n + 23, so a click's number is (y - 17) /
  // 7: 30 gives 1, 31 gives 2, and 366 is the last row of 49.
  for (const Case& c : std::vector<Case>{{24, 1}, {30, 1}, {31, 2}, {359, 48}, {360, 49},
                                         {366, 49}}) {
    // The number starts at 20, which no case expects, so a click that was not taken up can't pass.
    state.testedNumber = 20;
    pending = c.y;
    RecordingDC dc;
    drawPatternsGrid(dc, state, pending);
    EXPECT_EQ(state.testedNumber, c.number) << "y = " << c.y;
    // Drawing consumes the click. Left pending, it would set the indicated number again at the
    // next redraw.
    EXPECT_EQ(pending, kNoPatternsClick);
  }
}

TEST_F(PatternsGrid, IndicatedNumberAlwaysCoversThreeCharacters) {
  struct Case { int number; const char* text; };
  // The grid is redrawn over the old picture, so the text keeps the same length and an opaque grey
  // background. Going from 12 to 7 would otherwise leave parts of the old digits showing.
  for (const Case& c : std::vector<Case>{{7, " 7 "}, {12, "12 "}, {49, "49 "}}) {
    state.testedNumber = static_cast<std::int16_t>(c.number);
    RecordingDC dc;
    drawPatternsGrid(dc, state, pending);
    const DrawCall* t = textAt(dc, 604, 5);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->text, c.text);
    EXPECT_EQ(t->textColor, colour::Yellow);
    EXPECT_EQ(t->bkColor, colour::BackgroundGrey);
  }
}

TEST(PatternsFixedParts, FrameTicksAndCaptions) {
  RecordingDC dc;
  paintPatternsFixedParts(dc);
  int ticks = 0;
  for (const DrawCall& c : dc.ofKind(DrawCall::Kind::Line))
    if (c.y1 == 369 && c.y2 == 375 && c.pen.color == colour::DarkRed) ++ticks;
  EXPECT_EQ(ticks, 208);
  // The frame is made of lines drawn before the ticks, so the first recorded line belongs to it.
  const auto frame = dc.ofKind(DrawCall::Kind::Line).front();
  EXPECT_EQ(frame.pen.color, colour::Violet);
  EXPECT_TRUE(dc.ofKind(DrawCall::Kind::Rectangle).empty()) << "the frame does not fill";
  EXPECT_EQ(textAt(dc, 480, 5)->text, "Indicated Number:");
  EXPECT_EQ(textAt(dc, 270, 376)->textColor, colour::Blue);
  EXPECT_EQ(textAt(dc, 569, 376)->text, "Present->");
}

// A whole program in-process, with the Patterns window open.
class PatternsWindowTest : public ::testing::Test {
 protected:
  PatternsWindowTest() {
    app.pressButton(cmd::Patterns);
    // Painting here clears the request left by opening the window, so a later needsPaint() can
    // only come from what a test does.
    app.paintPending();
  }
  platform::Window& window() { return *app.topWindow(); }
  // Pixel of the mark of RecentDraws record i in number n's row.
  Color markPixel(int i, int n) { return window().pixels().at(3 * i + 5, 7 * n + 20); }

  // The program must be declared first: the three references below are bound to its members.
  testing::ShellProgram program;
  AppState& state = program.state;
  core::DrawHistory& history = program.history;
  platform::Application& app = program.app;
};

TEST_F(PatternsWindowTest, RowClicksIndicateAtOnceAndOthersAreIgnored) {
  struct Case { int y, number; };
  // The order of the cases matters, because an ignored click is expected to leave the number of
  // the case before it. 23 and 367 lie just outside the rows and keep 49; 100 gives 11, which the
  // click at 0 keeps.
  for (const Case& c : std::vector<Case>{{24, 1}, {366, 49}, {23, 49}, {367, 49}, {100, 11},
                                         {0, 11}}) {
    window().onLeftButtonDown(300, c.y);
    EXPECT_EQ(state.testedNumber, c.number) << "y = " << c.y;
    EXPECT_FALSE(window().needsPaint());
  }
}

TEST_F(PatternsWindowTest, BonusButtonsRecolourTheGridWithoutRepaint) {
  const int bonus = history.recent(208).bonus();
  // This also makes sure the bonus is not the indicated number at the start, since its mark would
  // then be yellow.
  ASSERT_EQ(markPixel(208, bonus), colour::Purple);
  app.pressButton(cmd::BonusExcluded);
  EXPECT_FALSE(window().needsPaint());
  EXPECT_EQ(state.countedPerDraw, 6);
  EXPECT_EQ(markPixel(208, bonus), colour::BackgroundGrey);
  // The bonus has to be counted again before the click below, because an excluded bonus stays grey
  // even when it is the indicated number.
  app.pressButton(cmd::BonusIncluded);
  EXPECT_FALSE(window().needsPaint());
  EXPECT_EQ(markPixel(208, bonus), colour::Purple);
  // A click on the bonus number's row shows its marks in yellow at once.
  window().onLeftButtonDown(10, 7 * bonus + 20);
  EXPECT_EQ(markPixel(208, bonus), colour::Yellow);
}

}  // namespace
}  // namespace kv::ui
