// The trend graph window: heading texts, the zero line, the grid of +-1..9 and the red
// trend line; painted top to bottom in the order below.
#include "ui/views/TrendGraphView.h"

#include <string>

#include "core/Trend.h"
#include "ui/ChartParts.h"
#include "ui/Commands.h"

namespace kv::ui {

namespace {

void paintZeroLine(DeviceContext& dc) {
  drawLine(dc, 10, 220, 610, 220, PenStyle::Solid, 1, colour::Blue);
  writeText(dc, 624, 212, "0", colour::Blue);
}

// Dotted lines every 18 px above and below the zero line, labelled +1..+9 upward and
// -1..-9 downward.
void paintGrid(DeviceContext& dc) {
  for (int i = 1; i <= 9; ++i) {
    drawLine(dc, 8, 220 + 18 * i, 610, 220 + 18 * i, PenStyle::Dotted, 1, colour::Yellow);
    drawLine(dc, 8, 220 - 18 * i, 610, 220 - 18 * i, PenStyle::Dotted, 1, colour::Yellow);
    writeText(dc, 613, 212 - 18 * i, "+" + numberText(i, 2), colour::Blue);
    writeText(dc, 616, 212 + 18 * i, "-" + numberText(i, 2), colour::Blue);
  }
}

void paintTrendLine(DeviceContext& dc, const AppState& s) {
  platform::ScopedPen pen(dc, platform::Pen{PenStyle::Solid, 4, colour::Red});
  dc.moveTo(core::kTrendStartX, core::kTrendZeroLevel);
  for (const core::TrendPoint& p :
       core::traceTrend(s.history, s.selectedDraw, s.testedNumber, s.countedPerDraw))
    dc.lineTo(p.x, p.y);
}

}  // namespace

void paintTrendGraph(DeviceContext& dc, const AppState& s) {
  const int archiveCount = s.history.archiveCount();
  dc.setBkColor(colour::BackgroundGrey);
  drawBox(dc, 1, 1, 637, 439, 3, colour::Red);

  writeText(dc, 500, 5, "Tested Number:", colour::DarkBlue);
  writeText(dc, 94, 5, "From:", colour::DarkBlue);
  writeText(dc, 111, 20, "To:", colour::DarkBlue);
  writeText(dc, 22, 35, "Bonus Numbers:", colour::DarkBlue);

  writeText(dc, 10, 5, core::trendCountText(archiveCount, s.selectedDraw), colour::Purple);
  writeText(dc, 140, 5, s.dates.drawDateText, colour::Purple);
  writeText(dc, 140, 20, core::trendEndDateText(archiveCount, s.selectedDraw), colour::Purple);

  writeText(dc, 610, 5, numberText(s.testedNumber, 2), colour::Blue);
  writeText(dc, 140, 35, bonusWord(s.countedPerDraw), colour::Blue);

  paintZeroLine(dc);
  paintGrid(dc);
  paintTrendLine(dc, s);
}

}  // namespace kv::ui
