// The skipping habit table's picture: the fixed grid, the cells, the captions, and the
// table redrawn at once by every setting command in a whole program.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ShellProgram.h"
#include "core/Skips.h"
#include "platform/RecordingDC.h"
#include "ui/Commands.h"
#include "ui/views/SkippingHabitView.h"

namespace kv::ui {
namespace {

using platform::DrawCall;
using platform::RecordingDC;

// The tested number 1 is drawn only in records 1300 and 1344 of a built-in-sized archive:
// skips of 1299 and 43, and an open skip of 1.
core::DrawHistory twoDrawingHistory() {
  // Record n sits at index n - 1, so records 1300 and 1344 are indices 1299 and 1343. The filler
  // record leaves out number 1, which makes the skips 1299 records before the first hit, 1343 -
  // 1299 - 1 = 43 between the two, and 1 after the second.
  std::vector<core::DrawRecord> archive(core::kBuiltInArchiveCount,
                                        core::DrawRecord{{10, 11, 12, 13, 14, 15, 16}});
  archive[1299] = core::DrawRecord{{1, 11, 12, 13, 14, 15, 16}};
  archive[1343] = core::DrawRecord{{1, 11, 12, 13, 14, 15, 16}};
  return core::DrawHistory::fromArchive(std::move(archive));
}

// Paints the table into a recording and reads the recorded calls back. The state is built from the
// history, so history has to stay declared before it.
struct SkipTableFixture : ::testing::Test {
  core::DrawHistory history = twoDrawingHistory();
  AppState state{history};
  RecordingDC dc;

