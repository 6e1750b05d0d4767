// Parts that the bar charts of the numbers 1..49 share.
#include "ui/ChartParts.h"

#include <string>

namespace kv::ui {

// Paints the pieces of a bar chart on a device context: box, axes, number labels, ticks, bars and
// guides. drawChartFrame has to run before the ticks and bars, because its filled box would cover
// them. drawCountAxis and drawCountBars need the same smallest and scale, or the bars would not
// match the ticks.
std::string_view bonusWord(int countedPerDraw) {
  return countedPerDraw == 7 ? "Included" : "Excluded";
}

std::string_view bonusWordInPlace(int countedPerDraw) {
  return countedPerDraw == 7 ? "Included " : "Excluded";
}

void drawNumberLabels(DeviceContext& dc, Color colour, int highlighted) {
  for (int n = 1; n <= core::kHighestNumber; ++n) {
    const std::string label = numberText(n, 2);
    dc.setTextColor(n == highlighted ? colour::Yellow : colour);
    // A one-digit number has its blank in the upper row and its digit in the lower one: 7 becomes
    // " 7", so the 7 lands at y 376.
    dc.textOut(12 * n + 35, 363, label.substr(0, 1), 1);
    dc.textOut(12 * n + 35, 376, label.substr(1, 1), 1);
  }
}

void drawChartFrame(DeviceContext& dc, Color labelColour, int highlighted) {
  dc.setBkColor(colour::BackgroundGrey);
  drawBox(dc, 1, 1, 637, 439, 3, colour::Red);
  drawLine(dc, 38, 357, 630, 357, PenStyle::Solid, 3, colour::DarkGreen);
  drawNumberLabels(dc, labelColour, highlighted);
  drawLine(dc, 40, 5, 40, 356, PenStyle::Solid, 3, colour::DarkGreen);
}

void drawCountAxis(DeviceContext& dc, int smallest, double scale, int labelStep,
                   const CountAxisLabels& labels) {
  int offset = 0;
  int value = smallest;
  double accumulator = 0.0;
  // Needs a scale above 0, since offset has to grow for the loop to end.
  while (offset + scale < 350) {
    // The untruncated sum is carried on, so rounding errors do not pile up: a scale of 2.5 gives
    // the offsets 2, 5, 7, 10.
    accumulator += scale;
    offset = static_cast<int>(accumulator);
    ++value;
    if (offset >= 335) continue;
    const int y = 355 - offset;
    if (value % labelStep == 0) {
      writeText(dc, labels.x, 347 - offset, numberText(value, labels.width), labels.colour);
      drawLine(dc, 35, y, 39, y, PenStyle::Solid, 1, colour::Purple);
    } else {
      drawLine(dc, 37, y, 39, y, PenStyle::Solid, 1, colour::Purple);
    }
  }
  writeText(dc, labels.x, labels.footY, numberText(smallest, labels.width), labels.colour);
}

int drawBar(DeviceContext& dc, int n, int height, Color colour) {
  const int top = height == 0 ? 356 : 355 - height;
  drawLine(dc, barX(n), 355, barX(n), top, PenStyle::Solid, 3, colour);
  return top;
}

void drawGuide(DeviceContext& dc, int fromX, int y, int n) {
  drawLine(dc, fromX, y, barX(n), y, PenStyle::Dotted, 1, colour::Magenta);
}

void drawCountBars(DeviceContext& dc, const core::NumberCounts& counts, int smallest,
                   double scale, Color colour) {
  // Runs from right to left: the guide of a higher number crosses the columns of the lower ones,
  // whose bars are then painted over it.
  for (int n = core::kHighestNumber; n >= 1; --n) {
    const int count = counts[static_cast<size_t>(n)];
    // A count of 7 with smallest 3 and scale 2.5 gives height 10 and top 345.
    const int top = drawBar(dc, n, static_cast<int>((count - smallest) * scale), colour);
    if (count != smallest) drawGuide(dc, 41, top, n);
  }
}

}  // namespace kv::ui
