// The conjunction chart: one bar per number other than the tested one, scaled to the
// range of their counts, with the tested number's own drawn count on the top line.
#include "ui/views/ConjunctionView.h"

#include <array>
#include <string>

#include "core/Conjunction.h"
#include "core/TimePeriod.h"
#include "ui/ChartParts.h"
#include "ui/Commands.h"
#include "ui/Draw.h"

namespace kv::ui {

namespace {

using core::kHighestNumber;

// Column n covers x 12n + 33 .. 12n + 44.
void chooseTestedNumber(AppState& s, std::int16_t pendingClickX) {
  // Without a pending click x is kNoConjunctionClick (1000), which stops here and leaves the
  // tested number as it was.
  if (pendingClickX >= 650) return;
  // x = 45 and x = 56 both give 1, 57 gives 2 and 632 gives 49. Nothing is clamped here:
  // onLeftButtonDown admits x from 45 to 632, which keeps the result within 1..49.
  s.testedNumber = static_cast<std::int16_t>((pendingClickX - 45) / 12 + 1);
}

void drawTopLine(DeviceContext& dc, const AppState& s, int drawnCount) {
  writeText(dc, 480, 5, numberText(s.testedNumber, 2), colour::Yellow);
  writeText(dc, 558, 5, numberText(drawnCount, 3), colour::Yellow);
  dc.setTextColor(colour::Purple);
  dc.textOut(420, 5, "Number:", 7);
  dc.textOut(510, 5, "Drawn:", 6);
  dc.textOut(45, 5, "Bonus Numbers:", 14);
  if (drawnCount == 1)
    dc.textOut(590, 5, "Time", 4);
  else
    dc.textOut(590, 5, "Times", 5);
}

// Climbs from the base one count at a time, scale.scale pixels each, which must be above 0 for the
// loop to end. With smallest 10, scale 20 and labelStep 5, the value 15 is reached at offset 100:
// its text goes to y 247 and its tick to y 255.
void drawVerticalLabels(DeviceContext& dc, const core::ConjunctionScale& scale) {
  dc.setTextColor(colour::Purple);
  int offset = 0;
  int value = scale.smallest;
  while (offset + scale.scale < 360) {
    offset += scale.scale;
    ++value;
    if (value % scale.labelStep == 0 && offset < 340) {
      const std::string label = numberText(value, 3);
      dc.textOut(8, 347 - offset, label, static_cast<int>(label.size()));
      drawLine(dc, 36, 355 - offset, 40, 355 - offset, PenStyle::Solid, 1, colour::Purple);
    }
  }
  // The loop raises value before testing it, so the smallest count gets its label here, multiple
  // of labelStep or not.
  const std::string foot = numberText(scale.smallest, 3);
  dc.textOut(8, 348, foot, static_cast<int>(foot.size()));
}

void drawBars(DeviceContext& dc, const AppState& s, const core::NumberCounts& counts,
              const core::ConjunctionScale& scale) {
  for (int n = kHighestNumber; n >= 1; --n) {
    if (n == s.testedNumber) continue;
    const int count = counts[static_cast<std::size_t>(n)];
    // Same pixels per count as the labels: a count of 13 over a smallest of 10 at scale 20 gives
    // 60. The smallest count gets 0 and no guide.
    const int top = drawBar(dc, n, (count - scale.smallest) * scale.scale, colour::DarkBlue);
    if (count != scale.smallest) drawGuide(dc, 44, top, n);
  }
}

}  // namespace

void paintConjunctionAnalyzer(DeviceContext& dc, AppState& s, std::int16_t pendingClickX) {
  // Comes first because the frame, the counting, the scale and the bars all depend on
  // testedNumber; painting thus changes the shared state.
  chooseTestedNumber(s, pendingClickX);
  drawChartFrame(dc, colour::DarkRed, s.testedNumber);
  writeText(dc, 160, 5, bonusWord(s.countedPerDraw), colour::Blue);
  // Since day one (6) starts past the two years: no caption and nothing counted, as for
  // any period outside 1..5.
  const bool ringPeriod = s.timePeriod >= 1 && s.timePeriod < core::kSinceDayOne;
  if (ringPeriod)
    writeText(dc, 230, 5,
              core::periodCaption(s.timePeriod,
                                  core::PeriodLength[static_cast<std::size_t>(s.timePeriod)]),
              colour::DarkRed);
  const int first = ringPeriod ? core::PeriodStart[static_cast<std::size_t>(s.timePeriod)]
                                : core::kNextDrawRecord;
  const core::Conjunctions result =
      core::countConjunctions(s.history, first, s.countedPerDraw, s.testedNumber);
  drawTopLine(dc, s, result.drawnCount);
  const core::ConjunctionScale scale = core::conjunctionScale(result.counts, s.testedNumber);
  drawVerticalLabels(dc, scale);
  drawBars(dc, s, result.counts, scale);
}

ConjunctionAnalyzerWindow::ConjunctionAnalyzerWindow(Application& app,
                                                     AnalysisWindow* parent, AppState& s)
    : AnalysisWindow(app, parent, s, ViewState::ConjunctionAnalyzer) {}

void ConjunctionAnalyzerWindow::paint(platform::DeviceContext& dc) {
  // The click stays stored after painting; a later repaint works out the same number from it
  // again.
  paintConjunctionAnalyzer(dc, state(), pendingClickX_);
}

void ConjunctionAnalyzerWindow::onLeftButtonDown(int x, int y) {
  if (x >= 45 && x <= 632 && y >= 31 && y <= 392) {
    // Only x is kept here; the tested number changes in the paint that follows the invalidation.
    pendingClickX_ = static_cast<std::int16_t>(x);
    invalidate(ChartArea, false);
  } else {
    pendingClickX_ = kNoConjunctionClick;
  }
}

}  // namespace kv::ui
