// The patterns grid. Painting draws the fixed parts and then runs the grid routine,
// which is also what a click or a bonus button runs, so they recolour the grid at once.
#include "ui/views/PatternsView.h"

#include <string>

#include "core/DrawHistory.h"
#include "core/Patterns.h"
#include "ui/ChartParts.h"
#include "ui/Draw.h"

namespace kv::ui {

namespace {

// Column of RecentDraws record i, row of number n.
int columnX(int i) { return 3 * i + 5; }
int rowTop(int n) { return 7 * n + 18; }

void drawMark(DeviceContext& dc, int record, int number, Color colour) {
  drawBox(dc, columnX(record), rowTop(number), columnX(record) + 1, rowTop(number) + 6, 1,
          colour);
}

Color markColour(core::MarkKind kind) {
  switch (kind) {
    case core::MarkKind::Hidden: return colour::BackgroundGrey;
    case core::MarkKind::Tested: return colour::Yellow;
    case core::MarkKind::Other: break;
  }
  return colour::Purple;
}

// One digit as blank, digit, blank; two digits and a blank: always three characters so
// the previous number is covered.
std::string indicatedNumberText(int n) {
  return n < 10 ? " " + std::to_string(n) + " " : std::to_string(n) + " ";
}

}  // namespace

void paintPatternsFixedParts(DeviceContext& dc) {
  dc.setBkColor(colour::BackgroundGrey);
  drawFrame(dc, 1, 1, 636, 438, 3, colour::Violet);
  for (int i = 1; i <= core::kRingSize; ++i)
    drawLine(dc, columnX(i), 369, columnX(i), 375, PenStyle::Solid, 1, colour::DarkRed);
  dc.setTextColor(colour::DarkBlue);
  dc.textOut(7, 376, "<-Two Years Back", 16);
  dc.textOut(569, 376, "Present->", 9);
  dc.textOut(235, 5, "Bonus Numbers:", 14);
  dc.setTextColor(colour::Blue);
  dc.textOut(270, 376, "Two Year Draws", 14);
  dc.setTextColor(colour::DarkRed);
  dc.textOut(480, 5, "Indicated Number:", 17);
}

void drawPatternsGrid(DeviceContext& dc, AppState& s, std::int16_t& pendingClickY) {
  dc.setBkColor(colour::BackgroundGrey);
  if (pendingClickY > 23) {
    s.testedNumber = static_cast<std::int16_t>((pendingClickY - 24) / 7 + 1);
    pendingClickY = kNoPatternsClick;
  }
  writeText(dc, 350, 5, bonusWordInPlace(s.countedPerDraw), colour::Blue);
  dc.setTextColor(colour::Yellow);
  dc.textOut(604, 5, indicatedNumberText(s.testedNumber), 3);
  const core::PatternGrid grid = core::patternGrid(s.history, s.testedNumber, s.countedPerDraw);
  for (int i = 1; i <= core::kRingSize; ++i) {
    for (int j = 1; j <= core::kNumbersPerDraw; ++j) {
      const core::PatternMark& mark = grid[static_cast<size_t>(i)][static_cast<size_t>(j)];
      drawMark(dc, i, mark.number, markColour(mark.kind));
    }
  }
}

PatternsWindow::PatternsWindow(Application& app, AnalysisWindow* parent,
                               AppState& s)
    : AnalysisWindow(app, parent, s, ViewState::Patterns) {}

void PatternsWindow::paint(platform::DeviceContext& dc) {
  paintPatternsFixedParts(dc);
  redrawGrid();
}

void PatternsWindow::onLeftButtonDown(int /*x*/, int y) {
  if (y < 24 || y > 366) return;
  pendingClickY_ = static_cast<std::int16_t>(y);
  redrawGrid();
}

void PatternsWindow::redrawGrid() {
  auto dc = getDC();
  drawPatternsGrid(*dc, state(), pendingClickY_);
}

void PatternsWindow::refreshAfterSetting() { redrawGrid(); }

}  // namespace kv::ui
