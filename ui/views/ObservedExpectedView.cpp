// Observed and expected: three lines of figures and words over a bar chart of the 49
// counts. The bars stand on a count axis that starts at 0, so their lengths compare as
// the counts do; the fair draw's average is a solid line across them and its 95 % band
// two dotted lines, and the bars of counts outside the band are red.
#include "ui/views/ObservedExpectedView.h"

#include <algorithm>

#include "core/FairDraw.h"
#include "core/Regression.h"
#include "ui/ChartParts.h"
#include "ui/FairDrawParts.h"

namespace kv::ui {

using platform::DeviceContext;

namespace {

constexpr int kFoot = 355;     // y of a count of 0
constexpr int kHeight = 280;   // pixels from 0 to the top of the axis
constexpr int kAxisTop = 70;

// The axis runs from 0 to a multiple of a step of 1, 2 or 5 times a power of ten, with
// at most twelve steps, reaching at least `largest`.
struct CountAxis {
  int step = 1;
  int top = 1;
  double scale() const { return double(kHeight) / top; }
  int y(double count) const { return kFoot - static_cast<int>(count * scale()); }
};

CountAxis countAxis(int largest) {
  largest = std::max(largest, 1);
  for (int power = 1;; power *= 10)
    for (int unit : {1, 2, 5}) {
      const int step = unit * power;
      const int steps = (largest + step - 1) / step;
      if (steps <= 12) return {step, steps * step};
    }
}

void drawAxis(DeviceContext& dc, const CountAxis& axis) {
  drawLine(dc, 38, 357, 630, 357, PenStyle::Solid, 3, colour::DarkGreen);
  drawLine(dc, 40, kAxisTop - 4, 40, 356, PenStyle::Solid, 3, colour::DarkGreen);
  for (int value = 0; value <= axis.top; value += axis.step) {
    const int y = axis.y(value);
    if (value > 0) drawLine(dc, 35, y, 39, y, PenStyle::Solid, 1, colour::Purple);
    writeNumber(dc, 34, y - 7, std::to_string(value), colour::DarkBlue);
  }
}

void drawFigures(DeviceContext& dc, const core::NumberFairness& f) {
  writeText(dc, 10, 22,
            "Fair Draw: " + core::fixedText(f.expected, 1) + " Times each Number (Solid Line); " +
                "95 % of Counts " + std::to_string(f.bandLow) + " to " +
                std::to_string(f.bandHigh) + " (Dotted)",
            colour::DarkBlue);
  const int outside = static_cast<int>(std::count(f.outside.begin(), f.outside.end(), true));
  writeText(dc, 10, 37,
            "Chi-Square = " + core::fixedText(f.chi2, 2) + " with 48 Degrees of Freedom,  p = " +
                core::fixedText(f.p, 3) + ";  Outside the Band (Red): " + std::to_string(outside),
            colour::DarkRed);
  writeText(dc, 10, 52, core::fairnessSentence(f.p), colour::Blue);
}

}  // namespace

ObservedExpectedWindow::ObservedExpectedWindow(Application& app, AnalysisWindow* parent,
                                               AppState& s)
    : AnalysisWindow(app, parent, s, ViewState::ObservedExpected) {
  addButtons(kWideBonusExitRow);
}

void ObservedExpectedWindow::paint(DeviceContext& dc) { paintObservedExpected(dc, state()); }

void paintObservedExpected(DeviceContext& dc, const AppState& s) {
  dc.setBkColor(colour::BackgroundGrey);
  drawBox(dc, 1, 1, 637, 439, 3, colour::Red);
  const auto period = chosenPeriod(s);
  const core::NumberFairness f = core::numberFairness(period, s.countedPerDraw);
  drawBonusAndPeriod(dc, s, f.draws);
  drawFigures(dc, f);

  const int largest = *std::max_element(f.counts.begin(), f.counts.end());
  const CountAxis axis = countAxis(std::max(largest, f.bandHigh));
  drawAxis(dc, axis);
  drawNumberLabels(dc, colour::Yellow);
  for (int n = core::kHighestNumber; n >= 1; --n) {
    const int x = barX(n);
    const int count = f.counts[static_cast<size_t>(n)];
    const Color colour = f.outside[static_cast<size_t>(n)] ? kOutsideColour : kDrawnColour;
    if (count > 0) drawLine(dc, x, kFoot, x, axis.y(count), PenStyle::Solid, 3, colour);
  }
  drawLine(dc, 42, axis.y(f.expected), 630, axis.y(f.expected), PenStyle::Solid, 1, kFairColour);
  for (int edge : {f.bandLow, f.bandHigh})
    drawLine(dc, 42, axis.y(edge), 630, axis.y(edge), PenStyle::Dotted, 1, kFairColour);
}

}  // namespace kv::ui