  void paintTable(int timePeriod) {
    state.timePeriod = static_cast<std::int16_t>(timePeriod);
    // Without this the calls of an earlier paint would stay in the recording, and the helpers
    // below would mix two pictures.
    dc.clear();
    paintSkipTable(dc, state);
  }
  // Matches the exact position and keeps drawing order, so where one text is written over another,
  // the last entry is the one left showing.
  std::vector<DrawCall> textsAt(int x, int y) const {
    std::vector<DrawCall> out;
    for (const DrawCall& c : dc.ofKind(DrawCall::Kind::Text))
      if (c.x1 == x && c.y1 == y) out.push_back(c);
    return out;
  }
  // Cell (row, column) -> text, for every cell written.
  std::map<int, std::string> writtenCells() const {
    std::map<int, std::string> out;
    for (const DrawCall& c : dc.ofKind(DrawCall::Kind::Text)) {
      // Turns a text position back into a cell: (267, 190) gives column 3, row 4. Division drops
      // the remainder, so the position is computed again below to reject texts that are off the
      // grid: x = 150 also gives column 0, whose texts start at 147. The range check is still
      // needed, since x = 107 fits column -1 exactly.
      const int col = (c.x1 - 147) / 40, row = (c.y1 - 70) / 30;
      if (c.x1 == 40 * col + 147 && c.y1 == 30 * row + 70 && col >= 0 && col <= 9 && row >= 0 &&
          row <= 9) {
        EXPECT_EQ(c.textColor, colour::Purple);
        // The key is the two-digit number that the row and column headings spell: row 4, column 3
        // is 43.
        out[10 * row + col] = c.text;
      }
    }
    return out;
  }
};

TEST_F(SkipTableFixture, WritesOnlyTheNonEmptyCellsAfterClearingAll) {
  paintTable(6);
  // The skips of 1 and 43 fall in the cells of the same number, and the skip of 1299 in the last
  // cell, 99.
  EXPECT_EQ(writtenCells(), (std::map<int, std::string>{{1, "  1"}, {43, "  1"}, {99, "  1"}}));
  int cleared = 0;
  for (const DrawCall& c : dc.ofKind(DrawCall::Kind::Rectangle))
    if (c.pen.color == colour::BackgroundGrey && c.pen.width == 1 && c.x2 - c.x1 == 25 &&
        c.y2 - c.y1 == 10)
      ++cleared;
  // One background rectangle for each of the 10 x 10 cells, including those that get no text
  // afterwards.
  EXPECT_EQ(cleared, 100);
  // Past 6 Weeks: the skip of 1299 ended before the period; the open skip stays.
  paintTable(5);
  // The last 12 of 1345 records are 1334 to 1345. Record 1344, which ends the skip of 43, is among
  // them; record 1300 is not.
  EXPECT_EQ(writtenCells(), (std::map<int, std::string>{{1, "  1"}, {43, "  1"}}));
}

struct CaptionCase {
  int timePeriod;
  const char* caption;
};

// Joins the painting helpers to a parameter, so each period runs as a test of its own with a newly
// built state.
class SkipTableCaption : public SkipTableFixture,
                         public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(SkipTableCaption, NamesThePeriodAndClearsTheCount) {
  paintTable(GetParam().timePeriod);
  const auto at200 = textsAt(200, 7);
  ASSERT_GE(at200.size(), 1u);
  // The ten blanks have to come first: they wipe the old count, and drawn after the new one they
  // would wipe that too.
  EXPECT_EQ(at200[0].text, std::string(10, ' '));
  const auto caption = textsAt(240, 7);
  ASSERT_EQ(caption.size(), 1u);
  // The comparison is exact, so the blanks around each caption count as part of the expected text.
  EXPECT_EQ(caption[0].text, GetParam().caption);
  EXPECT_EQ(caption[0].textColor, colour::Blue);
  if (GetParam().timePeriod == 6) {
    ASSERT_EQ(at200.size(), 2u);
    EXPECT_EQ(at200[1].text, "1345");  // the archive's count, written over the blanks
    EXPECT_EQ(at200[1].textColor, colour::Yellow);
  } else {
    EXPECT_EQ(at200.size(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(Periods, SkipTableCaption,
                         ::testing::Values(CaptionCase{1, "  Past 2 Years - 208 Draws   "},
                                           CaptionCase{2, "     Past Year - 104 Draws      "},
                                           CaptionCase{3, "  Past 6 Months - 52 Draws   "},
                                           CaptionCase{4, "  Past 3 Months - 26 Draws   "},
                                           CaptionCase{5, "  Past 6 Weeks - 12 Draws    "},
                                           CaptionCase{6, "  Draws since June 12, 1982"}));

TEST_F(SkipTableFixture, SinceDayOneCountsAGrowingArchive) {
  std::vector<core::DrawRecord> archive = core::builtInArchive();
  // Repeating the last record makes 1346 out of 1345, which shows that the count follows the
  // archive's size and is not a fixed text.
  archive.push_back(archive.back());
  core::DrawHistory grown = core::DrawHistory::fromArchive(std::move(archive));
  AppState grownState{grown};
  grownState.timePeriod = 6;
  paintSkipTable(dc, grownState);
  EXPECT_EQ(textsAt(200, 7).back().text, "1346");
}

TEST_F(SkipTableFixture, TestedNumberAndBonusWordCoverTheirPredecessors) {
  state.testedNumber = 7;
  state.countedPerDraw = 7;
  paintTable(1);
  EXPECT_EQ(textsAt(610, 7).at(0).text, " 7  ");
  EXPECT_EQ(textsAt(350, 372).at(0).text, "Included ");
  EXPECT_EQ(textsAt(350, 372).at(0).textColor, colour::Yellow);
  state.testedNumber = 49;
  state.countedPerDraw = 6;
  paintTable(1);
  EXPECT_EQ(textsAt(610, 7).at(0).text, "49  ");
  EXPECT_EQ(textsAt(350, 372).at(0).text, "Excluded");
  // The padding blanks can hide a longer text beneath them only if they are painted in the table's
  // own background colour.
  for (const DrawCall& c : dc.ofKind(DrawCall::Kind::Text))
    EXPECT_EQ(c.bkColor, colour::BackgroundGrey) << c.describe();
}

TEST(SkipTableGrid, HeadingsAndLines) {
  RecordingDC dc;
  paintSkipTableGrid(dc);
  const auto textAt = [&dc](int x, int y) {
    for (const DrawCall& c : dc.ofKind(DrawCall::Kind::Text))
      if (c.x1 == x && c.y1 == y) return c.text;
    // A text that was never drawn gives this marker, which lets the check on row 0 tell "no
    // heading" from an empty heading.
    return std::string("(none)");
  };
  // Columns carry the units and rows the tens, so the heading of row 4 is "40", at y = 190.
  for (int c = 0; c <= 9; ++c) EXPECT_EQ(textAt(40 * c + 156, 40), std::to_string(c));
  EXPECT_EQ(textAt(111, 70), "(none)") << "row 0 has no heading";
  for (int r = 1; r <= 9; ++r) EXPECT_EQ(textAt(111, 30 * r + 70), std::to_string(10 * r));
  EXPECT_EQ(textAt(500, 7), "Tested Number:");
  EXPECT_EQ(textAt(235, 372), "Bonus Numbers:");
  int thin = 0, thick = 0;
  for (const DrawCall& c : dc.ofKind(DrawCall::Kind::Line)) {
    if (c.pen.width == 2 && c.pen.color == colour::Blue) ++thin;
    if (c.pen.width == 5 && c.pen.color == colour::Red) ++thick;
  }
  EXPECT_EQ(thin, 18);
  EXPECT_EQ(thick, 6);
}

// ---- In a whole program ------------------------------------------------------------------

TEST(SkippingHabitWindow, OpensWithItsMenuAndFiveButtons) {
  testing::ShellProgram program;
  program.press(cmd::SkippingHabit);
  const platform::Window& window = program.top();
  EXPECT_EQ(window.title(), "Skipping Habit Table");
  ASSERT_NE(window.menu(), nullptr);
  EXPECT_EQ(window.menu()->name(), "menu9");
  // Each button becomes one string of id, caption, position and size, so a single comparison
  // covers them all, their order included.
  std::vector<std::string> layout;
  for (const platform::Button& b : window.buttons())
    layout.push_back(std::to_string(b.id) + " " + b.caption + " " + std::to_string(b.bounds.left) +
                     "," + std::to_string(b.bounds.top) + " " +
                     std::to_string(b.bounds.right - b.bounds.left) + "x" +
                     std::to_string(b.bounds.bottom - b.bounds.top));
  EXPECT_EQ(layout, (std::vector<std::string>{
                        "1011 Bonus # INCLUDED 7,395 153x40", "1012 Bonus # EXCLUDED 160,395 153x40",
                        "1015 Number DN 313,395 106x40", "1016 Number UP 419,395 106x40",
                        "1013 Exit 525,395 107x40"}));
}

TEST(SkippingHabitWindow, SettingCommandsRedrawTheTableAtOnce) {
  testing::ShellProgram program;
  // A value other than 1, so that finding 1 after the window opens proves that opening it sets the
  // period.
  program.state.timePeriod = 3;
  program.press(cmd::SkippingHabit);
  ASSERT_EQ(viewOnTop(program.app), ViewState::SkippingHabit);
  EXPECT_EQ(program.state.timePeriod, 1);
  platform::Window& window = program.top();
  // Looks for any yellow pixel where the count is written. The scan ends at x = 235, short of the
  // caption that starts at 240.
  const auto yellowAt200 = [&window] {
    for (int y = 7; y < 20; ++y)
      for (int x = 200; x < 236; ++x)
        if (window.pixels().at(x, y) == colour::Yellow) return true;
    return false;
  };
  EXPECT_FALSE(yellowAt200());
  program.app.chooseMenu(106);  // no paint pass: the table routine draws at once
  // chooseMenu is called on the application itself because the program's own choose() also runs
  // the paint pass, which would hide a missing redraw.
  EXPECT_FALSE(window.needsPaint());
  EXPECT_TRUE(yellowAt200()) << "the archive count of Since Day One";
  program.app.chooseMenu(105);
  EXPECT_FALSE(yellowAt200()) << "the count is cleared for the other periods";
  program.app.pressButton(cmd::NumberUp);
  EXPECT_EQ(program.state.testedNumber, 2);
  EXPECT_FALSE(window.needsPaint());
}

}  // namespace
}  // namespace kv::ui
