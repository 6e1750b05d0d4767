// The skipping habit table window: the fixed grid drawn by paint, and the table routine
// that every setting command runs at once while the window is open.
#include "ui/views/SkippingHabitView.h"

#include <array>
#include <string>

#include "core/Skips.h"
#include "core/TimePeriod.h"
#include "ui/ChartParts.h"
#include "ui/Commands.h"

namespace kv::ui {

namespace {

// The blanks before and after a period's caption, index = TimePeriod 1..5: they cover a
// longer caption written before.
struct Blanks {
  int before;
  int after;
};
constexpr std::array<Blanks, 6> kCaptionBlanks{{{0, 0}, {2, 3}, {5, 6}, {2, 3}, {2, 3}, {2, 4}}};
// Since day one the count of draws stands in yellow before this.
constexpr const char* kSinceDayOneCaption = "  Draws since June 12, 1982";

std::string periodCaption(int timePeriod) {
  if (timePeriod < 1 || timePeriod >= core::kSinceDayOne) return kSinceDayOneCaption;
  const Blanks blanks = kCaptionBlanks[static_cast<size_t>(timePeriod)];
  return std::string(static_cast<size_t>(blanks.before), ' ') +
         core::periodCaption(timePeriod, core::PeriodLength[static_cast<size_t>(timePeriod)]) +
         std::string(static_cast<size_t>(blanks.after), ' ');
}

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
                       core::periodDraws(s.timePeriod, archiveCount));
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
  writeText(dc, 240, 7, periodCaption(s.timePeriod), colour::Blue);
  if (s.timePeriod < 1 || s.timePeriod >= core::kSinceDayOne)
    writeText(dc, 200, 7, std::to_string(archiveCount), colour::Yellow);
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
