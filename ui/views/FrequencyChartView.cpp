// The frequency chart window: a bar per number over the archive up to the end draw, on a
// fractional vertical scale; painted top to bottom in the order below.
#include "ui/views/FrequencyChartView.h"

#include <string>

#include "core/ArchiveFrequency.h"
#include "core/Calendar.h"
#include "ui/ChartParts.h"
#include "ui/Commands.h"

namespace kv::ui {

namespace {

constexpr ButtonSpec kButtons[] = {
    {cmd::BonusIncluded, "Bonus INCL", 373, 396, 95, 40},
    {cmd::BonusExcluded, "Bonus EXCL", 468, 396, 95, 40},
    {cmd::ExitToSelection, "Exit", 563, 396, 70, 40},
};

// Axis ticks from the first value above the smallest count, a label on every
// labelStep-th value; ticks that would rise above the axis are left out.
void paintTicks(DeviceContext& dc, const core::ChartScale& scale) {
  int offset = 0;
  int value = scale.smallest;
  double accumulator = 0.0;
  while (offset + scale.scale < 350) {
    accumulator += scale.scale;
    offset = static_cast<int>(accumulator);
    ++value;
    if (offset >= 335) continue;
    const int y = 355 - offset;
    if (value % scale.labelStep == 0) {
      writeText(dc, 3, 347 - offset, numberText(value, 4), colour::Purple);
      drawLine(dc, 35, y, 39, y, PenStyle::Solid, 1, colour::Purple);
    } else {
      drawLine(dc, 37, y, 39, y, PenStyle::Solid, 1, colour::Purple);
    }
  }
  writeText(dc, 3, 355, numberText(scale.smallest, 4), colour::Purple);
}

void paintBars(DeviceContext& dc, const core::ArchiveCounts& counts,
               const core::ChartScale& scale) {
  for (int n = core::kHighestNumber; n >= 1; --n) {
    const int x = 12 * n + 39;
    const int height = static_cast<int>((counts[n] - scale.smallest) * scale.scale);
    int top = 355 - height;
    if (top == 355) top = 356;  // a stub for the numbers at the smallest count
    drawLine(dc, x, 355, x, top, PenStyle::Solid, 3, colour::Purple);
    if (counts[n] != scale.smallest)
      drawLine(dc, 41, top, x, top, PenStyle::Dotted, 1, colour::Magenta);
  }
}

}  // namespace

void paintFrequencyChart(DeviceContext& dc, const AppState& s) {
  dc.setBkColor(colour::BackgroundGrey);
  drawBox(dc, 1, 1, 637, 439, 3, colour::Red);
  drawLine(dc, 38, 357, 630, 357, PenStyle::Solid, 3, colour::DarkGreen);

  drawNumberLabels(dc, colour::Yellow);

  writeText(dc, 50, 5, "Number of Times Numbers Drawn", colour::DarkBlue);
  writeText(dc, 5, 395, "From:", colour::DarkBlue);
  writeText(dc, 22, 415, "To:", colour::DarkBlue);
  writeText(dc, 325, 5, "Bonus Numbers:", colour::DarkBlue);
  writeText(dc, 440, 5, s.countedPerDraw == 6 ? "Excluded" : "Included", colour::Blue);
  const std::string firstDrawDate =
      core::drawDateText(core::dateOfHalfWeek(core::ArchiveEpoch, core::halfWeekOfArchiveDraw(0)));
  writeText(dc, 51, 395, firstDrawDate, colour::Blue);
  writeText(dc, 51, 415, s.dates.drawCountText, colour::Blue);
  drawLine(dc, 40, 5, 40, 356, PenStyle::Solid, 3, colour::DarkGreen);

  const core::ArchiveCounts counts =
      core::countArchiveDrawings(s.history, s.selectedDraw, s.countedPerDraw);
  const core::ChartScale scale = core::chartScale(counts);
  paintTicks(dc, scale);
  paintBars(dc, counts, scale);
}

FrequencyChartWindow::FrequencyChartWindow(Application& app, AnalysisWindow* parent, AppState& s)
    : AnalysisWindow(app, parent, s, ViewState::FrequencyChart) {
  addButtons(kButtons);
}

void FrequencyChartWindow::paint(DeviceContext& dc) { paintFrequencyChart(dc, state()); }

}  // namespace kv::ui
