// The date selection windows: navigation limits, the calendar and number boxes, the date
// panel with its one red frame, and the windows at work in a whole program.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ShellProgram.h"
#include "platform/RecordingDC.h"
#include "ui/Commands.h"
#include "ui/views/DateSelectionWindow.h"

namespace kv::ui {
namespace {

using platform::DrawCall;
using platform::RecordingDC;

// ---- Navigation ------------------------------------------------------------------------

struct StepCase {
  // A step command, the selection it starts from and the one expected after it. An empty `to`
  // means the command is no step of that window, which differs from a step that is clamped and
  // returns the selection it was given.
  int command;
  int from;
  std::optional<int> to;
};

// The parameterized suite is registered as Limits/ArchiveStep, so the plain TEST further down can
// use the bare name ArchiveStep without clashing with this fixture.
class ArchiveStep : public ::testing::TestWithParam<StepCase> {};

// The third argument is the number of draws, not the last index: with 1345 draws the valid
// selections are 0 to 1344. A step that would leave this range stops at its nearer end instead of
// failing.
TEST_P(ArchiveStep, StaysWithinTheArchive) {
  const StepCase& c = GetParam();
  EXPECT_EQ(stepArchiveSelection(c.command, c.from, 1345), c.to)
      << "command " << c.command << " from " << c.from;
}

// Most cases sit on either side of a limit. Eight ahead from 1336 lands exactly on 1344, from 1337
// it would be 1345 and is clamped. Command 304 goes back 1000: 1001 gives 1, 1000 gives 0, and 999
// is held at 0. Command 404 mirrors it, with 344 as the last start that needs no clamping. 1020
// and 1013 are window commands, not steps, and give no selection.
INSTANTIATE_TEST_SUITE_P(
    Limits, ArchiveStep,
    ::testing::Values(StepCase{1021, 0, 0}, StepCase{1021, 5, 4}, StepCase{1022, 1343, 1344},
                      StepCase{1022, 1344, 1344}, StepCase{1023, 0, 0}, StepCase{1023, 7, 0},
                      StepCase{1023, 9, 1}, StepCase{1024, 1335, 1343}, StepCase{1024, 1336, 1344},
                      StepCase{1024, 1337, 1344}, StepCase{1024, 1344, 1344},
                      StepCase{1025, 700, 0}, StepCase{1026, 0, 1344}, StepCase{301, 150, 50},
                      StepCase{302, 0, 0}, StepCase{303, 499, 0}, StepCase{304, 999, 0},
                      StepCase{304, 1000, 0}, StepCase{304, 1001, 1}, StepCase{401, 0, 100},
                      StepCase{403, 845, 1344}, StepCase{404, 343, 1343}, StepCase{404, 344, 1344},
                      StepCase{404, 345, 1344}, StepCase{404, 1344, 1344},
                      StepCase{1020, 10, std::nullopt}, StepCase{1013, 10, std::nullopt}));

// Entry selections count from 1, unlike the zero-based archive indexes. Position p stands for draw
// 1136 + p: position 1 is draw 1137, 208 is the last entered draw 1344, and 209 is draw 1345,
// which is still to come.
class EntryStep : public ::testing::TestWithParam<StepCase> {};

// No archive size is passed here, because the range is always 1 to 209, whatever draws the
// positions stand for.
TEST_P(EntryStep, StaysWithinTheLast208DrawsAndTheNextOne) {
  const StepCase& c = GetParam();
  EXPECT_EQ(stepEntrySelection(c.command, c.from), c.to)
      << "command " << c.command << " from " << c.from;
}

// The last entered draw is 208, not the upper limit 209, so command 1026 steps back when it starts
// from 209. Eight ahead from 201 reaches 209 exactly, from 202 it is clamped there.
INSTANTIATE_TEST_SUITE_P(
    Limits, EntryStep,
    ::testing::Values(StepCase{1021, 1, 1}, StepCase{1021, 208, 207}, StepCase{1022, 208, 209},
                      StepCase{1022, 209, 209}, StepCase{1023, 8, 1}, StepCase{1023, 9, 1},
                      StepCase{1023, 100, 92}, StepCase{1024, 200, 208}, StepCase{1024, 201, 209},
                      StepCase{1024, 202, 209}, StepCase{1026, 209, 208}, StepCase{1026, 1, 208},
                      // The entry window has no "First Entered Draw" and no Go Back/Forward.
                      StepCase{1025, 100, std::nullopt}, StepCase{301, 100, std::nullopt},
                      StepCase{404, 100, std::nullopt}));

// The upper limit must follow the count passed in, not a fixed 1344: 1346 draws allow 1345, and
// 1344 + 8 = 1352 is no longer clamped when there are 1400. The last case, 399 + 1000 = 1399,
// reaches the new limit exactly.
TEST(ArchiveStep, LimitsFollowAGrowingArchive) {
  EXPECT_EQ(stepArchiveSelection(1022, 1344, 1346), 1345);
  EXPECT_EQ(stepArchiveSelection(1024, 1344, 1400), 1352);
  EXPECT_EQ(stepArchiveSelection(1026, 0, 1400), 1399);
  EXPECT_EQ(stepArchiveSelection(404, 399, 1400), 1399);
}

// ---- The calendar's days and the month steps ----------------------------------------------

TEST(CalendarDayAt, FindsTheDayOfTheCellUnderThePoint) {
  // A point in window pixels, the month shown, and the day expected there. The day is empty when
  // the point lies outside the week rows or on a blank cell.
  struct Case {
    int x, y, year, month;
    std::optional<int> day;
  };
  // Week cells are 40 wide and 36 high, starting at (20, 86), with the right and lower edges
  // excluded. The day is 7 * row + column + 1 less the blanks before the 1st, with row and column
  // from 0. Point (280, 176) gives column 6 and row 2, so 14 + 6 + 1 = 21 in a month starting on
  // Sunday. For March 1986, with six blanks, (60, 266) gives 35 + 1 + 1 - 6 = 31.
  const Case cases[] = {
      {280, 176, 1989, 10, 21},          // October 1, 1989 was a Sunday
      {20, 86, 1989, 10, 1},             // the top left corner of the first week row
      {299, 301, 1989, 10, std::nullopt},  // after the 31st
      {19, 86, 1989, 10, std::nullopt},    // left of the calendar
      {300, 100, 1989, 10, std::nullopt},  // right of it
      {100, 85, 1989, 10, std::nullopt},   // the weekday row
      {100, 302, 1989, 10, std::nullopt},  // below the last week row
      {59, 121, 1989, 10, 1},            // the last pixel of the first cell
      {60, 122, 1989, 10, 9},
      {20, 86, 1982, 6, std::nullopt},   // June 1, 1982 was a Tuesday
      {100, 86, 1982, 6, 1},
      {220, 86, 1996, 11, 1},            // November 1, 1996 was a Friday
      {260, 86, 1996, 11, 2},
      {260, 266, 1996, 11, std::nullopt},
      {60, 266, 1986, 3, 31},            // a sixth week row: March 1, 1986 was a Saturday
      {100, 266, 1986, 3, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(calendarDayAt(c.x, c.y, c.year, c.month), c.day) << c.x << "," << c.y;
}

// Both ends of a DrawRange belong to it, so {1137, 1345} holds 209 draws. A result of 0 is a real
// draw, the first one, and must be told apart from an empty result. A date gives no draw when
// nothing is drawn on that day, or when its draw lies outside the range.
TEST(DrawOnDay, FindsOnlyDrawsOfTheRange) {
  const DrawRange archive{0, 1344};
  const DrawRange entry{1137, 1345};  // the last 208 draws and the draw to come
  EXPECT_EQ(drawOnDay({1982, 6, 12}, archive), 0);
  EXPECT_EQ(drawOnDay({1996, 12, 11}, archive), 1344);
  EXPECT_EQ(drawOnDay({1996, 12, 14}, archive), std::nullopt);  // after the last draw
  EXPECT_EQ(drawOnDay({1996, 12, 14}, entry), 1345);
  EXPECT_EQ(drawOnDay({1996, 12, 18}, entry), std::nullopt);
  EXPECT_EQ(drawOnDay({1989, 10, 22}, archive), std::nullopt);  // a Sunday
  EXPECT_EQ(drawOnDay({1984, 6, 13}, archive), std::nullopt);  // Saturdays only then
  EXPECT_EQ(drawOnDay({1994, 12, 17}, entry), 1137);
  EXPECT_EQ(drawOnDay({1994, 12, 14}, entry), std::nullopt);  // drawn, but not in the range
}

// Going back lands on the last draw of the earlier month, going ahead on the first draw of the
// later one, so neither keeps the day of the month. June 1982 has draws 0, 1 and 2, which makes
// July 3 draw 3. December 1994 starts at draw 1137 for the entry range and ends at 1141, the
// result for January 1995. A month without a draw in the range gives an empty result.
TEST(MonthSteps, ReachTheNeighbouringMonthsWithinTheRange) {
  const DrawRange archive{0, 1344};
  const DrawRange entry{1137, 1345};
  EXPECT_EQ(lastDrawOfMonthBefore(1996, 12, archive), 1341);  // Saturday November 30, 1996
  EXPECT_EQ(firstDrawOfMonthAfter(1996, 11, archive), 1342);  // Wednesday December 4
  EXPECT_EQ(firstDrawOfMonthAfter(1996, 12, archive), std::nullopt);
  EXPECT_EQ(firstDrawOfMonthAfter(1996, 12, entry), std::nullopt);  // December 14 is this month
  EXPECT_EQ(lastDrawOfMonthBefore(1982, 6, archive), std::nullopt);
  EXPECT_EQ(firstDrawOfMonthAfter(1982, 6, archive), 3);  // Saturday July 3, 1982
  EXPECT_EQ(firstDrawOfMonthAfter(1985, 12, archive), 202);  // Wednesday January 1, 1986
  EXPECT_EQ(lastDrawOfMonthBefore(1986, 1, archive), 201);
  EXPECT_EQ(lastDrawOfMonthBefore(1994, 12, entry), std::nullopt);  // before the 208 draws
  EXPECT_EQ(lastDrawOfMonthBefore(1995, 1, entry), 1141);
}

// ---- Fixed parts -----------------------------------------------------------------------

bool hasLine(const RecordingDC& dc, int x1, int y1, int x2, int y2, int width,
             platform::Color colour) {
  // End points are compared in the order they were drawn, so the same line drawn from its other
  // end does not match. Width, colour and solid style must agree as well.
  for (const DrawCall& c : dc.ofKind(DrawCall::Kind::Line))
    if (c.x1 == x1 && c.y1 == y1 && c.x2 == x2 && c.y2 == y2 && c.pen.width == width &&
        c.pen.color == colour && c.pen.style == platform::PenStyle::Solid)
      return true;
  return false;
}

// The text must also have been drawn on the grey background. The parameter `colour` does not hide
// the namespace of that name in `colour::BackgroundGrey`, because a name before `::` is looked up
// only among namespaces, types and templates.
bool hasText(const RecordingDC& dc, int x, int y, const std::string& text, platform::Color colour) {
  for (const DrawCall& c : dc.texts(text))
    if (c.x1 == x && c.y1 == y && c.textColor == colour && c.bkColor == colour::BackgroundGrey)
      return true;
  return false;
}

// One kind of date window, with the prompt it shows and the x where that prompt starts. The config
// is held by pointer, so it has to outlive the test run, as the constants used below do.
struct PromptCase {
  const DateWindowConfig* config;
  int x;
  const char* prompt;
};

class DateWindowFrame : public ::testing::TestWithParam<PromptCase> {};

// These parts are painted from the config alone, with no AppState, so they cannot depend on the
// selected draw. Apart from the prompt and its x, every expectation here must hold for each kind
// of window.
TEST_P(DateWindowFrame, DrawsFramesPromptRulingAndNumberBoxes) {
  const PromptCase& c = GetParam();
  RecordingDC dc;
  paintDateWindowFrame(dc, *c.config);
  EXPECT_TRUE(hasText(dc, c.x, 276, c.prompt, colour::DarkBlue));
  EXPECT_TRUE(hasText(dc, 335, 60, "Canadian 'Lotto 6/49' Numbers Drawn on:", colour::DarkBlue));
  // Outer frame and the two halves: the first side of each frame.
  EXPECT_TRUE(hasLine(dc, 1, 1, 636, 1, 3, colour::Red));
  EXPECT_TRUE(hasLine(dc, 5, 5, 313, 5, 3, colour::Magenta));
  EXPECT_TRUE(hasLine(dc, 313, 5, 632, 5, 3, colour::Magenta));
  // The outer sides of the calendar run from its top, the inner ones from the weekday row.
  EXPECT_TRUE(hasLine(dc, 20, 14, 20, 301, 2, colour::Blue));
  EXPECT_TRUE(hasLine(dc, 300, 14, 300, 301, 2, colour::Blue));
  EXPECT_TRUE(hasLine(dc, 60, 50, 60, 300, 2, colour::Blue));
  EXPECT_TRUE(hasLine(dc, 260, 50, 260, 300, 2, colour::Blue));
  // The lines lie 36 apart, from y = 14 for i = -1 to y = 302 for i = 7. The one at 50 is the top
  // of the weekday row and the one at 86 the top of the first week. The lines at 86 and 302 bound
  // the rows in which calendarDayAt finds days, so the ruling and the click areas have to change
  // together.
  for (int i = -1; i <= 7; ++i)
    EXPECT_TRUE(hasLine(dc, 21, 36 * i + 50, 300, 36 * i + 50, 2, colour::Blue)) << i;
  // Six boxes, each 35 wide and 40 apart: the first runs from x = 330 to 365, the last from 530 to
  // 565. The bonus box stands apart at 580 and is blue.
  for (int i = 1; i <= 6; ++i)
    EXPECT_TRUE(hasLine(dc, 40 * i + 290, 158, 40 * i + 325, 158, 3, colour::Magenta)) << i;
  EXPECT_TRUE(hasLine(dc, 580, 158, 615, 158, 3, colour::Blue));
  // The painter has to put the default pen back, so that whatever is drawn next on the same DC
  // does not inherit the pen of the last line.
  EXPECT_EQ(dc.currentPen(), platform::Pen{});
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DateWindowFrame,
    ::testing::Values(PromptCase{&kFrequencyChartDates, 330,
                                 "Select End-Date for the Chart using Calendar"},
                      PromptCase{&kEntryDates, 350,
                                 "Please use Calendar to Select the Date"},
                      PromptCase{&kTrendGraphDates, 324,
                                 "Select Start-Date for the Graph using Calendar"}));

// ---- Date panel ------------------------------------------------------------------------

// Grid cells (row, column) whose frame was drawn in the colour: a frame starts with its
// top side from (40c - 15, 36r + 55).
std::vector<std::pair<int, int>> framedCells(const RecordingDC& dc, platform::Color colour) {
  std::vector<std::pair<int, int>> cells;
  // Only the top side is matched, so a frame counts once although it has four sides. A cell framed
  // twice in the colour would be listed twice, and the comparison in expectRedCell would then
  // fail. For cell (1, 1) the top side runs from (25, 91) to (54, 91).
  for (const DrawCall& c : dc.ofKind(DrawCall::Kind::Line)) {
    if (c.pen.color != colour || c.pen.width != 3) continue;
    for (int r = 1; r <= 6; ++r)
      for (int col = 1; col <= 7; ++col)
        if (c.x1 == 40 * col - 15 && c.y1 == 36 * r + 55 && c.x2 == 40 * col + 14 && c.y2 == c.y1)
          cells.emplace_back(r, col);
  }
  return cells;
}

// Gives the first text drawn at the cell's text position, which is (28, 96) for cell (1, 1).
// "(none)" means that nothing was drawn there, while a blank cell returns the spaces painted into
// it.
std::string cellText(const RecordingDC& dc, int r, int c) {
  for (const DrawCall& call : dc.ofKind(DrawCall::Kind::Text))
    if (call.x1 == 40 * c - 12 && call.y1 == 36 * r + 60) return call.text;
  return "(none)";
}

// Paints the panel into a recording DC without any window, so that the tests can check single draw
// calls. The history is declared before the state because members are initialised in that order
// and the state is built from it.
struct PanelFixture : ::testing::Test {
  core::DrawHistory history = core::DrawHistory::builtIn();
  AppState state{history};
  RecordingDC dc;

  void paint(const DrawSelection& selection) {
    // Calls recorded by an earlier paint would add their own red frame and their old texts, so
    // each paint starts from an empty recording. Painting also writes the date texts into
    // state.dates, which the tests read afterwards.
    dc.clear();
    paintDatePanel(dc, state, selection);
  }
  // Expects seven entries, the six numbers in order and then the bonus number; the index is not
  // checked. Each text starts 6 to the right of its box: 336 for the box at 330, and 586 for the
  // bonus box at 580.
  void expectNumbers(const std::vector<std::string>& numbers) {
    for (int i = 1; i <= 6; ++i)
      EXPECT_TRUE(hasText(dc, 40 * i + 296, 168, numbers[static_cast<size_t>(i - 1)], colour::Blue))
          << "number " << i;
    EXPECT_TRUE(hasText(dc, 586, 168, numbers[6], colour::Yellow)) << "bonus";
  }
  // One cell of the 6 by 7 grid is red and the other 41 are framed in the background grey, blank
  // cells included. The grey frames matter as much as the red one: they paint over a red frame
  // that an earlier selection left in another cell.
  void expectRedCell(int r, int c) {
    // The parentheses around the vector are needed: without them the preprocessor would split the
    // macro's arguments at the commas inside the template brackets and braces.
    EXPECT_EQ(framedCells(dc, colour::Red), (std::vector<std::pair<int, int>>{{r, c}}));
    EXPECT_EQ(framedCells(dc, colour::BackgroundGrey).size(), 41u);
  }
};

// With no blanks before December 1, the 11th is the eleventh cell, which is row 2, column 4, and
// the 31st is row 5, column 3. Number and day texts are four characters wide, blank cells get five
// spaces.
TEST_F(PanelFixture, LatestArchiveDraw) {
  state.selectedDraw = 1344;
  paint(kArchiveSelection);
  EXPECT_TRUE(
      hasText(dc, 320, 96, core::centreText("Wednesday December 11, 1996", 50), colour::Yellow));
  EXPECT_TRUE(hasText(dc, 82, 24, core::monthTitle(1996, 12), colour::Black));
  const std::vector<std::string> weekdays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  for (int i = 0; i <= 6; ++i)
    EXPECT_TRUE(hasText(dc, 27 + 40 * i, 60, weekdays[static_cast<size_t>(i)], colour::Yellow));
  expectRedCell(2, 4);  // December 1, 1996 was a Sunday
  EXPECT_EQ(cellText(dc, 1, 1), "  1 ");
  EXPECT_EQ(cellText(dc, 5, 3), " 31 ");
  EXPECT_EQ(cellText(dc, 5, 4), "     ");  // blanks after the last day
  expectNumbers({"  1 ", "  3 ", "  6 ", " 11 ", " 27 ", " 47 ", " 18 "});
  EXPECT_EQ(state.dates.drawDateText, "Wednesday December 11, 1996");
  EXPECT_EQ(state.dates.drawCountText, core::drawCountText("Wednesday December 11, 1996", 1344));
}

// Index 0 has to be painted like any other draw and not be taken for "nothing selected". June 1982
// has two blanks before the 1st, so the 12th is the fourteenth cell: row 2, column 7.
TEST_F(PanelFixture, FirstArchiveDraw) {
  state.selectedDraw = 0;
  paint(kArchiveSelection);
  EXPECT_EQ(state.dates.drawDateText, "Saturday June 12, 1982");
  expectRedCell(2, 7);
  EXPECT_EQ(cellText(dc, 1, 1), "     ");  // blanks before June 1, a Tuesday
  expectNumbers({"  3 ", " 11 ", " 12 ", " 14 ", " 41 ", " 43 ", " 13 "});
}

// Covers a move within one month, from the 7th to the 11th of September 1985, and then a move to a
// month with another first weekday. November 1996 has five blanks, so the 13th is the eighteenth
// cell: row 3, column 4.
TEST_F(PanelFixture, RedFrameMovesWithinAndAcrossMonths) {
  state.selectedDraw = 169;  // Saturday September 7, 1985, the last weekly draw
  paint(kArchiveSelection);
  expectRedCell(1, 7);
  state.selectedDraw = 170;  // Wednesday September 11, 1985
  paint(kArchiveSelection);
  EXPECT_EQ(state.dates.drawDateText, "Wednesday September 11, 1985");
  expectRedCell(2, 4);
  state.selectedDraw = 1336;  // Wednesday November 13, 1996
  paint(kArchiveSelection);
  EXPECT_TRUE(hasText(dc, 82, 24, core::monthTitle(1996, 11), colour::Black));
  expectRedCell(3, 4);
}

// The same panel reads state.entryDraw instead of state.selectedDraw when it is given
// kEntrySelection. Positions 208, 209 and 1 are the last entered draw, the draw to come and the
// oldest draw that can be reached.
TEST_F(PanelFixture, EntryWindowShowsRecentDrawsAndTheNextDraw) {
  state.entryDraw = 208;
  paint(kEntrySelection);
  EXPECT_EQ(state.dates.drawDateText, "Wednesday December 11, 1996");
  expectNumbers({"  1 ", "  3 ", "  6 ", " 11 ", " 27 ", " 47 ", " 18 "});
  state.entryDraw = 209;
  paint(kEntrySelection);
  EXPECT_EQ(state.dates.drawDateText, "Saturday December 14, 1996");
  expectRedCell(2, 7);
  // The draw to come has a date but no numbers yet, so its seven boxes show zeros.
  expectNumbers(std::vector<std::string>(7, "  0 "));
  state.entryDraw = 1;
  paint(kEntrySelection);
  EXPECT_EQ(state.dates.drawDateText, "Saturday December 17, 1994");
}

// ---- Construction and the second-level window ----------------------------------------------

// "id caption x,y widthxheight" of every button, in the order the window created them.
std::vector<std::string> buttonLayout(const platform::Window& w) {
  std::vector<std::string> out;
  for (const platform::Button& b : w.buttons())
    out.push_back(std::to_string(b.id) + " " + b.caption + " " + std::to_string(b.bounds.left) +
                  "," + std::to_string(b.bounds.top) + " " +
                  std::to_string(b.bounds.right - b.bounds.left) + "x" +
                  std::to_string(b.bounds.bottom - b.bounds.top));
  return out;
}

// What one main window button leads to: the date window with its menu and buttons, then the second
// window opened from it. The button lists are compared in creation order, the grayed items one id
// at a time.
struct DateWindowCase {
  int mainButton;
  ViewState viewState;
  const char* title;
  const char* menu;
  std::vector<std::string> buttons;
  std::vector<int> grayedWhileOpen;  // by button 1020, enabled again by the second window's Exit
  ViewState secondViewState;
  const char* secondTitle;
  const char* secondMenu;
  std::vector<std::string> secondButtons;
};

const std::vector<int> kArchiveWindowItems{301, 302, 303, 304, 401, 402, 403, 404};

// The chart and graph windows gray the same eight step items and differ only in the id of their
// help item. The entry window has no such step items, so its case lists the help item alone.
std::vector<int> withHelpItem(int help) {
  std::vector<int> items = kArchiveWindowItems;
  items.insert(items.begin(), help);
  return items;
}

class DateWindowAtWork : public ::testing::TestWithParam<DateWindowCase> {};

// Follows one window through its whole life: open from the main window, open the second window,
// close that, close the date window. The ASSERTs on the menus end the test before a null menu is
// used.
TEST_P(DateWindowAtWork, BuildsItsButtonsAndOpensAndClosesItsSecondWindow) {
  const DateWindowCase& c = GetParam();
  testing::ShellProgram program;
  program.press(c.mainButton);
  platform::Window& dateWindow = program.top();
  EXPECT_EQ(viewOnTop(program.app), c.viewState);
  EXPECT_EQ(dateWindow.title(), c.title);
  ASSERT_NE(dateWindow.menu(), nullptr);
  EXPECT_EQ(dateWindow.menu()->name(), c.menu);
  EXPECT_EQ(buttonLayout(dateWindow), c.buttons);
  // The items are checked as enabled before the second window opens, so that finding them disabled
  // later shows a change and not a state they had from the start.
  for (int id : c.grayedWhileOpen) EXPECT_TRUE(dateWindow.menu()->enabled(id)) << id;

  program.press(cmd::OpenSelected);
  EXPECT_EQ(viewOnTop(program.app), c.secondViewState);
  EXPECT_EQ(program.top().title(), c.secondTitle);
  EXPECT_EQ(program.top().parent(), &dateWindow);
  ASSERT_NE(program.top().menu(), nullptr);
  EXPECT_EQ(program.top().menu()->name(), c.secondMenu);
  EXPECT_EQ(buttonLayout(program.top()), c.secondButtons);
  for (int id : c.grayedWhileOpen) EXPECT_FALSE(dateWindow.menu()->enabled(id)) << id;
  // Passed on from the second window to the date window, which opens nothing more.
  program.app.sendCommand(cmd::OpenSelected);
  // Main window, date window and second window. A fourth would mean that the date window had
  // answered the command although its second window was already open.
  EXPECT_EQ(program.app.windowCount(), 3u);

  program.press(cmd::ExitToSelection);
  EXPECT_EQ(viewOnTop(program.app), c.viewState);
  // Compares addresses: closing the second window must bring back the same date window, not a new
  // one with the same title.
  EXPECT_EQ(&program.top(), &dateWindow);
  for (int id : c.grayedWhileOpen) EXPECT_TRUE(dateWindow.menu()->enabled(id)) << id;
  program.press(cmd::Exit);
  EXPECT_EQ(viewOnTop(program.app), ViewState::Main);
  EXPECT_EQ(program.app.windowCount(), 1u);
}

// The entry window has no button 1025, so its 1026 starts at x = 10 and is 300 wide, filling the
// place of the two 150 wide buttons in the other windows.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DateWindowAtWork,
    ::testing::Values(
        DateWindowCase{cmd::FrequencyChart,
                       ViewState::FrequencyChartDate,
                       "Frequency Chart - Select Date",
                       "menu5",
                       {"1020 View Chart 318,310 310x60", "1013 Exit 318,370 310x60",
                        "1021 1 Draw Back 10,310 150x40", "1023 8 Draws Back 10,350 150x40",
                        "1025 First Entered Draw 10,390 150x40",
                        "1022 1 Draw Ahead 160,310 150x40", "1024 8 Draws Ahead 160,350 150x40",
                        "1026 Last Entered Draw 160,390 150x40"},
                       withHelpItem(1131),
                       ViewState::FrequencyChart,
                       "Frequency Chart",
                       "menu_1",
                       {"1011 Bonus INCL 373,396 95x40", "1012 Bonus EXCL 468,396 95x40",
                        "1017 Exit 563,396 70x40"}},
        DateWindowCase{cmd::EnterData,
                       ViewState::EntryDate,
                       "Enter New or Change Old Data - Select Date",
                       "menu7",
                       {"1020 Enter/Change Data 318,310 310x60", "1013 Exit 318,370 310x60",
                        "1021 1 Draw Back 10,310 150x40", "1023 8 Draws Back 10,350 150x40",
                        "1022 1 Draw Ahead 160,310 150x40", "1024 8 Draws Ahead 160,350 150x40",
                        "1026 Last Entered Draw 10,390 300x40"},
                       {1151},
                       ViewState::DataEntry,
                       "Enter New Data",
                       "menu_3",
                       {"1000 Save New Data and Exit 353,67 279x80",
                        "1017 Exit without Saving 353,356 279x80"}},
        DateWindowCase{cmd::ArchivesTrend,
                       ViewState::TrendGraphDate,
                       "Archives - Trend Graph Select Date",
                       "menu8",
                       {"1020 View Graph 318,310 310x60", "1013 Exit 318,370 310x60",
                        "1021 1 Draw Back 10,310 150x40", "1023 8 Draws Back 10,350 150x40",
                        "1025 First Entered Draw 10,390 150x40",
                        "1022 1 Draw Ahead 160,310 150x40", "1024 8 Draws Ahead 160,350 150x40",
                        "1026 Last Entered Draw 160,390 150x40"},
                       withHelpItem(1161),
                       ViewState::TrendGraph,
                       "Trend Graph",
                       "menu_2",
                       {"1011 Bonus # INCLUDED 7,395 153x40", "1012 Bonus # EXCLUDED 160,395 153x40",
                        "1015 Number DN 313,395 106x40", "1016 Number UP 419,395 106x40",
                        "1017 Exit 525,395 107x40"}}));

// ---- In a whole program ------------------------------------------------------------------

// The grid cells framed in red on the window's pixels.
int redFramedCells(const platform::Window& w) {
  int red = 0;
  for (int r = 1; r <= 6; ++r)
    for (int c = 1; c <= 7; ++c)
      if (w.pixels().at(40 * c, 36 * r + 55) == colour::Red) ++red;
  return red;
}

// `state` is only a reference into the program, so it is declared after it. Each test gets a fresh
// program.
struct ProgramFixture : ::testing::Test {
  testing::ShellProgram program;
  AppState& state = program.state;
};

TEST_F(ProgramFixture, FrequencyChartDateWindowStepsAndOpensTheChart) {
  program.press(cmd::FrequencyChart);
  ASSERT_EQ(viewOnTop(program.app), ViewState::FrequencyChartDate);
  EXPECT_EQ(program.top().title(), "Frequency Chart - Select Date");
  EXPECT_EQ(state.selectedDraw, 1344);
  EXPECT_EQ(state.dates.drawDateText, "Wednesday December 11, 1996");
  EXPECT_EQ(redFramedCells(program.top()), 1);

  program.press(cmd::OneDrawAhead);  // at the limit: unchanged, redrawn all the same
  EXPECT_EQ(state.selectedDraw, 1344);
  // Item 304 goes back 1000 draws, 1344 to 344. Twice-weekly draws place that on a Wednesday in
  // May 1987.
  program.choose(304);
  EXPECT_EQ(state.selectedDraw, 344);
  EXPECT_EQ(state.dates.drawDateText, "Wednesday May 13, 1987");
  EXPECT_EQ(redFramedCells(program.top()), 1);

  platform::Window& dateWindow = program.top();
  program.press(cmd::OpenSelected);
  EXPECT_EQ(viewOnTop(program.app), ViewState::FrequencyChart);
  EXPECT_EQ(program.top().title(), "Frequency Chart");
  for (int id : {1131, 301, 302, 303, 304, 401, 402, 403, 404})
    EXPECT_FALSE(dateWindow.menu()->enabled(id)) << id;
  // The chart reads the selection: nothing may move it while it is open.
  program.app.sendCommand(cmd::LastEnteredDraw);
  // Sent as a bare command, so the grayed menu item does not stand in its way. The date window
  // itself has to ignore it while the chart is open.
  program.app.sendCommand(404);
  EXPECT_EQ(state.selectedDraw, 344);
  program.press(cmd::ExitToSelection);
  EXPECT_EQ(viewOnTop(program.app), ViewState::FrequencyChartDate);
  EXPECT_EQ(&program.top(), &dateWindow);
}

TEST_F(ProgramFixture, TrendGraphDateWindowStartsAtTheFirstDraw) {
  // A value other than 0 is set first, so the test shows that opening this window moves the
  // selection to the first draw.
  state.selectedDraw = 700;
  program.press(cmd::ArchivesTrend);
  ASSERT_EQ(viewOnTop(program.app), ViewState::TrendGraphDate);
  EXPECT_EQ(state.selectedDraw, 0);
  program.press(cmd::EightDrawsBack);
  program.choose(301);
  EXPECT_EQ(state.selectedDraw, 0);
  // Draws 0 to 169 are weekly, so 169 steps of one draw reach September 7, 1985. The next step
  // moves only four days, to the first Wednesday draw.
  for (int step = 0; step < 169; ++step) program.press(cmd::OneDrawAhead);
  // The day is padded to two characters, hence the two spaces before the 7.
  EXPECT_EQ(state.dates.drawDateText, "Saturday September  7, 1985");
  program.press(cmd::OneDrawAhead);
  EXPECT_EQ(state.dates.drawDateText, "Wednesday September 11, 1985");
  EXPECT_EQ(redFramedCells(program.top()), 1);
  EXPECT_EQ(program.top().pixels().at(40 * 4, 36 * 2 + 55), colour::Red);
  program.press(cmd::OpenSelected);
  EXPECT_EQ(viewOnTop(program.app), ViewState::TrendGraph);
  EXPECT_EQ(program.top().title(), "Trend Graph");
}

TEST_F(ProgramFixture, EntryDateWindowReachesTheNextDrawAndBack) {
  // Opening the entry window must replace this old position with 208, the last entered draw.
  state.entryDraw = 5;
  program.press(cmd::EnterData);
  ASSERT_EQ(viewOnTop(program.app), ViewState::EntryDate);
  EXPECT_EQ(state.entryDraw, 208);
  program.press(cmd::OneDrawAhead);
  EXPECT_EQ(state.entryDraw, 209);
  EXPECT_EQ(state.dates.drawDateText, "Saturday December 14, 1996");
  EXPECT_EQ(redFramedCells(program.top()), 1);
  program.press(cmd::LastEnteredDraw);
  EXPECT_EQ(state.entryDraw, 208);
  EXPECT_EQ(state.dates.drawDateText, "Wednesday December 11, 1996");
  platform::Window& dateWindow = program.top();
  program.press(cmd::OpenSelected);
  EXPECT_EQ(viewOnTop(program.app), ViewState::DataEntry);
  EXPECT_FALSE(dateWindow.menu()->enabled(1151));
}

// The cell of a day of the shown month, as a point for a click: (column, week row) 1-based.
struct Cell {
  int column;
  int week;
  int x() const { return 40 * column; }
  int y() const { return 36 * week + 68; }
};

TEST_F(ProgramFixture, AClickOnADayWithADrawSelectsIt) {
  program.press(cmd::FrequencyChart);
  // From December 1996 to October 1989 is 7 years and 2 months, so 86 months back. October 1, 1989
  // was a Sunday, which makes column 7 of week 3 the 21st.
  for (int i = 0; i < 86; ++i) program.app.keyDown(platform::Key::PageUp);
  program.app.paintPending();
  EXPECT_EQ(core::archiveDrawDate(state.selectedDraw), "1989-10-28");  // its last draw
  program.click(Cell{7, 3}.x(), Cell{7, 3}.y());
  EXPECT_EQ(core::archiveDrawDate(state.selectedDraw), "1989-10-21");
  EXPECT_EQ(state.dates.drawDateText, "Saturday October 21, 1989");
  EXPECT_EQ(redFramedCells(program.top()), 1);
  EXPECT_EQ(program.top().pixels().at(40 * 7, 36 * 3 + 55), colour::Red);
  // A day without a draw, a blank cell and the calendar's title change nothing.
  for (const auto& [x, y] : {std::pair{Cell{1, 4}.x(), Cell{1, 4}.y()},
                             std::pair{Cell{7, 6}.x(), Cell{7, 6}.y()}, std::pair{150, 30}}) {
    // Sunday the 22nd, the forty-second cell, which lies after the 31st, and a point above the
    // weekday row. The selection is compared after every click, so a wrong one is reported with
    // its point.
    program.click(x, y);
    EXPECT_EQ(core::archiveDrawDate(state.selectedDraw), "1989-10-21") << x << "," << y;
  }
  program.press(cmd::OpenSelected);
  EXPECT_EQ(viewOnTop(program.app), ViewState::FrequencyChart);
  // The chart lies over the calendar now: a click there is the chart's.
  program.click(Cell{4, 1}.x(), Cell{4, 1}.y());
  EXPECT_EQ(core::archiveDrawDate(state.selectedDraw), "1989-10-21");
}

// In December 1996 the day equals the cell's number: column 7 of week 2 is the 14th, column 4 of
// week 1 the 4th. Draw 1342 on the 4th is entry position 1342 - 1136 = 206.
TEST_F(ProgramFixture, EntryWindowClicksReachTheDrawToComeButNoOlderDraw) {
  program.press(cmd::EnterData);
  program.click(Cell{7, 2}.x(), Cell{7, 2}.y());  // Saturday December 14, 1996
  EXPECT_EQ(state.entryDraw, 209);
  program.click(Cell{4, 1}.x(), Cell{4, 1}.y());  // Wednesday December 4
  EXPECT_EQ(state.entryDraw, 206);
  program.click(Cell{4, 3}.x(), Cell{4, 3}.y());  // Wednesday December 18: still to come
  EXPECT_EQ(state.entryDraw, 206);
  // Going back 24 months reaches December 1994, and the other six presses find no earlier month
  // and change nothing. The date text is written while painting, so the pending paint has to run
  // before it is read.
  for (int i = 0; i < 30; ++i) program.app.keyDown(platform::Key::PageUp);
  program.app.paintPending();
  EXPECT_EQ(state.dates.drawDateText, "Saturday December 31, 1994");  // the last of the month
  program.click(Cell{4, 3}.x(), Cell{4, 3}.y());  // Wednesday December 14, 1994: not one of the 208
  EXPECT_EQ(state.dates.drawDateText, "Saturday December 31, 1994");
  program.click(Cell{7, 3}.x(), Cell{7, 3}.y());  // Saturday December 17, 1994: the first of them
  EXPECT_EQ(state.entryDraw, 1);
}

// One key press in a date window opened by the given main window button, with the selection before
// and after it.
struct KeyCase {
  int mainButton;
  int from;  // the selection: an archive index, or EntryDraw
  platform::Key key;
  int to;
};

class DateWindowKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(DateWindowKeys, StepAsTheButtonsDo) {
  const KeyCase& c = GetParam();
  testing::ShellProgram program;
  program.press(c.mainButton);
  // Opening a window may set the selection itself, so the start value is written only after the
  // press. The conditional expression yields the field itself, not a copy, and can therefore be
  // assigned to.
  const bool entry = c.mainButton == cmd::EnterData;
  (entry ? program.state.entryDraw : program.state.selectedDraw) = c.from;
  program.app.keyDown(c.key);
  program.app.paintPending();
  EXPECT_EQ(entry ? program.state.entryDraw : program.state.selectedDraw, c.to);
  EXPECT_EQ(redFramedCells(program.top()), 1);
}

using platform::Key;
// The month keys follow the draws, not a fixed distance: 185 is November 2, 1985, and PageDown
// goes to 194, the draw of December 4. In the entry window, PageUp from 208 gives 205, the
// position of draw 1341 on November 30, 1996. Without a month to go to, as from 1343 ahead or from
// entry position 5 back, the selection stays.
INSTANTIATE_TEST_SUITE_P(
    Steps, DateWindowKeys,
    ::testing::Values(
        KeyCase{cmd::FrequencyChart, 700, Key::Left, 699}, KeyCase{cmd::FrequencyChart, 0, Key::Left, 0},
        KeyCase{cmd::FrequencyChart, 700, Key::Right, 701},
        KeyCase{cmd::FrequencyChart, 1344, Key::Right, 1344},
        KeyCase{cmd::FrequencyChart, 700, Key::Up, 692}, KeyCase{cmd::FrequencyChart, 5, Key::Up, 0},
        KeyCase{cmd::FrequencyChart, 700, Key::Down, 708},
        KeyCase{cmd::FrequencyChart, 1340, Key::Down, 1344},
        KeyCase{cmd::FrequencyChart, 700, Key::Home, 0},
        KeyCase{cmd::FrequencyChart, 700, Key::End, 1344},
        KeyCase{cmd::FrequencyChart, 1344, Key::PageUp, 1341},
        KeyCase{cmd::FrequencyChart, 1341, Key::PageDown, 1342},
        KeyCase{cmd::FrequencyChart, 1343, Key::PageDown, 1343},  // no draw after December
        KeyCase{cmd::ArchivesTrend, 0, Key::PageUp, 0}, KeyCase{cmd::ArchivesTrend, 0, Key::PageDown, 3},
        KeyCase{cmd::ArchivesTrend, 2, Key::PageDown, 3},
        KeyCase{cmd::ArchivesTrend, 185, Key::PageDown, 194},  // November 1985 to December 4
        KeyCase{cmd::ArchivesTrend, 700, Key::End, 1344},
        KeyCase{cmd::EnterData, 208, Key::Right, 209}, KeyCase{cmd::EnterData, 209, Key::End, 208},
        KeyCase{cmd::EnterData, 100, Key::Home, 1}, KeyCase{cmd::EnterData, 9, Key::Up, 1},
        KeyCase{cmd::EnterData, 202, Key::Down, 209}, KeyCase{cmd::EnterData, 5, Key::PageUp, 5},
        KeyCase{cmd::EnterData, 208, Key::PageUp, 205}, KeyCase{cmd::EnterData, 199, Key::PageDown, 206}));

// Arrow keys step through the draws even when a button has the focus, while Return presses the
// focused button. Once F10 has activated the menu, the arrows belong to it and the selection must
// stay at 1.
TEST_F(ProgramFixture, KeysLeaveTheButtonsAndTheMenuTheirKeys) {
  program.press(cmd::ArchivesTrend);
  program.app.keyDown(Key::Tab);  // the focus on "View Graph"
  program.app.keyDown(Key::Right);
  EXPECT_EQ(state.selectedDraw, 1);
  program.app.keyDown(Key::Return);
  EXPECT_EQ(viewOnTop(program.app), ViewState::TrendGraph);
  program.app.keyDown(Key::Escape);
  EXPECT_EQ(viewOnTop(program.app), ViewState::TrendGraphDate);
  program.app.keyDown(Key::F10);  // the menu takes the arrows
  program.app.keyDown(Key::Right);
  // This Escape only leaves the menu. The date window must still be on top afterwards, unlike the
  // graph above, which the same key closed.
  program.app.keyDown(Key::Escape);
  EXPECT_EQ(state.selectedDraw, 1);
  EXPECT_EQ(viewOnTop(program.app), ViewState::TrendGraphDate);
}

}  // namespace
}  // namespace kv::ui
