// The frequency analyzer: counts the chosen period of RecentDraws on every paint and
// draws one bar per number over a vertical axis of counts.
#include "ui/views/FrequencyAnalyzerView.h"

#include "core/Frequency.h"
#include "core/TimePeriod.h"
#include "ui/ChartParts.h"
#include "ui/Commands.h"
#include "ui/Draw.h"

namespace kv::ui {

using platform::DeviceContext;

void paintFrequencyAnalyzer(DeviceContext& dc, const AppState& s) {
  drawChartFrame(dc, colour::Yellow);
  writeText(dc, 265, 5, bonusWord(s.countedPerDraw), colour::Blue);
  // Since day one (6) counts nothing of RecentDraws here, and is not named.
  if (s.timePeriod >= 1 && s.timePeriod < core::kSinceDayOne)
    writeText(dc, 450, 5,
              core::periodCaption(s.timePeriod,
                                  core::PeriodLength[static_cast<size_t>(s.timePeriod)]),
              colour::DarkRed);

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
