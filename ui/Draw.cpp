// The drawing primitives: each creates the pen and brush it needs and restores the
// device context's previous ones before it returns.
#include "ui/Draw.h"

namespace kv::ui {

using platform::Brush;
using platform::Pen;
using platform::ScopedBrush;
using platform::ScopedPen;

// Draws lines, boxes and texts from the device context's basic calls. The shapes hold their pen
// and brush in scoped objects for the length of one call, whereas the text colour that writeText
// sets stays in force afterwards.
void drawLine(DeviceContext& dc, int x1, int y1, int x2, int y2, PenStyle style, int width,
              Color colour) {
  ScopedPen pen(dc, Pen{style, width, colour});
  dc.moveTo(x1, y1);
  dc.lineTo(x2, y2);
}

void drawBox(DeviceContext& dc, int left, int top, int right, int bottom, int width,
             Color colour) {
  ScopedPen pen(dc, Pen{PenStyle::Solid, width, colour});
  ScopedBrush brush(dc, Brush{colour::BackgroundGrey});
  dc.rectangle(left, top, right, bottom);
}

void drawFrame(DeviceContext& dc, int left, int top, int right, int bottom, int width,
               Color colour) {
  ScopedPen pen(dc, Pen{PenStyle::Solid, width, colour});
  dc.moveTo(left, top);
  dc.lineTo(right, top);
  dc.lineTo(right, bottom);
  dc.lineTo(left, bottom);
  // Each line leaves out its end point, which the next one paints as its start; this last line
  // ends on the corner where the first began.
  dc.lineTo(left, top);
}

std::string numberText(int n, int width) {
  std::string digits = std::to_string(n);
  // The test also keeps the unsigned subtraction from wrapping: 5 at width 2 becomes " 5", while
  // 123 at width 2 stays as it is.
  if (static_cast<int>(digits.size()) < width)
    digits.insert(0, static_cast<size_t>(width) - digits.size(), ' ');
  return digits;
}

void writeText(DeviceContext& dc, int x, int y, std::string_view text, Color colour) {
  dc.setTextColor(colour);
  dc.textOut(x, y, text, static_cast<int>(text.size()));
}

}  // namespace kv::ui
