// The data entry window: what its paint and application step draw (RecordingDC), and a
// live window reached from the main window: presses, repaint, Save and a failed save.
#include "ui/views/DataEntryView.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/RecordingDC.h"
#include "ui/Commands.h"
#include "ui/Draw.h"
#include "ShellProgram.h"
#include "RecordingQueries.h"

namespace kv::ui {
namespace {

using testing::lastTextAt;

using core::EntryBuffer;
using core::PendingClick;
using platform::Color;
using platform::DrawCall;
using platform::RecordingDC;

// The first six slots are the regular numbers in ascending order, with empty slots (0) sorted to
// the front; the seventh is the bonus and is not sorted with them.
EntryBuffer buffer(std::array<std::uint8_t, 7> slots) { return EntryBuffer{slots}; }
// Must equal the newest draw of the built-in history, since the live window opens on that draw and
// is compared with this.
const EntryBuffer kLatest = buffer({1, 3, 6, 11, 27, 47, 18});

// Middle of number n's cell.
int cellX(int n) { return 41 * ((n - 1) / 7) + 59; }
// Numbers run down columns of seven, 41 pixels apart across and 39 down. 27 is in column 3, row 5,
// so its middle is (182, 354).
int cellY(int n) { return 39 * ((n - 1) % 7) + 159; }

// Selection frames drawn, in order: the number whose frame starts at the line's first point.
struct Frame {
  int number;
  // BackgroundGrey here means a frame being erased, not one being shown.
  Color colour;
};
// Finds frames by their top edge: a horizontal line drawn left to right, 26 long, with a pen 4
// wide.
std::vector<Frame> selectionFrames(const RecordingDC& dc) {
  std::vector<Frame> out;
  for (const DrawCall& c : dc.ofKind(DrawCall::Kind::Line)) {
    if (c.pen.width != 4 || c.y1 != c.y2 || c.x2 - c.x1 != 26) continue;
    const int column = (c.x1 - 47) / 41;
    const int row = (c.y1 - 146) / 39;
    // The divisions above truncate, so working back to the exact corner rejects lines that merely
    // fall inside a cell. (170, 341) gives column 3, row 5 and passes as 27.
    if (c.x1 != 41 * column + 47 || c.y1 != 39 * row + 146) continue;
    out.push_back({7 * column + row + 1, c.pen.color});
  }
  return out;
}

// A click whose x is kClickRedrawOnly applies nothing, so the step draws the buffer exactly as
// given.
TEST(EntryApplicationStep, ValidEntryShowsSlotsFramesAndVALID) {
  EntryBuffer b = kLatest;
  PendingClick click{core::kClickRedrawOnly, 150, core::ClickKind::Regular};
  RecordingDC dc;
  drawEntryClick(dc, b, click);
  const std::vector<std::string> slots = {"  1 ", "  3 ", "  6 ", " 11 ", " 27 ", " 47 "};
  // Slot i's text starts at x = 41 * i + 6, so the bonus, as the seventh, is at 293.
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(lastTextAt(dc, 41 * i + 6, 77).text, slots[static_cast<std::size_t>(i - 1)]);
    EXPECT_EQ(lastTextAt(dc, 41 * i + 6, 77).textColor, colour::Blue);
  }
  EXPECT_EQ(lastTextAt(dc, 293, 77).text, " 18 ");
  EXPECT_EQ(lastTextAt(dc, 293, 77).textColor, colour::Yellow);
  EXPECT_EQ(lastTextAt(dc, 62, 114).text, "    Data is VALID and CAN be Saved   ");
  EXPECT_EQ(lastTextAt(dc, 62, 114).textColor, colour::Blue);
  EXPECT_EQ(lastTextAt(dc, 62, 114).bkColor, colour::BackgroundGrey);
  // The two messages start at different x, 62 and 65, so each test can tell which one was drawn.
  EXPECT_EQ(lastTextAt(dc, 65, 114).text, "");
  // A later frame of the same number overwrites an earlier one, which leaves the colour last on
  // screen.
  std::map<int, Color> frames;
  for (const Frame& f : selectionFrames(dc)) frames[f.number] = f.colour;
  const std::map<int, Color> expected = {{1, colour::Red},  {3, colour::Red},
                                         {6, colour::Red},  {11, colour::Red},
                                         {27, colour::Red}, {47, colour::Red},
                                         {18, colour::Magenta}};
  // The size is compared first because frames[n] below inserts an entry for a missing number.
  EXPECT_EQ(frames.size(), expected.size());
  for (const auto& [n, c] : expected) EXPECT_EQ(frames[n], c) << n;
}

// A 0 slot is shown as a number in its box but has no cell in the grid, so it gets no frame.
TEST(EntryApplicationStep, EmptyEntryShowsZerosNoFramesAndINVALID) {
  EntryBuffer b{};
  PendingClick click{};  // the (0, 0) of a freshly opened window hits nothing
  RecordingDC dc;
  drawEntryClick(dc, b, click);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(lastTextAt(dc, 41 * i + 6, 77).text, "  0 ");
  EXPECT_EQ(lastTextAt(dc, 293, 77).text, "  0 ");
  EXPECT_TRUE(selectionFrames(dc).empty());
  EXPECT_EQ(lastTextAt(dc, 65, 114).text, "Data is INVALID and CAN'T be Saved");
  EXPECT_EQ(lastTextAt(dc, 65, 114).textColor, colour::Red);
}

// Clicking a selected number removes it. Its frame is painted over in the background colour first,
// and it must not appear among the frames drawn afterwards.
TEST(EntryApplicationStep, DeselectErasesTheFrameBeforeRedrawingTheOthers) {
  EntryBuffer b = kLatest;
  PendingClick click{static_cast<std::int16_t>(cellX(27)), static_cast<std::int16_t>(cellY(27)),
                     core::ClickKind::Regular};
  RecordingDC dc;
  drawEntryClick(dc, b, click);
  const auto frames = selectionFrames(dc);
  ASSERT_FALSE(frames.empty());
  EXPECT_EQ(frames.front().number, 27);
  EXPECT_EQ(frames.front().colour, colour::BackgroundGrey);
  for (std::size_t k = 1; k < frames.size(); ++k) EXPECT_NE(frames[k].number, 27);
  // The freed slot moves to the front: {1, 3, 6, 11, 27, 47} becomes {0, 1, 3, 6, 11, 47}, so slot
  // 1 shows the 0.
  EXPECT_EQ(lastTextAt(dc, 47, 77).text, "  0 ");
  EXPECT_EQ(lastTextAt(dc, 65, 114).text, "Data is INVALID and CAN'T be Saved");
}

// There is one bonus slot, so choosing 20 replaces 18: the old frame is erased first, then the new
// one is drawn.
TEST(EntryApplicationStep, BonusClickMovesTheMagentaFrame) {
  EntryBuffer b = kLatest;
  PendingClick click{static_cast<std::int16_t>(cellX(20)), static_cast<std::int16_t>(cellY(20)),
                     core::ClickKind::Bonus};
  RecordingDC dc;
  drawEntryClick(dc, b, click);
  const auto frames = selectionFrames(dc);
  ASSERT_GE(frames.size(), 2u);
  EXPECT_EQ(frames[0].number, 18);
  EXPECT_EQ(frames[0].colour, colour::BackgroundGrey);
  EXPECT_EQ(frames[1].number, 20);
  EXPECT_EQ(frames[1].colour, colour::Magenta);
  EXPECT_EQ(lastTextAt(dc, 293, 77).text, " 20 ");
}

// paintDataEntry changes the click it is given: x becomes kClickRedrawOnly, so a later repaint
// can't apply the same press a second time.
TEST(EntryPaint, DisarmsThePressAndDrawsTheFixedParts) {
  core::DrawHistory h = core::DrawHistory::builtIn();
  AppState s(h);
  s.dates.drawDateText = "Wednesday December 11, 1996";
  PendingClick click{static_cast<std::int16_t>(cellX(27)), static_cast<std::int16_t>(cellY(27)),
                     core::ClickKind::Regular};
  RecordingDC dc;
  paintDataEntry(dc, s, click);
  EXPECT_EQ(click.x, core::kClickRedrawOnly);
  EXPECT_EQ(lastTextAt(dc, 80, 33).text, "Wednesday December 11, 1996");
  EXPECT_EQ(lastTextAt(dc, 80, 33).textColor, colour::Yellow);
  EXPECT_EQ(lastTextAt(dc, 41, 7).text, "Enter New Data for:");
  EXPECT_EQ(lastTextAt(dc, 373, 313).text, "Old Bonus Number is  Unnecessary.");
  for (int n = 1; n <= 49; ++n) {
    const int c = (n - 1) / 7, r = (n - 1) % 7;
    // A cell's label starts 7 pixels left of and 8 above the middle that cellX and cellY give.
    EXPECT_EQ(lastTextAt(dc, 41 * c + 52, 39 * r + 151).text, numberText(n, 2)) << n;
  }
  EXPECT_TRUE(selectionFrames(dc).empty()) << "the application step draws the frames";
}

// A whole program in-process; the data entry window is opened the user's way: "Enter New
// or Change Old Data", optional steps in the date window, then "Enter/Change Data".
class DataEntryWindowTest : public ::testing::Test {
 protected:
  // The fixed seed makes each run the same. The file writer is replaced by one in memory, so Save
  // touches no disk and a test can make it fail.
  DataEntryWindowTest() {
    state.randomSeed = [] { return std::uint64_t{1}; };
    state.files = &program.files;
    program.files.draws = [this](const core::DrawHistory& h) -> std::optional<std::string> {
      // Counted before the failure check, so a refused write counts as an attempt too.
      ++writes;
      if (failure) return failure;
      // `h` is the history as it would be after the save, not necessarily the program's own: after
      // a failed write that one is unchanged. On failure `written` keeps its old value.
      written = h.recent(208);
      return std::nullopt;
    };
    createMainWindow(app, state);
    app.pressButton(cmd::EnterData);
    app.paintPending();
  }
  // `steps` are commands pressed in the date window to choose another draw; without them the
  // latest draw opens. A failed ASSERT leaves only this helper, and the test body carries on.
  void open(std::vector<int> steps = {}) {
    for (int id : steps) app.pressButton(id);
    app.pressButton(cmd::OpenSelected);
    app.paintPending();
    ASSERT_EQ(viewOnTop(app), ViewState::DataEntry);
  }
  DataEntryWindow& entry() { return dynamic_cast<DataEntryWindow&>(*app.topWindow()); }
  // Calls the handler directly with the middle of n's cell in window coordinates. Left toggles a
  // regular number, right sets the bonus.
  void leftOn(int n) { entry().onLeftButtonDown(cellX(n), cellY(n)); }
  void rightOn(int n) { entry().onRightButtonDown(cellX(n), cellY(n)); }

