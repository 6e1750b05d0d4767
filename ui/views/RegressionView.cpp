// The regression chart: hit bars of the tested number at x = 3i + 6 for RecentDraws
// record i, and for each period its coloured row of values and its regression line.
#include "ui/views/RegressionView.h"

#include <array>
#include <cmath>

#include "core/Regression.h"
#include "core/TimePeriod.h"
#include "ui/ChartParts.h"
#include "ui/Commands.h"
#include "ui/Draw.h"

namespace kv::ui {

using platform::DeviceContext;

namespace {

// Indexed by period 1..5.
constexpr std::array<Color, 6> kPeriodColours = {colour::Black,   colour::Blue, colour::DarkGreen,
                                                 colour::Grey,    colour::Red,  colour::Magenta};

int recordX(int record) { return 3 * record + 6; }

// A period's row of values and its line, whose right end is pinned to the period's
// baseline at the latest draw; only the rise over the period is shown, 270 px per unit.
void drawPeriod(DeviceContext& dc, const core::HitFlags& hits, int k, int countedPerDraw) {
  const Color colour = kPeriodColours[static_cast<size_t>(k)];
  const int rowY = 15 * k + 3;
  writeText(dc, 10, rowY, core::TimePeriods[static_cast<size_t>(k)].caption, colour);

  const core::PeriodRegression r = core::regressPeriod(hits, k, countedPerDraw);
  dc.textOut(280, rowY, "Cor=", 4);
  dc.textOut(310, rowY, r.correlationText, 8);
  dc.textOut(370, rowY, r.determinationText, 9);
  dc.textOut(130, rowY, "Reg.Factor=", 11);
  dc.textOut(205, rowY, r.factorText, 7);
  dc.textOut(470, rowY, "Freq=", 5);
  dc.textOut(510, rowY, r.frequencyText, 6);
  dc.textOut(570, rowY, r.expectedText, 8);

  const int baseline = 365 - 34 * (k + 1);
  const int dY = static_cast<int>(std::trunc(270 * r.endValue)) -
                 static_cast<int>(std::trunc(270 * r.intercept));
  drawLine(dc, recordX(r.first), baseline + dY, 629, baseline, PenStyle::Solid, 3, colour);
}

}  // namespace

void paintRegressionAnalyzer(DeviceContext& dc, const AppState& s) {
  dc.setBkColor(colour::BackgroundGrey);
  drawBox(dc, 1, 1, 637, 439, 3, colour::Red);
  writeText(dc, 230, 375, "Frequency and Regression Chart", colour::DarkRed);
  writeText(dc, 10, 3, "Tested Time-Period", colour::DarkBlue);
  writeText(dc, 7, 375, "<-Two Years Back", colour::DarkBlue);
  writeText(dc, 569, 375, "Present->", colour::DarkBlue);
  writeText(dc, 500, 3, "Tested Number:", colour::DarkBlue);
  writeText(dc, 235, 3, "Bonus Numbers:", colour::DarkBlue);
  for (int i = 1; i <= core::kRingSize; ++i)
    drawLine(dc, recordX(i), 368, recordX(i), 371, PenStyle::Solid, 2, colour::DarkBlue);
  writeText(dc, 350, 3, bonusWord(s.countedPerDraw), colour::Yellow);
  dc.textOut(610, 3, numberText(s.testedNumber, 2), 2);

  const core::HitFlags hits = core::markHits(s.history, s.testedNumber, s.countedPerDraw);
  for (int i = 1; i <= core::kRingSize; ++i)
    if (hits[static_cast<size_t>(i)])
      drawLine(dc, recordX(i), 365, recordX(i), 95, PenStyle::Solid, 2, colour::Purple);

  for (int k = 1; k <= 5; ++k) drawPeriod(dc, hits, k, s.countedPerDraw);
}

}  // namespace kv::ui
