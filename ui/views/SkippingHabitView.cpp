// The skipping habit table window: the fixed grid drawn by paint, and the table routine
// that every setting command runs at once while the window is open.
#include "ui/views/SkippingHabitView.h"

#include <array>
#include <string>

#include "core/Skips.h"
#include "ui/ChartParts.h"
#include "ui/Commands.h"

namespace kv::ui {

namespace {

// Index = TimePeriod; the blanks cover a longer caption written before.
constexpr std::array<const char*, 7> kPeriodCaptions{
    "",
    "  Past 2 Years - 208 Draws   ",
    "     Past Year - 104 Draws      ",
    "  Past 6 Months - 52 Draws   ",
    "  Past 3 Months - 26 Draws   ",
    "  Past 6 Weeks - 12 Draws    ",
    "  Draws since June 12, 1982",
};
constexpr int kSinceDayOne = 6;

}  // namespace

// ---- Fixed grid ------------------------------------------------------------------------

void paintSkipTableGrid(DeviceContext& dc) {
  dc.setBkColor(colour::BackgroundGrey);
  drawFrame(dc, 1, 1, 636, 438, 3, colour::Red);

  for (int c = 0; c <= 9; ++c) writeText(dc, 40 * c + 156, 40, std::to_string(c), colour::Black);
  for (int r = 1; r <= 9; ++r)
    writeText(dc, 111, 30 * r + 70, std::to_string(10 * r), colour::Black);

  for (int k = 1; k <= 9; ++k) {
    drawLine(dc, 102, 30 * k + 63, 536, 30 * k + 63, PenStyle::Solid, 2, colour::Blue);
    drawLine(dc, 40 * k + 139, 36, 40 * k + 139, 360, PenStyle::Solid, 2, colour::Blue);
  }

  // The table's border, and the lines closing the heading row and the heading column.
  drawLine(dc, 98, 32, 539, 32, PenStyle::Solid, 5, colour::Red);
  drawLine(dc, 98, 62, 539, 62, PenStyle::Solid, 5, colour::Red);
  drawLine(dc, 98, 363, 539, 363, PenStyle::Solid, 5, colour::Red);
  drawLine(dc, 98, 35, 98, 363, PenStyle::Solid, 5, colour::Red);
  drawLine(dc, 138, 35, 138, 363, PenStyle::Solid, 5, colour::Red);
  drawLine(dc, 539, 35, 539, 363, PenStyle::Solid, 5, colour::Red);

  writeText(dc, 500, 7, "Tested Number:", colour::DarkBlue);
  writeText(dc, 235, 372, "Bonus Numbers:", colour::DarkBlue);
}

// ---- Table routine ---------------------------------------------------------------------

void paintSkipTable(DeviceContext& dc, const AppState& s) {
  const int archiveCount = s.history.archiveCount();
  const core::SkipTable table =
      core::countSkips(s.history, s.testedNumber, s.countedPerDraw,
                       core::skipPeriodLength(s.timePeriod, archiveCount));
  dc.setBkColor(colour::BackgroundGrey);

  writeText(dc, 610, 7, numberText(s.testedNumber, 2) + "  ", colour::Yellow);
  writeText(dc, 350, 372, bonusWordInPlace(s.countedPerDraw), colour::Yellow);

  for (int r = 0; r <= 9; ++r) {
    for (int c = 0; c <= 9; ++c) {
      drawBox(dc, 40 * c + 147, 30 * r + 73, 40 * c + 172, 30 * r + 83, 1, colour::BackgroundGrey);
      const int count = table[static_cast<size_t>(10 * r + c)];
      if (count > 0) writeText(dc, 40 * c + 147, 30 * r + 70, numberText(count, 3), colour::Purple);
    }
  }

  writeText(dc, 200, 7, std::string(10, ' '), colour::Blue);
  const bool sinceDayOne = s.timePeriod < 1 || s.timePeriod >= kSinceDayOne;
  writeText(dc, 240, 7,
            kPeriodCaptions[static_cast<size_t>(sinceDayOne ? kSinceDayOne : s.timePeriod)],
            colour::Blue);
  if (sinceDayOne) writeText(dc, 200, 7, std::to_string(archiveCount), colour::Yellow);
}

// ---- The window ------------------------------------------------------------------------

SkippingHabitWindow::SkippingHabitWindow(Application& app, AnalysisWindow* parent, AppState& s)
    : AnalysisWindow(app, parent, s, ViewState::SkippingHabit) {}

void SkippingHabitWindow::paint(DeviceContext& dc) {
  paintSkipTableGrid(dc);
  redrawTable();
}

void SkippingHabitWindow::redrawTable() {
  auto dc = getDC();
  paintSkipTable(*dc, state());
}

void SkippingHabitWindow::refreshAfterMenu() { redrawTable(); }

void SkippingHabitWindow::refreshAfterSetting() { redrawTable(); }

}  // namespace kv::ui
