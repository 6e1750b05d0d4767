// The ticket checker window. Every paint checks each line against the draws of the chosen
// period; a click, a button, a key or typed text changes the draft or the lines and
// repaints the whole window. The lines change only once the tickets file holds them.
#include "ui/views/TicketCheckerView.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "core/Calendar.h"
#include "core/TicketsFile.h"
#include "core/TimePeriod.h"
#include "ui/Commands.h"
#include "ui/Draw.h"
#include "ui/Periods.h"

namespace kv::ui {

namespace {

// The time period the constructor selects on opening; the row checks and the table caption both
// read it through the shared state.
constexpr int kSinceDayOne = 6;
// Six numbers and their blanks with room to spare; a paste cannot flood the box.
constexpr size_t kLongestTyping = 64;

// ---- Layout (client pixels) ------------------------------------------------------------

// The table: a heading of two rows, then one row per line.
constexpr int kTableLeft = 8, kTableRight = 632, kTableTop = 24, kHeadingSplit = 42;
constexpr int kBodyTop = 60, kRowHeight = 17;
// Ten lines end the table at 60 + 10 * 17 = 230, four pixels above the grid at 234. A taller row
// or one more line would run into the grid, where ticketGridNumberAt also answers first for a
// click.
constexpr int kTableBottom = kBodyTop + core::kMostTickets * kRowHeight;
constexpr int kNumbersLeft = 42, kNumberWidth = 26;
// Equals numberLeft(6): 42 + 6 * 26, so the class columns begin where the sixth number's column
// ends.
constexpr int kClassesLeft = kNumbersLeft + 6 * kNumberWidth;  // 198
// The class columns' right edges, in the order of core::kMatchClasses.
constexpr std::array<int, core::kMatchClassCount> kClassRight = {234, 290, 326, 362, 398, 454};
// Same order as kClassRight: column c gets heading c, right edge c and check.classes[c], so
// reordering one alone would put counts under the wrong heading.
constexpr std::array<const char*, core::kMatchClassCount> kClassHeadings = {
    "6", "5+Bonus", "5", "4", "3", "2+Bonus"};
constexpr int kBestLeft = kClassRight.back();

// The grid: number n in column (n - 1) / 7 and row (n - 1) % 7, as in the data entry window.
constexpr int kGridLeft = 10, kGridTop = 234, kGridPitchX = 30, kGridPitchY = 23;
// Three pixels smaller than the pitch each way, which leaves gaps between the frames. A click in a
// gap still counts for the cell to its left or above, since ticketGridNumberAt divides by the
// pitch.
constexpr int kCellWidth = 27, kCellHeight = 20;

// The draft: six slots, its state, the edit box, and the hints below.
constexpr int kDraftLeft = 240, kSlotTop = 252, kSlotHeight = 28, kSlotPitch = 44;

int numberLeft(int k) { return kNumbersLeft + kNumberWidth * k; }
int rowTop(int row) { return kBodyTop + kRowHeight * row; }
// The first class column starts at the edge of the numbers; each later one starts at its
// neighbour's right edge, so column 1 spans 234 to 290.
int classLeft(size_t c) { return c == 0 ? kClassesLeft : kClassRight[c - 1]; }

// ---- Texts -----------------------------------------------------------------------------

// "December 11, 1996".
std::string bestMatchText(int index) {
  const core::Date d = core::dateOfArchiveDraw(index);
  return std::string(core::MonthNames[static_cast<size_t>(d.month())]) + " " +
         std::to_string(d.day()) + ", " + std::to_string(d.year());
}

// The order of the tests matters. A fault outranks the count, so wrong typing is reported even
// beside six numbers; a chosen line is tested before the full table, because changing a line needs
// no free row. Four numbers without a fault give "Choose 2 More Numbers".
std::string draftState(const TicketDraft& draft, int lineCount) {
  if (!draft.fault.empty()) return draft.fault;
  const int missing = core::kTicketNumbers - static_cast<int>(draft.numbers.size());
  if (missing > 0)
    return "Choose " + std::to_string(missing) + " More Number" + (missing == 1 ? "" : "s");
  if (draft.line >= 0) return "Six Numbers: the Line CAN be Changed";
  if (lineCount >= core::kMostTickets) return "Ten Lines: Delete one to Add another";
  return "Six Numbers: the Line CAN be Added";
}

// Right-aligned digits (8 pixels each) ending 4 pixels before `right`; a 0 in grey, so that
// the classes a line reached stand out.
void writeCount(DeviceContext& dc, int right, int y, int count) {
  const std::string text = std::to_string(count);
  // With right = 234, "12" starts at 234 - 4 - 16 = 214 and "7" at 222, so both end at 230.
  writeText(dc, right - 4 - 8 * static_cast<int>(text.size()), y, text,
            count == 0 ? colour::Grey : colour::Purple);
}

// ---- Painting, top to bottom -----------------------------------------------------------

void drawLatestDraw(DeviceContext& dc, const AppState& s) {
  // Taken from the end of the archive whatever period is chosen, so this heading stays the same
  // when the period changes.
  const int last = s.history.archiveCount() - 1;
  const core::DrawRecord& draw = s.history.archive(last);
  writeText(dc, 10, 5, "Latest Draw:", colour::DarkBlue);
  writeText(dc, 100, 5, core::drawDateText(core::dateOfArchiveDraw(last)), colour::Yellow);
  std::array<int, core::kTicketNumbers> regulars{};
  // The record counts its numbers from 1, the array from 0. Sorting this copy shows them ascending
  // and leaves the archive record in its own order.
  for (int j = 1; j <= core::kTicketNumbers; ++j) regulars[static_cast<size_t>(j - 1)] = draw.at(j);
  std::sort(regulars.begin(), regulars.end());
  for (size_t k = 0; k < regulars.size(); ++k)
    writeText(dc, 310 + 22 * static_cast<int>(k), 5, numberText(regulars[k], 2), colour::Blue);
  writeText(dc, 448, 5, "Bonus:", colour::DarkBlue);
  writeText(dc, 494, 5, numberText(draw.bonus(), 2), colour::Yellow);
}

// The border, and the lines closing the heading and the columns of numbers. A row's text
// cells and frames reach onto the lines around it, so the rules are drawn over the rows:
// nothing a row paints may break them.
void drawTableRules(DeviceContext& dc) {
  drawFrame(dc, kTableLeft, kTableTop, kTableRight, kTableBottom, 3, colour::Red);
  drawLine(dc, kTableLeft, kBodyTop, kTableRight, kBodyTop, PenStyle::Solid, 3, colour::Red);
  for (int x : {kNumbersLeft, kClassesLeft, kBestLeft})
    drawLine(dc, x, kTableTop, x, kTableBottom, PenStyle::Solid, 3, colour::Red);
}

void drawTableGrid(DeviceContext& dc, const AppState& s) {
  for (int row = 1; row < core::kMostTickets; ++row)
    drawLine(dc, kTableLeft, rowTop(row), kTableRight, rowTop(row), PenStyle::Solid, 1,
             colour::Blue);
  for (int k = 1; k < core::kTicketNumbers; ++k)
    drawLine(dc, numberLeft(k), kBodyTop, numberLeft(k), kTableBottom, PenStyle::Solid, 1,
             colour::Blue);
  for (size_t c = 0; c + 1 < kClassRight.size(); ++c)
    drawLine(dc, kClassRight[c], kHeadingSplit, kClassRight[c], kTableBottom, PenStyle::Solid, 1,
             colour::Blue);
  drawLine(dc, kClassesLeft, kHeadingSplit, kBestLeft, kHeadingSplit, PenStyle::Solid, 1,
           colour::Blue);

  writeText(dc, 13, 33, "Line", colour::Black);
  writeText(dc, 74, 33, "Your Numbers", colour::Black);
  const std::string caption =
      core::periodCaption(s.timePeriod, static_cast<int>(chosenPeriod(s).size()));
  // 326 is the middle of the class columns, (198 + 454) / 2, and a character is taken as 7 pixels
  // wide: a caption of 20 characters starts at 326 - 70 = 256.
  writeText(dc, 326 - 7 * static_cast<int>(caption.size()) / 2, 26, caption, colour::DarkRed);
  for (size_t c = 0; c < kClassHeadings.size(); ++c) {
    const int width = 8 * static_cast<int>(std::string(kClassHeadings[c]).size());
    // Centres the heading at 8 pixels a character. "5+Bonus" takes 56 pixels, exactly the width of
    // its column from 234 to 290, so a longer heading needs a wider column.
    writeText(dc, (classLeft(c) + kClassRight[c] - width) / 2, 44, kClassHeadings[c],
              colour::Black);
  }
  writeText(dc, 507, 33, "Best Match", colour::Black);
}

void drawTicketRow(DeviceContext& dc, const AppState& s, int row, const core::Ticket& ticket,
                   bool chosen) {
  // The chosen period is the tail of the archive, so its first index is the archive count less its
  // length: 1000 draws and a period of 52 start at 948. A period covering everything starts at 0.
  const int first = s.history.archiveCount() - static_cast<int>(chosenPeriod(s).size());
  const core::TicketCheck check = core::checkTicket(s.history.archiveRecords(), first, ticket);
  const int top = rowTop(row);
  const int y = top + 1;
  writeText(dc, 17, y, numberText(row + 1, 2), chosen ? colour::Yellow : colour::Black);
  if (chosen) drawFrame(dc, 11, top + 1, 40, top + 16, 2, colour::Yellow);
  for (size_t k = 0; k < ticket.size(); ++k) {
    const int left = numberLeft(static_cast<int>(k));
    writeText(dc, left + 5, y, numberText(ticket[k], 2), colour::Blue);
    // These frames concern the latest draw alone, while the class counts and the best match cover
    // the period. The colours must agree with the hint written by drawDraft.
    if (check.latestHits[k] != core::Hit::Missed)
      drawFrame(dc, left + 2, top + 1, left + 25, top + 16, 2,
                check.latestHits[k] == core::Hit::Bonus ? colour::Magenta : colour::Red);
  }
  for (size_t c = 0; c < core::kMatchClassCount; ++c)
    writeCount(dc, kClassRight[c], y, check.classes[c]);
  // The best match is optional; when present, its index is a position in the whole archive, as
  // dateOfArchiveDraw expects, not an offset within the period.
  if (check.best)
    writeText(dc, 480, y, bestMatchText(check.best->index), colour::DarkBlue);
  else
    writeText(dc, 530, y, "none", colour::Grey);
}

void drawGrid(DeviceContext& dc, const TicketDraft& draft) {
  for (int n = 1; n <= core::kHighestNumber; ++n) {
    // Numbers run down the columns: 8 tops the second column at x = 40, y = 234, and 49 ends the
    // last at x = 190, y = 372. ticketGridNumberAt inverts this and must change with it.
    const int x = kGridLeft + kGridPitchX * ((n - 1) / 7);
    const int y = kGridTop + kGridPitchY * ((n - 1) % 7);
    const bool chosen = std::find(draft.numbers.begin(), draft.numbers.end(), n) != draft.numbers.end();
    const Color c = chosen ? colour::Red : colour::DarkBlue;
    drawFrame(dc, x, y, x + kCellWidth, y + kCellHeight, 2, c);
    writeText(dc, x + 6, y + 3, numberText(n, 2), c);
  }
}

void drawDraft(DeviceContext& dc, const AppState& s, const TicketDraft& draft) {
  writeText(dc, kDraftLeft, 236,
            draft.line < 0 ? "Numbers of New Line:"
                           : "Numbers of Line " + std::to_string(draft.line + 1) + ":",
            colour::DarkBlue);
  for (int i = 0; i < core::kTicketNumbers; ++i) {
    const int left = kDraftLeft + kSlotPitch * i;
    drawBox(dc, left, kSlotTop, left + 38, kSlotTop + kSlotHeight, 3, colour::Red);
    if (i < static_cast<int>(draft.numbers.size()))
      writeText(dc, left + 11, kSlotTop + 7, numberText(draft.numbers[static_cast<size_t>(i)], 2),
                colour::Blue);
  }
  // Blue only when draftState gives one of its two "CAN be" texts. The conditions repeat those of
  // draftState and of adding or changing a line, so a new rule belongs in all of them.
  const bool ready = draft.fault.empty() && draft.numbers.size() == core::kTicketNumbers &&
                     (draft.line >= 0 || static_cast<int>(s.tickets.size()) < core::kMostTickets);
  writeText(dc, kDraftLeft, 285, draftState(draft, static_cast<int>(s.tickets.size())),
            ready ? colour::Blue : colour::Red);
  writeText(dc, kDraftLeft, 309, "Type them:", colour::DarkBlue);

  drawBox(dc, 237, 334, 630, 392, 3, colour::Red);
  writeText(dc, 248, 339, "Click Numbers of the Grid, or Type them.  Click a", colour::DarkBlue);
  writeText(dc, 248, 355, "Line of the Table to Change or Delete it.  Latest", colour::DarkBlue);
  writeText(dc, 248, 371, "Draw's Numbers are Framed Red, its Bonus Magenta.", colour::DarkBlue);
}

}  // namespace

void paintTicketChecker(DeviceContext& dc, const AppState& s, const TicketDraft& draft) {
  dc.setBkColor(colour::BackgroundGrey);
  drawBox(dc, 1, 1, 637, 439, 3, colour::Red);
  drawLatestDraw(dc, s);
  drawTableGrid(dc, s);
  // Rows past the table's last are not drawn, as they would land on the grid below.
  for (size_t row = 0; row < s.tickets.size() && row < core::kMostTickets; ++row)
    drawTicketRow(dc, s, static_cast<int>(row), s.tickets[row], draft.line == static_cast<int>(row));
  drawTableRules(dc);
  drawGrid(dc, draft);
  drawDraft(dc, s, draft);
}

int ticketGridNumberAt(int x, int y) {
  // Tested before dividing, because integer division rounds toward zero: x = 5 would give (5 - 10)
  // / 30 = 0 and pass for the first column. 0 means no number.
  if (x < kGridLeft || y < kGridTop) return 0;
  const int column = (x - kGridLeft) / kGridPitchX;
  const int row = (y - kGridTop) / kGridPitchY;
  if (column > 6 || row > 6) return 0;
  // At x = 75, y = 300 the column is 65 / 30 = 2 and the row 66 / 23 = 2, giving 14 + 2 + 1 = 17.
  return 7 * column + row + 1;
}

// Gives the row from 0, or -1 outside the body, headings included. Rows without a line count too;
// chooseLine turns those into a new line.
int ticketTableRowAt(int x, int y) {
  if (x < kTableLeft || x >= kTableRight || y < kBodyTop || y >= kTableBottom) return -1;
  return (y - kBodyTop) / kRowHeight;
}

// ---- The window ------------------------------------------------------------------------

TicketCheckerWindow::TicketCheckerWindow(Application& app, AnalysisWindow* parent, AppState& s)
    : AnalysisWindow(app, parent, s, ViewState::TicketChecker),
      edit_(kTicketEditBounds, app.font(), kLongestTyping) {
  // A player asks how the lines would have done, so the check starts on every draw.
  s.timePeriod = kSinceDayOne;
}

// The edit box is the window library's own control, drawn by its look over the view.
void TicketCheckerWindow::paint(DeviceContext& dc) {
  paintTicketChecker(dc, state(), draft_);
  edit_.draw(platform::Canvas{pixels(), app().font(), 0, 0, app().scale()}, true);
}

void TicketCheckerWindow::onLeftButtonDown(int x, int y) {
  // The edit box is asked first, then the grid, then the table. A click here only moves within the
  // text, so the numbers are not read again.
  if (kTicketEditBounds.contains(x, y)) {
    edit_.click(x);
    redraw();
    return;
  }
  if (const int n = ticketGridNumberAt(x, y)) {
    toggle(n);
    return;
  }
  // Row 0 is a real row, so the test is against 0, unlike the grid, where 0 means a miss.
  if (const int row = ticketTableRowAt(x, y); row >= 0) chooseLine(row);
}

void TicketCheckerWindow::newLine() {
  // Emptying the draft is not enough: showDraft also replaces the text in the edit box, which
  // would otherwise keep the old numbers.
  draft_ = {};
  showDraft();
}

bool TicketCheckerWindow::onKey(platform::Key key) {
  using platform::Key;
  switch (key) {
    case Key::Left:
    case Key::Right:
    case Key::Home:
    case Key::End:
    case Key::Backspace:
    case Key::Delete: {
      const platform::EditControl::Result r = edit_.key(key, {}, {});
      // Changed text is parsed again, and readTyped repaints by itself; Taken leaves the text
      // alone and needs only a repaint. The key counts as handled whatever the result.
      if (r == platform::EditControl::Result::Changed) readTyped();
      if (r == platform::EditControl::Result::Taken) redraw();
      return true;
    }
    case Key::Return:
      if (draft_.line >= 0)
        changeLine();
      else
        addLine();
      return true;
    default:
      break;
  }
  const int count = static_cast<int>(state().tickets.size());
  // With no lines to step through, Up and Down go to the base class like other unhandled keys.
  if ((key != Key::Up && key != Key::Down) || count == 0) return AnalysisWindow::onKey(key);
  const int line = draft_.line;
  // From a new line, Up picks the last line and Down the first; otherwise they stop at the ends
  // without wrapping. With three lines, Down on index 2 chooses 2 again, which reloads it and
  // drops unsaved edits.
  if (key == Key::Up)
    chooseLine(line < 0 ? count - 1 : std::max(0, line - 1));
  else
    chooseLine(line < 0 ? 0 : std::min(count - 1, line + 1));
  return true;
}

void TicketCheckerWindow::toggle(int number) {
  std::vector<int>& numbers = draft_.numbers;
  // A chosen number is removed. Another goes in at its place in ascending order, so 17 lands
  // between 5 and 23. With six chosen, a further one is ignored and the typed text and fault stay
  // as they are.
  if (const auto at = std::find(numbers.begin(), numbers.end(), number); at != numbers.end())
    numbers.erase(at);
  else if (numbers.size() < core::kTicketNumbers)
    numbers.insert(std::upper_bound(numbers.begin(), numbers.end(), number), number);
  else
    return;
  showDraft();
}

// A row holding a line takes its numbers into the draft; an empty row starts a new line
// from the numbers chosen so far.
void TicketCheckerWindow::chooseLine(int line) {
  const std::vector<core::Ticket>& lines = state().tickets;
  if (line < static_cast<int>(lines.size())) {
    const core::Ticket& t = lines[static_cast<size_t>(line)];
    // Copies the stored numbers, so editing the draft leaves the stored line alone until
    // changeLine. Whatever the draft held before is dropped.
    draft_ = {std::vector<int>(t.begin(), t.end()), line, {}};
  } else {
    draft_.line = -1;
  }
  showDraft();
}

// A line is added or changed only from six numbers and nothing wrong typed beside them.
void TicketCheckerWindow::addLine() {
  const core::TicketOrReason made = core::makeTicket(draft_.numbers);
  // Works on a copy: if keep fails, the stored lines and the draft are both untouched and the user
  // can try again.
  std::vector<core::Ticket> lines = state().tickets;
  if (!made.ticket || !draft_.fault.empty() || static_cast<int>(lines.size()) >= core::kMostTickets)
    return;
  lines.push_back(*made.ticket);
  if (!keep(std::move(lines))) return;
  // Cleared only after the save. changeLine differs: it leaves the draft on the line just changed.
  draft_ = {};
  showDraft();
}

void TicketCheckerWindow::changeLine() {
  const core::TicketOrReason made = core::makeTicket(draft_.numbers);
  std::vector<core::Ticket> lines = state().tickets;
  if (!made.ticket || !draft_.fault.empty() || draft_.line < 0 ||
      draft_.line >= static_cast<int>(lines.size()))
    return;
  lines[static_cast<size_t>(draft_.line)] = *made.ticket;
  if (!keep(std::move(lines))) return;
  showDraft();
}

void TicketCheckerWindow::deleteLine() {
  std::vector<core::Ticket> lines = state().tickets;
  // Needs only a chosen line; unfinished numbers or a typing fault do not prevent deletion.
  if (draft_.line < 0 || draft_.line >= static_cast<int>(lines.size())) return;
  lines.erase(lines.begin() + draft_.line);
  if (!keep(std::move(lines))) return;
  // The erase moved later lines up by one, so the old index would now name the following line, or
  // none.
  draft_ = {};
  showDraft();
}

bool TicketCheckerWindow::keep(std::vector<core::Ticket> lines) {
  AppState& s = state();
  // Saving comes before the assignment below, so a failed save leaves memory and file in
  // agreement. Without a file store the lines are kept in memory only, and that counts as success.
  if (s.files) {
    if (const std::optional<std::string> error = s.files->saveTickets(lines)) {
      app().messageBox("Save failed", *error);
      return false;
    }
  }
  s.tickets = std::move(lines);
  return true;
}

bool TicketCheckerWindow::onText(std::string_view text) {
  if (edit_.insert(text) == platform::EditControl::Result::Changed) readTyped();
  return true;
}

// Carries the draft into the edit box, 5 and 17 becoming "5 17"; readTyped goes the other way. The
// old fault described text that has just been replaced, so it is cleared.
void TicketCheckerWindow::showDraft() {
  std::string text;
  for (int n : draft_.numbers) text += (text.empty() ? "" : " ") + std::to_string(n);
  edit_.setText(text);
  draft_.fault.clear();
  redraw();
}

// Leaves draft_.line alone, so typing edits the chosen line. It does not call showDraft, which
// would rewrite the text under the user's typing and erase the fault just found.
void TicketCheckerWindow::readTyped() {
  core::TypedNumbers typed = core::readTypedNumbers(edit_.text());
  draft_.numbers = std::move(typed.numbers);
  draft_.fault = std::move(typed.fault);
  redraw();
}

void TicketCheckerWindow::redraw() { invalidate(false); }

}  // namespace kv::ui
