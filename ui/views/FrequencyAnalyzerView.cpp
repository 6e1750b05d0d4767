// The frequency analyzer: counts the chosen period of RecentDraws on every paint and
// draws one bar per number over a vertical axis of counts.
#include "ui/views/FrequencyAnalyzerView.h"

#include "core/Frequency.h"
#include "ui/ChartParts.h"
#include "ui/Commands.h"
#include "ui/Draw.h"

namespace kv::ui {

using platform::DeviceContext;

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

}  // namespace

void paintFrequencyAnalyzer(DeviceContext& dc, const AppState& s) {
  drawChartFrame(dc, colour::Yellow);
  writeText(dc, 265, 5, bonusWord(s.countedPerDraw), colour::Blue);
  if (const std::string caption = periodCaption(s.timePeriod); !caption.empty())
    writeText(dc, 450, 5, caption, colour::DarkRed);

  const int first = s.timePeriod >= 1 && s.timePeriod <= 6
                        ? core::PeriodStart[static_cast<size_t>(s.timePeriod)]
                        : core::kNextDrawRecord;
  const core::NumberCounts counts = core::countDrawings(s.history, first, s.countedPerDraw);
  const core::CountScale range = core::countScale(counts);

  writeText(dc, 150, 5, "Bonus Numbers:", colour::DarkBlue);
  drawCountAxis(dc, range.smallest, range.scale, range.labelStep,
                {8, 3, 350, colour::DarkBlue});
  drawCountBars(dc, counts, range.smallest, range.scale, colour::Purple);
}

}  // namespace kv::ui
