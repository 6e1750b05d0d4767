// The frequency chart window: a bar per number over the archive up to the end draw, on a
// fractional vertical scale; painted top to bottom in the order below.
#include "ui/views/FrequencyChartView.h"

#include <string>

#include "core/ArchiveFrequency.h"
#include "core/Calendar.h"
#include "ui/ChartParts.h"
#include "ui/Commands.h"

namespace kv::ui {

void paintFrequencyChart(DeviceContext& dc, const AppState& s) {
  drawChartFrame(dc, colour::Yellow);

  writeText(dc, 50, 5, "Number of Times Numbers Drawn", colour::DarkBlue);
  writeText(dc, 5, 395, "From:", colour::DarkBlue);
  writeText(dc, 22, 415, "To:", colour::DarkBlue);
  writeText(dc, 325, 5, "Bonus Numbers:", colour::DarkBlue);
  writeText(dc, 440, 5, bonusWord(s.countedPerDraw), colour::Blue);
  writeText(dc, 51, 395, core::drawDateText(core::dateOfArchiveDraw(0)), colour::Blue);
  writeText(dc, 51, 415, s.dates.drawCountText, colour::Blue);

  const core::ArchiveCounts counts =
      core::countArchiveDrawings(s.history, s.selectedDraw, s.countedPerDraw);
  const core::ChartScale scale = core::chartScale(counts);
  drawCountAxis(dc, scale.smallest, scale.scale, scale.labelStep,
                {3, 4, 355, colour::Purple});
  drawCountBars(dc, counts, scale.smallest, scale.scale, colour::Purple);
}

}  // namespace kv::ui
