// The overdue chart: the ratings are computed afresh on every paint and drawn as bars
// over an axis that reads 0 at the foot to 10 at the top.
#include "ui/views/OverdueView.h"

#include "ui/ChartParts.h"
#include "ui/Commands.h"
#include "ui/Draw.h"

namespace kv::ui {

using platform::DeviceContext;

void drawOverdueRatings(DeviceContext& dc, const core::OverdueRatings& ratings) {
  const int scale = core::overdueScale(ratings);
  for (int k = 0; k <= 10; ++k) {
    const int offset = 33 * k;
    if (k > 0) drawLine(dc, 36, 355 - offset, 39, 355 - offset, PenStyle::Solid, 1, colour::Blue);
    dc.textOut(18, 347 - offset, numberText(k, 2), 2);
  }

  for (int n = core::kHighestNumber; n >= 1; --n) {
    const int height = core::overdueBarHeight(ratings.values[static_cast<size_t>(n)], scale);
    const int top = drawBar(dc, n, height, colour::DarkRed);
    if (top < 355) drawGuide(dc, 45, top - 1, n);
  }
}

void paintOverdueChart(DeviceContext& dc, const AppState& s) {
  drawChartFrame(dc, colour::Yellow);
  writeText(dc, 350, 5, bonusWord(s.countedPerDraw), colour::Blue);
  const core::OverdueRatings ratings = core::overdueRatings(s.history, s.countedPerDraw);
  writeText(dc, 235, 5, "Bonus Numbers:", colour::DarkBlue);
  drawOverdueRatings(dc, ratings);
}

}  // namespace kv::ui
