// Questions the view tests ask of what a RecordingDC recorded: the text written at a
// place, and the lines drawn with a given pen.
#pragma once
#include <vector>

#include "platform/RecordingDC.h"

namespace kv::ui::testing {

using platform::Color;
using platform::DrawCall;
using platform::PenStyle;
using platform::RecordingDC;

// The first text written with its top left at (x, y); null when there is none.
inline const DrawCall* textAt(const RecordingDC& dc, int x, int y) {
  for (const DrawCall& c : dc.calls())
    if (c.kind == DrawCall::Kind::Text && c.x1 == x && c.y1 == y) return &c;
  return nullptr;
}

// The last text written there, the one that stays on screen; an empty call when there is
// none.
inline DrawCall lastTextAt(const RecordingDC& dc, int x, int y) {
  DrawCall found;
  for (const DrawCall& c : dc.ofKind(DrawCall::Kind::Text))
    if (c.x1 == x && c.y1 == y) found = c;
  return found;
}

// The lines drawn with a pen of this width and style, in drawing order.
inline std::vector<DrawCall> lines(const RecordingDC& dc, int width, PenStyle style) {
  std::vector<DrawCall> out;
  for (const DrawCall& c : dc.ofKind(DrawCall::Kind::Line))
    if (c.pen.width == width && c.pen.style == style) out.push_back(c);
  return out;
}

// The same, of one colour.
inline std::vector<DrawCall> lines(const RecordingDC& dc, int width, PenStyle style,
                                   Color colour) {
  std::vector<DrawCall> out;
  for (const DrawCall& c : lines(dc, width, style))
    if (c.pen.color == colour) out.push_back(c);
  return out;
}

}  // namespace kv::ui::testing
