// The date selection windows: painting, the date panel refresh, navigation within the
// selection's limits, and opening the second-level window.
#include "ui/views/DateSelectionWindow.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "core/Calendar.h"
#include "core/DrawDates.h"
#include "ui/Commands.h"
#include "ui/GoToDate.h"

namespace kv::ui {

namespace {

// Indexed by a command's distance from GoBackFirst or GoForwardFirst, so the commands of both
// groups must run in this order without gaps.
constexpr std::array<int, 4> kJumpSizes{100, 200, 500, 1000};

// The calendar's ruling: seven day columns 40 px wide from x = 20, six week rows 36 px
// tall below the weekday row.
constexpr int kCalendarLeft = 20;
constexpr int kDayWidth = 40;
constexpr int kFirstWeekTop = 86;
constexpr int kWeekHeight = 36;

}  // namespace

// ---- Fixed parts -----------------------------------------------------------------------

void paintDateWindowFrame(DeviceContext& dc, const DateWindowConfig& config) {
  drawFrame(dc, 1, 1, 636, 438, 3, colour::Red);
  drawFrame(dc, 5, 5, 313, 434, 3, colour::Magenta);
  drawFrame(dc, 313, 5, 632, 434, 3, colour::Magenta);

  dc.setBkColor(colour::BackgroundGrey);
  writeText(dc, 335, 60, "Canadian 'Lotto 6/49' Numbers Drawn on:", colour::DarkBlue);
  writeText(dc, config.promptX, 276, config.prompt, colour::DarkBlue);

  // Seven day columns 40 px wide, a title row, a weekday row and six week rows; the boxes
  // of the six regular numbers and the bonus number.
  for (int i = -1; i <= 7; ++i) {
    // One loop serves all the parts: i = -1 adds only the top line at y 14, i = 0..7 the verticals
    // at x 20 to 300, and the horizontals run on down to y 302.
    if (i >= 0) {
      const int x = 40 * i + 20;
      // The inner verticals start at y 50, below the title row, so that the month title has an
      // undivided row.
      const bool outerSide = i == 0 || i == 7;
      drawLine(dc, x, outerSide ? 14 : 50, x, outerSide ? 301 : 300, PenStyle::Solid, 2,
               colour::Blue);
    }
    if (i >= 1 && i <= 6) drawFrame(dc, 40 * i + 290, 158, 40 * i + 325, 194, 3, colour::Magenta);
    if (i == 7) drawFrame(dc, 580, 158, 615, 194, 3, colour::Blue);
    drawLine(dc, 21, 36 * i + 50, 300, 36 * i + 50, PenStyle::Solid, 2, colour::Blue);
  }
}

// ---- Date panel ------------------------------------------------------------------------

void paintDatePanel(DeviceContext& dc, AppState& s, const DrawSelection& selection) {
  const core::Date date = selection.date(s);
  dc.setBkColor(colour::BackgroundGrey);

  for (int i = 0; i <= 6; ++i)
    writeText(dc, 27 + 40 * i, 60, std::string(core::DayNames[static_cast<size_t>(i)], 3),
              colour::Yellow);

  // Must run before the next line, which prints the text it sets in s.dates; the data entry window
  // later shows that same text.
  core::setCurrentDate(s.dates, date, s.selectedDraw);
  writeText(dc, 320, 96, core::centreText(s.dates.drawDateText, 50), colour::Yellow);

  writeText(dc, 82, 24, core::monthTitle(date.year(), date.month()), colour::Black);

  // Every cell's frame is drawn, grey where it is not the selected day, so the red frame
  // of an earlier selection disappears.
  const core::MonthGrid grid = core::monthGrid(date.year(), date.month());
  // The selected day is found by comparing text, so it needs the two-character form of the grid's
  // cells.
  const std::string dayText = numberText(date.day(), 2);
  for (int r = 1; r <= 6; ++r) {
    for (int c = 1; c <= 7; ++c) {
      const std::string& cell = grid[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)];
      drawFrame(dc, 40 * c - 15, 36 * r + 55, 40 * c + 14, 36 * r + 80, 3,
                cell == dayText ? colour::Red : colour::BackgroundGrey);
      // Blank cells are written too, with five spaces against the four characters of a day, to
      // cover a day number left from another month.
      writeText(dc, 40 * c - 12, 36 * r + 60, " " + (cell == "  " ? "   " : cell) + " ",
                colour::Black);
    }
  }

  const core::DrawRecord& record = selection.record(s);
  for (int i = 1; i <= 7; ++i) {
    const std::string text = " " + numberText(record.at(i), 2) + " ";
    if (i <= 6)
      writeText(dc, 40 * i + 296, 168, text, colour::Blue);
    else
      writeText(dc, 586, 168, text, colour::Yellow);
  }
}

// ---- Navigation ------------------------------------------------------------------------

