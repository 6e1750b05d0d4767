// The shared parts of the fair-draw windows.
#include "ui/FairDrawParts.h"

#include "core/FairDraw.h"
#include "core/TimePeriod.h"
#include "ui/ChartParts.h"

namespace kv::ui {

using platform::Brush;
using platform::Pen;
using platform::ScopedBrush;
using platform::ScopedPen;

void drawBonusAndPeriod(DeviceContext& dc, const AppState& s, int draws) {
  writeText(dc, 150, 5, "Bonus Numbers:", colour::DarkBlue);
  writeText(dc, 265, 5, std::string(bonusWord(s.countedPerDraw)), colour::Blue);
  writeText(dc, 450, 5, core::periodCaption(s.timePeriod, draws), colour::DarkRed);
}

int numberWidth(std::string_view text) {
  int width = 0;
  // Anything but a digit or "k" counts as 4 pixels, so the sum fits number texts only: "12.5k" is
  // 8 + 8 + 4 + 8 + 7 = 35.
  for (char c : text) width += c >= '0' && c <= '9' ? 8 : c == 'k' ? 7 : 4;
  return width;
}

void writeNumber(DeviceContext& dc, int right, int y, const std::string& text, Color colour) {
  writeText(dc, right - numberWidth(text), y, text, colour);
}

namespace {

// A bar filled in its colour, pixels left..right-1 by top..bottom-1.
void fillBar(DeviceContext& dc, int left, int top, int right, int bottom, Color colour) {
  // A count whose scaled length truncates to 0 leaves no bar at all.
  if (right <= left) return;
  ScopedPen pen(dc, Pen{PenStyle::Solid, 1, colour});
  ScopedBrush brush(dc, Brush{colour});
  dc.rectangle(left, top, right, bottom);
}

}  // namespace

void drawObservedRow(DeviceContext& dc, int x, int y, double observed, double expected,
                     double scale) {
  // The cast drops the fraction, so 7 at a scale of 2.5 gives 17 pixels. The frame is drawn second
  // to stay visible over the bar, which is less high and lies within the frame's height.
  fillBar(dc, x, y + 4, x + static_cast<int>(observed * scale), y + 11, kDrawnColour);
  drawFrame(dc, x, y + 2, x + static_cast<int>(expected * scale), y + 12, 1, kFairColour);
}

// Both samples are 24 pixels long and repeat the vertical offsets of drawObservedRow, so a change
// to the rows there belongs here too.
void drawRowKey(DeviceContext& dc, int x, int y, const std::string& fairText) {
  fillBar(dc, x, y + 4, x + 24, y + 11, kDrawnColour);
  writeText(dc, x + 32, y, "Drawn", colour::DarkBlue);
  drawFrame(dc, x, y + kRowHeight + 2, x + 24, y + kRowHeight + 12, 1, kFairColour);
  writeText(dc, x + 32, y + kRowHeight, fairText, colour::DarkBlue);
}

}  // namespace kv::ui
