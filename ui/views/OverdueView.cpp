// The overdue chart: the ratings are computed afresh on every paint and drawn as bars
// over an axis that reads 0 at the foot to 10 at the top.
#include "ui/views/OverdueView.h"

#include "ui/ChartParts.h"
#include "ui/Commands.h"
#include "ui/Draw.h"

namespace kv::ui {

using platform::DeviceContext;

OverdueChartWindow::OverdueChartWindow(Application& app, AnalysisWindow* parent, AppState& s)
    : AnalysisWindow(app, parent, s, ViewState::OverdueChart) {
  addButtons(kWideBonusExitRow);
}

void OverdueChartWindow::paint(DeviceContext& dc) { paintOverdueChart(dc, state()); }

void drawOverdueRatings(DeviceContext& dc, const core::OverdueRatings& ratings) {
  const int scale = core::overdueScale(ratings);
  for (int k = 0; k <= 10; ++k) {
    const int offset = 33 * k;
    if (k > 0) drawLine(dc, 36, 355 - offset, 39, 355 - offset, PenStyle::Solid, 1, colour::Blue);
    dc.textOut(18, 347 - offset, numberText(k, 2), 2);
  }

  for (int n = core::kHighestNumber; n >= 1; --n) {
    const int height = core::overdueBarHeight(ratings.values[static_cast<size_t>(n)], scale);
    const int top = height == 0 ? 356 : 355 - height;
    const int x = 12 * n + 39;
    drawLine(dc, x, 355, x, top, PenStyle::Solid, 3, colour::DarkRed);
    if (top < 355) drawLine(dc, 45, top - 1, x, top - 1, PenStyle::Dotted, 1, colour::Magenta);
  }
}

void paintOverdueChart(DeviceContext& dc, const AppState& s) {
  dc.setBkColor(colour::BackgroundGrey);
  drawBox(dc, 1, 1, 637, 439, 3, colour::Red);
  drawLine(dc, 38, 357, 630, 357, PenStyle::Solid, 3, colour::DarkGreen);
  drawNumberLabels(dc, colour::Yellow);
  writeText(dc, 350, 5, s.countedPerDraw == 7 ? "Included" : "Excluded", colour::Blue);
  drawLine(dc, 40, 5, 40, 356, PenStyle::Solid, 3, colour::DarkGreen);
  const core::OverdueRatings ratings = core::overdueRatings(s.history, s.countedPerDraw);
  writeText(dc, 235, 5, "Bonus Numbers:", colour::DarkBlue);
  drawOverdueRatings(dc, ratings);
}

}  // namespace kv::ui