std::optional<int> stepArchiveSelection(int command, int selectedDraw, int archiveCount) {
  // Works on zero-based archive indices. At a limit a step still returns a value, while nullopt
  // means that the command is no step at all.
  const int s = selectedDraw;
  const int last = archiveCount - 1;
  switch (command) {
    case cmd::OneDrawBack:
      return s > 0 ? s - 1 : s;
    case cmd::OneDrawAhead:
      return s < last ? s + 1 : s;
    case cmd::EightDrawsBack:
      return s > 7 ? s - 8 : 0;
    case cmd::EightDrawsAhead:
      // With 100 draws, 91 goes to 99, and 92 or more stops at 99 as well.
      return s < archiveCount - 8 ? s + 8 : last;
    case cmd::FirstEnteredDraw:
      return 0;
    case cmd::LastEnteredDraw:
      return last;
    default:
      break;
  }
  if (command >= cmd::GoBackFirst && command <= cmd::GoBackLast) {
    const int n = kJumpSizes[static_cast<size_t>(command - cmd::GoBackFirst)];
    return s >= n ? s - n : 0;
  }
  if (command >= cmd::GoForwardFirst && command <= cmd::GoForwardLast) {
    const int n = kJumpSizes[static_cast<size_t>(command - cmd::GoForwardFirst)];
    // With 1000 draws and a jump of 200, 799 goes to 999, and from 800 on the jump is cut to the
    // last draw.
    return s < archiveCount - n ? s + n : last;
  }
  return std::nullopt;
}

std::optional<int> stepEntrySelection(int command, int entryDraw) {
  // Here positions count from 1 up to kNextDrawRecord, the place of the draw not yet entered. The
  // long jumps and FirstEnteredDraw are no steps of this selection and give nullopt.
  const int e = entryDraw;
  switch (command) {
    case cmd::OneDrawBack:
      return e > 1 ? e - 1 : e;
    case cmd::OneDrawAhead:
      return e < core::kNextDrawRecord ? e + 1 : e;
    case cmd::EightDrawsBack:
      return e > 8 ? e - 8 : 1;
    case cmd::EightDrawsAhead:
      return e < core::kNextDrawRecord - 7 ? e + 8 : core::kNextDrawRecord;
    case cmd::LastEnteredDraw:
      // The newest draw already entered, not the new one at kNextDrawRecord.
      return core::kRingSize;
    default:
      return std::nullopt;
  }
}

// ---- The calendar's days ---------------------------------------------------------------

std::optional<int> calendarDayAt(int x, int y, int year, int month) {
  // Right and bottom edges are exclusive: x 20..299 and y 86..301 count. This also keeps the
  // divisions below from rounding a negative offset to column or week 0.
  if (x < kCalendarLeft || x >= kCalendarLeft + 7 * kDayWidth || y < kFirstWeekTop ||
      y >= kFirstWeekTop + 6 * kWeekHeight)
    return std::nullopt;
  const int column = (x - kCalendarLeft) / kDayWidth;  // 0 = Sunday
  const int week = (y - kFirstWeekTop) / kWeekHeight;
  // firstWeekdayOfMonth counts from 1 = Sunday. For a month starting on Wednesday (4), a click at
  // x 150, y 100 is column 3, week 0, and gives 3 + 2 - 4 = day 1.
  const int day = 7 * week + column + 2 - core::firstWeekdayOfMonth(year, month);
  // Cells before the first of the month come out below 1, those after its end above its length.
  if (day < 1 || day > core::calendarMonthLength(year, month)) return std::nullopt;
  return day;
}

std::optional<int> drawOnDay(const core::Date& day, DrawRange range) {
  // range.last + 1 is a count of draws, so the search ends at range.last; the lower limit needs
  // its own test because the entry range need not start at 0.
  const std::optional<int> index = core::drawOnDate(day, range.last + 1);
  if (!index || *index < range.first) return std::nullopt;
  return index;
}

std::optional<int> lastDrawOfMonthBefore(int year, int month, DrawRange range) {
  // The draw before the month's first one: if that is index 120, the result is 119.
  const int index = core::firstDrawOnOrAfter({year, month, 1}, range.last + 1) - 1;
  if (index < range.first) return std::nullopt;
  return index;
}

std::optional<int> firstDrawOfMonthAfter(int year, int month, DrawRange range) {
  const core::Date next = month == 12 ? core::Date{year + 1, 1, 1} : core::Date{year, month + 1, 1};
  const int index = core::firstDrawOnOrAfter(next, range.last + 1);
  // An index above range.last means that no draw of the range falls in a later month.
  if (index > range.last || index < range.first) return std::nullopt;
  return index;
}

// ---- The two selections and the three windows ------------------------------------------

const DrawSelection kArchiveSelection{
    &AppState::selectedDraw,
    [](int command, const AppState& s) {
      return stepArchiveSelection(command, s.selectedDraw, s.history.archiveCount());
    },
    [](const core::DrawHistory& history) { return DrawRange{0, history.archiveCount() - 1}; },
    [](int archiveIndex, const core::DrawHistory&) { return archiveIndex; },
    [](const AppState& s) { return core::dateOfArchiveDraw(s.selectedDraw); },
    [](const AppState& s) -> const core::DrawRecord& { return s.history.archive(s.selectedDraw); },
};

