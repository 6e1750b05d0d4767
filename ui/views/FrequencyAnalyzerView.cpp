// The frequency analyzer: counts the chosen period of RecentDraws on every paint and
// draws one bar per number over a vertical axis of counts.
#include "ui/views/FrequencyAnalyzerView.h"

#include "core/Frequency.h"
#include "ui/ChartParts.h"
#include "ui/Commands.h"
#include "ui/Draw.h"

namespace kv::ui {

using platform::DeviceContext;

FrequencyAnalyzerWindow::FrequencyAnalyzerWindow(Application& app, AnalysisWindow* parent,
                                                 AppState& s)
    : AnalysisWindow(app, parent, s, ViewState::FrequencyAnalyzer) {
  addButtons(kWideBonusExitRow);
}

void FrequencyAnalyzerWindow::paint(DeviceContext& dc) { paintFrequencyAnalyzer(dc, state()); }

namespace {

const char* periodCaption(int timePeriod) {
  switch (timePeriod) {
    case 1: return "Past 2 Years - 208 Draws";
    case 2: return "Past Year - 104 Draws";
    case 3: return "Past 6 Months - 52 Draws";
    case 4: return "Past 3 Months - 26 Draws";
    case 5: return "Past 6 Weeks - 12 Draws";
    default: return "";
  }
}

// Ticks every count value up the axis; labelled ones get a long tick and their value.
// Offsets of 335 and more would crowd the top line and are left out.
void drawCountAxis(DeviceContext& dc, const core::CountScale& range) {
  int offset = 0;
  int value = range.smallest;
  while (offset + range.scale < 350) {
    offset += range.scale;
    ++value;
    if (offset >= 335) continue;
    const int y = 355 - offset;
    if (value % range.labelStep == 0) {
      dc.textOut(8, 347 - offset, numberText(value, 3), 3);
      drawLine(dc, 35, y, 39, y, PenStyle::Solid, 1, colour::Purple);
    } else {
      drawLine(dc, 37, y, 39, y, PenStyle::Solid, 1, colour::Purple);
    }
  }
  const std::string foot = numberText(range.smallest, 3);
  dc.textOut(8, 350, foot, static_cast<int>(foot.size()));
}

void drawCountBars(DeviceContext& dc, const core::NumberCounts& counts,
                   const core::CountScale& range) {
  for (int n = core::kHighestNumber; n >= 1; --n) {
    const int x = 12 * n + 39;
    const int count = counts[static_cast<size_t>(n)];
    const int height = (count - range.smallest) * range.scale;
    const int top = height == 0 ? 356 : 355 - height;
    drawLine(dc, x, 355, x, top, PenStyle::Solid, 3, colour::Purple);
    if (count != range.smallest) drawLine(dc, 41, top, x, top, PenStyle::Dotted, 1, colour::Magenta);
  }
}

}  // namespace

void paintFrequencyAnalyzer(DeviceContext& dc, const AppState& s) {
  dc.setBkColor(colour::BackgroundGrey);
  drawBox(dc, 1, 1, 637, 439, 3, colour::Red);
  drawLine(dc, 38, 357, 630, 357, PenStyle::Solid, 3, colour::DarkGreen);
  drawNumberLabels(dc, colour::Yellow);
  writeText(dc, 265, 5, s.countedPerDraw == 7 ? "Included" : "Excluded", colour::Blue);
  drawLine(dc, 40, 5, 40, 356, PenStyle::Solid, 3, colour::DarkGreen);
  if (const std::string caption = periodCaption(s.timePeriod); !caption.empty())
    writeText(dc, 450, 5, caption, colour::DarkRed);

  const int first = s.timePeriod >= 1 && s.timePeriod <= 6
                        ? core::PeriodStart[static_cast<size_t>(s.timePeriod)]
                        : core::kNextDrawRecord;
  const core::NumberCounts counts = core::countDrawings(s.history, first, s.countedPerDraw);
  const core::CountScale range = core::countScale(counts);

  writeText(dc, 150, 5, "Bonus Numbers:", colour::DarkBlue);
  drawCountAxis(dc, range);
  drawCountBars(dc, counts, range);
}

}  // namespace kv::ui
