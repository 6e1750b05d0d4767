// Observed and expected: four lines of figures and words over a bar chart of the 49
// counts. The bars stand on a count axis that starts at 0, so their lengths compare as
// the counts do; the fair draw's average is a solid line across them and its band (at
// least 95 % of fair counts, the exact share stated) two dotted lines, and the bars of
// counts outside the band are red, with the number of red bars a fair draw gives.
#include "ui/views/ObservedExpectedView.h"

#include <algorithm>
#include <string>

#include "core/FairDraw.h"
#include "core/Regression.h"
#include "ui/ChartParts.h"
#include "ui/FairDrawParts.h"

namespace kv::ui {

using platform::DeviceContext;

namespace {

constexpr int kFoot = 355;     // y of a count of 0
constexpr int kHeight = 265;   // pixels from 0 to the top of the axis
constexpr int kAxisTop = 86;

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

// A label of the count axis. Four digits would reach into the frame: an axis that reaches
// 1000 is labelled in thousands ("1.5k", "6k").
std::string countLabel(int value, int top) {
  if (top < 1000) return std::to_string(value);
  if (value % 1000 == 0) return std::to_string(value / 1000) + (value > 0 ? "k" : "");
  return core::fixedText(value / 1000.0, 1) + "k";
}

void drawAxis(DeviceContext& dc, const CountAxis& axis) {
  drawLine(dc, 38, 357, 630, 357, PenStyle::Solid, 3, colour::DarkGreen);
  drawLine(dc, 40, kAxisTop - 4, 40, 356, PenStyle::Solid, 3, colour::DarkGreen);
  for (int value = 0; value <= axis.top; value += axis.step) {
    const int y = axis.y(value);
    if (value > 0) drawLine(dc, 35, y, 39, y, PenStyle::Solid, 1, colour::Purple);
    writeNumber(dc, 34, y - 7, countLabel(value, axis.top), colour::DarkBlue);
  }
}

void drawFigures(DeviceContext& dc, const core::NumberFairness& f) {
  writeText(dc, 10, 22,
            "Fair Draw: " + core::fixedText(f.expected, 1) + " Times each Number (Solid Line); " +
                core::fixedText(f.bandCoverage * 100, 1) + " % of Counts " +
                std::to_string(f.bandLow) + " to " + std::to_string(f.bandHigh) + " (Dotted)",
            colour::DarkBlue);
  const int outside = static_cast<int>(std::count(f.outside.begin(), f.outside.end(), true));
  writeText(dc, 10, 37,
            "Outside the Band (Red): " + std::to_string(outside) + " of 49; a Fair Draw gives " +
                core::fixedText(f.outsideExpected, 1) + " on Average",
            colour::DarkBlue);
  writeText(dc, 10, 52,
            "Chi-Square = " + core::fixedText(f.chi2, 2) + " with 48 Degrees of Freedom,  p = " +
                core::fixedText(f.p, 3),
            colour::DarkRed);
  writeText(dc, 10, 67, core::fairnessSentence(f.p), colour::Blue);
}

}  // namespace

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