// The value is a position among the recent records, but the range is given in archive indices, so
// the calendar and month functions serve both selections.
const DrawSelection kEntrySelection{
    &AppState::entryDraw,
    [](int command, const AppState& s) { return stepEntrySelection(command, s.entryDraw); },
    [](const core::DrawHistory& history) {
      return DrawRange{history.archiveIndexOfRecent(1),
                       history.archiveIndexOfRecent(core::kNextDrawRecord)};
    },
    [](int archiveIndex, const core::DrawHistory& history) {
      // Inverse of archiveIndexOfRecent: if position 1 lies at archive index 2000, index 2005
      // becomes position 6.
      return archiveIndex - history.archiveIndexOfRecent(1) + 1;
    },
    [](const AppState& s) { return core::dateOfHalfWeek(core::RingEpoch, s.entryHalfWeek()); },
    [](const AppState& s) -> const core::DrawRecord& { return s.history.recent(s.entryDraw); },
};

// A date window never starts where the previous one was left.
const DateWindowConfig kFrequencyChartDates{
    kArchiveSelection, [](const core::DrawHistory& h) { return h.archiveCount() - 1; },
    "Select End-Date for the Chart using Calendar", 330};
const DateWindowConfig kEntryDates{kEntrySelection,
                                   [](const core::DrawHistory&) { return core::kRingSize; },
                                   "Please use Calendar to Select the Date", 350};
const DateWindowConfig kTrendGraphDates{kArchiveSelection,
                                        [](const core::DrawHistory&) { return 0; },
                                        "Select Start-Date for the Graph using Calendar", 324};

// ---- The window ------------------------------------------------------------------------

DateSelectionWindow::DateSelectionWindow(Application& app, AnalysisWindow* parent, AppState& s,
                                         ViewState view)
    : AnalysisWindow(app, parent, s, view), config_(*kindOf(view).dates) {
  // Writes selectedDraw or entryDraw in the shared state, whichever the selection points to. The
  // view's row in the window table must have its dates set, since config_ is bound through that
  // pointer.
  s.*selection().value = config_.start(s.history);
}

void DateSelectionWindow::paint(DeviceContext& dc) {
  paintDateWindowFrame(dc, config_);
  redrawPanel();
}

void DateSelectionWindow::redrawPanel() {
  // Takes its own device context, so navigation can refresh the panel without repainting the
  // frame.
  auto dc = getDC();
  paintDatePanel(*dc, state(), selection());
}

void DateSelectionWindow::step(int command) {
  if (const std::optional<int> next = selection().step(command, state())) navigate(*next);
}

void DateSelectionWindow::goToDate() {
  // The dialog works in archive indices, hence select and not navigate as its callback. The
  // callback holds this window, so it must not run once the window is gone.
  openGoToDate(app(), *this, range().first, range().last, [this](int index) { select(index); });
}

// Steps and selections both end here. The value is stored unchecked, so callers must have limited
// it already.
void DateSelectionWindow::navigate(int newSelection) {
  state().*selection().value = newSelection;
  // Also at a limit, where the selection stays as it was.
  redrawPanel();
}

DrawRange DateSelectionWindow::range() const { return selection().range(state().history); }

void DateSelectionWindow::select(int archiveIndex) {
  // Converts first: an archive index given straight to navigate would be wrong for the entry
  // selection, whose values are positions.
  navigate(selection().valueAt(archiveIndex, state().history));
}

void DateSelectionWindow::onLeftButtonDown(int x, int y) {
  if (covered()) return;
  // The month on display is that of the selected draw, so the click is read against it. A day
  // without a draw in range leaves the selection alone.
  const core::Date shown = selection().date(state());
  const std::optional<int> day = calendarDayAt(x, y, shown.year(), shown.month());
  if (!day) return;
  if (const std::optional<int> index = drawOnDay({shown.year(), shown.month(), *day}, range()))
    select(*index);
}

void DateSelectionWindow::selectFirst() { select(range().first); }

void DateSelectionWindow::monthBefore() {
  const core::Date shown = selection().date(state());
  // Goes to the last draw before the shown month, wherever in the month the selection stands;
  // monthAfter goes to the first draw after it.
  if (const std::optional<int> target = lastDrawOfMonthBefore(shown.year(), shown.month(), range()))
    select(*target);
}

void DateSelectionWindow::monthAfter() {
  const core::Date shown = selection().date(state());
  if (const std::optional<int> target = firstDrawOfMonthAfter(shown.year(), shown.month(), range()))
    select(*target);
}

void DateSelectionWindow::openSelected() {
  // The same command opens a different window for each date window, so the table is asked by view.
  // The window opened finds the choice in the shared state, as DataEntryWindow does with
  // entryDraw.
  if (const WindowKind* selected = kindOpenedBy(view(), cmd::OpenSelected)) openCovering(*selected);
}

}  // namespace kv::ui
