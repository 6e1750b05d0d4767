// Parts that the bar charts of the numbers 1..49 share: the frame with its two axes and
// the number labels, the count axis, the bars with their guide lines, and the bonus word.
#pragma once
#include <string_view>

#include "core/Frequency.h"
#include "ui/Draw.h"

namespace kv::ui {

// "Included" or "Excluded": whether the bonus number is counted (7 or 6 per draw).
std::string_view bonusWord(int countedPerDraw);
// The same for a place written over in place: "Included " with a blank that covers the
// end of a wider "Excluded" written there before.
std::string_view bonusWordInPlace(int countedPerDraw);

// The labels 1..49 under the bars: numberText(n, 2) with its first character at
// (12n + 35, 363) and its second at (12n + 35, 376). The label of `highlighted` (if any)
// is yellow, the others `colour`.
void drawNumberLabels(DeviceContext& dc, Color colour, int highlighted = 0);

// The red frame round the client area (filled grey), the horizontal axis under the bars,
// the number labels and the vertical axis of the values.
void drawChartFrame(DeviceContext& dc, Color labelColour, int highlighted = 0);

// Where the count axis writes its labels: numberText(value, width) at x, the smallest
// count at (x, footY).
struct CountAxisLabels {
  int x;
  int width;
  int footY;
  Color colour;
};

// The ticks of the count axis: one per count value above `smallest`, `scale` pixels
// apart (offsets truncated to whole pixels), a long tick and a label on every
// labelStep-th value; ticks at offsets of 335 and more would crowd the top line and are
// left out.
void drawCountAxis(DeviceContext& dc, int smallest, double scale, int labelStep,
                   const CountAxisLabels& labels);

// The x of number n's bar.
constexpr int barX(int n) { return 12 * n + 39; }
// Number n's bar, a 3-pixel line rising `height` pixels from the axis at y 355 (a stub
// of one pixel for 0); returns the y of its top.
int drawBar(DeviceContext& dc, int n, int height, Color colour);
// The dotted magenta guide from x = fromX along y to number n's bar.
void drawGuide(DeviceContext& dc, int fromX, int y, int n);

// The bars of the counts above the smallest one, `scale` pixels per count (heights
// truncated to whole pixels), with a guide from the axis to every bar above the smallest.
void drawCountBars(DeviceContext& dc, const core::NumberCounts& counts, int smallest,
                   double scale, Color colour);

}  // namespace kv::ui