  // Declared before the references that bind to its members, because initialisation follows
  // declaration order.
  testing::ShellProgram program;
  AppState& state = program.state;
  core::DrawHistory& history = program.history;
  platform::Application& app = program.app;
  int writes = 0;
  // When set, the writer returns this text as its error; when empty, the write succeeds.
  std::optional<std::string> failure;
  core::DrawRecord written{};
};

// The first paint leaves the pending click at redraw-only, and opening the window changes none of
// the draw's numbers.
TEST_F(DataEntryWindowTest, OpensOnTheSelectedDraw) {
  open();
  EXPECT_EQ(entry().buffer(), kLatest);
  EXPECT_EQ(entry().pendingClick().x, core::kClickRedrawOnly) << "painted once";
}

TEST_F(DataEntryWindowTest, PressesOutsideTheGridAreStoredNotApplied) {
  open();
  struct Case { int x, y; };
  // The grid covers x 43 to 323 and y 143 to 410, both ends included; each point is one pixel
  // outside a different edge.
  for (const Case& c : std::vector<Case>{{42, 143}, {43, 142}, {323, 411}, {324, 410}}) {
    entry().onLeftButtonDown(c.x, c.y);
    EXPECT_EQ(entry().pendingClick().x, c.x);
    EXPECT_EQ(entry().pendingClick().y, c.y);
    EXPECT_EQ(entry().buffer(), kLatest) << c.x << ", " << c.y;
  }
  entry().onLeftButtonDown(43, 143);  // number 1
  // Number 1 was selected, so the press removes it, and the buffer changes at once, without
  // waiting for a paint. The freed slot lets 49 in below.
  EXPECT_EQ(entry().buffer(), buffer({0, 3, 6, 11, 27, 47, 18}));
  entry().onLeftButtonDown(323, 410);  // number 49
  EXPECT_EQ(entry().buffer(), buffer({3, 6, 11, 27, 47, 49, 18}));
}

// The paint runs the application step again. If the press were still armed, 27 would be toggled
// back on.
TEST_F(DataEntryWindowTest, RepaintKeepsTheEnteredNumbers) {
  open();
  leftOn(27);
  entry().invalidate();
  app.paintPending();
  EXPECT_EQ(entry().buffer(), buffer({0, 1, 3, 6, 11, 47, 18})) << "27 not selected again";
  // Two presses between paints: both must count, so neither may depend on a repaint to be applied.
  rightOn(20);
  leftOn(30);
  entry().invalidate();
  app.paintPending();
  EXPECT_EQ(entry().buffer(), buffer({1, 3, 6, 11, 30, 47, 20}));
}

// An incomplete entry is stopped before the writer is called, so the window stays open and
// `writes` remains 0.
TEST_F(DataEntryWindowTest, IncompleteEntryIsNotSaved) {
  open({cmd::OneDrawAhead});  // the next draw, all empty
  EXPECT_EQ(entry().buffer(), EntryBuffer{});
  app.pressButton(cmd::SaveEntry);
  EXPECT_EQ(viewOnTop(app), ViewState::DataEntry);
  EXPECT_EQ(writes, 0);
  EXPECT_EQ(history.archiveCount(), core::kBuiltInArchiveCount);
}

TEST_F(DataEntryWindowTest, SavingAChangedDrawReplacesItAndReturnsToTheDateWindow) {
  open();
  // 27 out and 30 in leaves six regular numbers and the bonus, so the entry is complete again.
  leftOn(27);
  leftOn(30);
  app.pressButton(cmd::SaveEntry);
  const EntryBuffer changed = buffer({1, 3, 6, 11, 30, 47, 18});
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(written, changed);
  EXPECT_EQ(history.recent(208), changed);
  // The record is held in both the recent draws and the archive, and a save must change both. The
  // unchanged count shows that it was replaced, not appended.
  EXPECT_EQ(history.archive(history.archiveCount() - 1), changed);
  EXPECT_EQ(history.archiveCount(), core::kBuiltInArchiveCount);
  EXPECT_EQ(viewOnTop(app), ViewState::EntryDate);
  EXPECT_EQ(state.entryDraw, 208);
}

// The next draw is number 209 while being entered. Saving shifts the recent draws by one, so it
// becomes 208, 209 is empty again, and the selection moves to 208 with it.
TEST_F(DataEntryWindowTest, SavingTheNextDrawAppendsAndTheDateWindowShowsIt) {
  open({cmd::OneDrawAhead});
  for (int n : {5, 12, 19, 26, 33, 40}) leftOn(n);
  rightOn(47);
  app.pressButton(cmd::SaveEntry);
  const EntryBuffer entered = buffer({5, 12, 19, 26, 33, 40, 47});
  EXPECT_EQ(history.archiveCount(), core::kBuiltInArchiveCount + 1);
  EXPECT_EQ(history.recent(208), entered);
  EXPECT_TRUE(history.recent(209).empty());
  EXPECT_EQ(viewOnTop(app), ViewState::EntryDate);
  EXPECT_EQ(state.entryDraw, 208);
}

TEST_F(DataEntryWindowTest, FailedWriteKeepsTheWindowAndChangesNoStore) {
  failure = "Could not save the draws to /nowhere/draws.csv: Permission denied";
  open({cmd::OneDrawAhead});
  for (int n : {5, 12, 19, 26, 33, 40}) leftOn(n);
  rightOn(47);
  // Taken before the save, because a save that went through would put the new draw at 208.
  const core::DrawRecord latestBefore = history.recent(208);
  app.pressButton(cmd::SaveEntry);
  // The writer was called once and failed; everything below must look as it did before Save, apart
  // from the message box.
  EXPECT_EQ(writes, 1);
  EXPECT_TRUE(app.modalActive());
  EXPECT_EQ(app.modalCaption(), "Save failed");
  EXPECT_EQ(viewOnTop(app), ViewState::DataEntry);
  EXPECT_EQ(state.entryDraw, 209);
  EXPECT_EQ(history.archiveCount(), core::kBuiltInArchiveCount);
  EXPECT_EQ(history.recent(208), latestBefore);
  EXPECT_EQ(entry().buffer(), buffer({5, 12, 19, 26, 33, 40, 47})) << "nothing entered is lost";

  // Once the file can be written, the same entry saves.
  app.pressButton(1);  // OK of the message box
  // Stops here if the box is still up, since the second Save is meant for the window beneath it.
  ASSERT_FALSE(app.modalActive());
  failure.reset();
  app.pressButton(cmd::SaveEntry);
  EXPECT_EQ(history.archiveCount(), core::kBuiltInArchiveCount + 1);
  EXPECT_EQ(viewOnTop(app), ViewState::EntryDate);
}

// ---- The keyboard -------------------------------------------------------------------------

TEST(EntryTypedNumber, DrawsTheDigitsWithACaretInTheirSlot) {
  // The caret takes the place of the trailing blank, so "  5_" is as wide as a normal slot text
  // such as "  1 ".
  RecordingDC dc;
  drawTypedNumber(dc, EntryBuffer{}, 1, "5", false);
  DrawCall text = lastTextAt(dc, 47, 77);
  EXPECT_EQ(text.text, "  5_");
  EXPECT_EQ(text.textColor, colour::Black);
  // Clearing keeps the earlier call's output from answering the next query.
  dc.clear();
  // The last argument marks the number as refused, which turns the digits red.
  drawTypedNumber(dc, buffer({2, 9, 17, 25, 33, 40, 0}), 7, "52", true);
  text = lastTextAt(dc, 293, 77);
  EXPECT_EQ(text.text, " 52_");
  EXPECT_EQ(text.textColor, colour::Red);
  // No digits: the slot shows its value again, in a box drawn afresh under it.
  dc.clear();
  drawTypedNumber(dc, buffer({2, 9, 17, 25, 33, 40, 0}), 7, "", false);
  EXPECT_EQ(lastTextAt(dc, 293, 77).text, "  0 ");
  EXPECT_EQ(lastTextAt(dc, 293, 77).textColor, colour::Yellow);
  const std::vector<DrawCall> boxes = dc.ofKind(DrawCall::Kind::Rectangle);
  ASSERT_EQ(boxes.size(), 1u);
  // The box's left edge is 6 pixels before the text at 293.
  EXPECT_EQ(boxes[0].x1, 287);
  EXPECT_EQ(boxes[0].pen.color, colour::Magenta);
}

// Pixels of the colour inside slot i's box.
int slotPixels(const platform::Window& w, int slot, Color colour) {
  // The area starts 3 pixels left of the slot's text and is 33 wide and 31 high; for slot 1 that
  // is x 44 to 76, y 70 to 100. It reads the window's own pixels, so what it finds is what has
  // really been drawn.
  const int left = slot == 7 ? 290 : 41 * slot + 3;
  int count = 0;
  for (int y = 70; y < 101; ++y)
    for (int x = left; x < left + 33; ++x) count += w.pixels().at(x, y) == colour ? 1 : 0;
  return count;
}

TEST_F(DataEntryWindowTest, ADrawTypedOnTheKeyboardIsEnteredAndSaved) {
  open({cmd::OneDrawAhead});
  app.textInput("5");
  app.paintPending();
  EXPECT_EQ(entry().typedDigits(), "5");
  EXPECT_GT(slotPixels(entry(), 1, colour::Black), 0) << "the digit shows in the first slot";
  app.keyDown(platform::Key::Space);
  EXPECT_EQ(entry().typedDigits(), "");
  // No paintPending() before this: entering the number redraws the slot straight away.
  EXPECT_EQ(slotPixels(entry(), 1, colour::Black), 0);
  // A blank inside the text enters a number just as the Space key does. The final 7 has none after
  // it, so it stays typed until Return, and then goes to the bonus because all six regular slots
  // are full.
  app.textInput("12 23 34 41 49 7");
  EXPECT_EQ(entry().buffer(), buffer({5, 12, 23, 34, 41, 49, 0}));
  app.keyDown(platform::Key::Return);
  EXPECT_EQ(entry().buffer(), buffer({5, 12, 23, 34, 41, 49, 7}));
  // Tab gives the focus to "Save New Data and Exit", Return presses it.
  app.keyDown(platform::Key::Tab);
  app.keyDown(platform::Key::Return);
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(history.recent(208), buffer({5, 12, 23, 34, 41, 49, 7}));
  EXPECT_EQ(viewOnTop(app), ViewState::EntryDate);
}

TEST_F(DataEntryWindowTest, RefusedNumbersStayTypedInRed) {
  open({cmd::OneDrawAhead});
  app.textInput("5 ");
  // 5 is already entered, 50 is above the highest number, and 0 and 00 are below the lowest.
  for (const char* typed : {"5", "50", "0", "00"}) {
    app.textInput(typed);
    app.keyDown(platform::Key::Space);
    app.paintPending();
    EXPECT_EQ(entry().buffer(), buffer({0, 0, 0, 0, 0, 5, 0})) << typed;
    EXPECT_EQ(entry().typedDigits(), typed);
    EXPECT_GT(slotPixels(entry(), 1, colour::Red), 0) << typed;
    // One Backspace per typed digit. One more would start taking back entered numbers and remove
    // the 5.
    for (size_t i = 0; i < std::string(typed).size(); ++i) app.keyDown(platform::Key::Backspace);
    EXPECT_EQ(entry().typedDigits(), "");
  }
  app.textInput("123");  // a number has two digits at most
  EXPECT_EQ(entry().typedDigits(), "12");
  app.textInput("x");
  EXPECT_EQ(entry().typedDigits(), "12");
  // Return enters typed digits too, and the refusals before it have not blocked the slot: 12 joins
  // the 5.
  app.keyDown(platform::Key::Return);
  EXPECT_EQ(entry().buffer(), buffer({0, 0, 0, 0, 5, 12, 0}));
}

TEST_F(DataEntryWindowTest, BackspaceTakesBackTheNumberEnteredLast) {
  open();  // the latest draw: all seven slots filled
  // Called directly to see the return value: false means the window did not take the text.
  EXPECT_FALSE(entry().onText("9")) << "no slot is free";
  app.keyDown(platform::Key::Backspace);
  // Nothing has been entered since the window opened, so there is no order of entry to follow.
  EXPECT_EQ(entry().buffer(), buffer({1, 3, 6, 11, 27, 47, 0})) << "the bonus first";
  app.textInput("20 ");
  EXPECT_EQ(entry().buffer(), buffer({1, 3, 6, 11, 27, 47, 20}));
  leftOn(27);  // deselected with the mouse
  rightOn(30);
  // Removing 27 freed a regular slot, so 8 goes there and not to the bonus, which already holds
  // 30.
  app.textInput("8 ");
  EXPECT_EQ(entry().buffer(), buffer({1, 3, 6, 8, 11, 47, 30}));
  app.keyDown(platform::Key::Backspace);
  // 8 was entered last, so it goes first although it stood in the middle of the sorted slots. The
  // removal of 27 is not itself undone.
  EXPECT_EQ(entry().buffer(), buffer({0, 1, 3, 6, 11, 47, 30}));
  app.keyDown(platform::Key::Backspace);  // the bonus clicked before
  EXPECT_EQ(entry().buffer(), buffer({0, 1, 3, 6, 11, 47, 0}));
  app.keyDown(platform::Key::Backspace);  // then the numbers it opened with, from the last slot
  EXPECT_EQ(entry().buffer(), buffer({0, 0, 1, 3, 6, 11, 0}));
  // Four numbers are left, so the last two presses already act on an empty entry, which must
  // simply stay empty.
  for (int i = 0; i < 6; ++i) app.keyDown(platform::Key::Backspace);
  EXPECT_EQ(entry().buffer(), EntryBuffer{});
  app.keyDown(platform::Key::Backspace);
  EXPECT_EQ(entry().buffer(), EntryBuffer{});
}

TEST_F(DataEntryWindowTest, AClickDropsTheTypedDigitsAndARepaintKeepsThem) {
  open({cmd::OneDrawAhead});
  app.textInput("4");
  entry().invalidate();
  app.paintPending();
  EXPECT_EQ(entry().typedDigits(), "4");
  EXPECT_GT(slotPixels(entry(), 1, colour::Black), 0);
  leftOn(30);
  EXPECT_EQ(entry().typedDigits(), "");
  // The click redraws the slot itself, again without a paint. The dropped 4 never reaches the
  // buffer, which holds just 30.
  EXPECT_EQ(slotPixels(entry(), 1, colour::Black), 0);
  EXPECT_EQ(entry().buffer(), buffer({0, 0, 0, 0, 0, 30, 0}));
  app.keyDown(platform::Key::Backspace);
  EXPECT_EQ(entry().buffer(), EntryBuffer{}) << "the clicked number is the last entered";
}

}  // namespace
}  // namespace kv::ui
