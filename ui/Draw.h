// The program's named colours, its drawing primitives (drawLine, drawBox, drawFrame), and
// the texts: numberText and writeText.
#pragma once
#include <string>
#include <string_view>

#include "platform/DeviceContext.h"

namespace kv::ui {

using platform::Color;
using platform::DeviceContext;
using platform::PenStyle;

namespace colour {
inline constexpr Color BackgroundGrey{192, 192, 192};
inline constexpr Color Red{255, 0, 0};
inline constexpr Color Blue{0, 0, 255};
inline constexpr Color Yellow{255, 255, 0};
inline constexpr Color Magenta{255, 0, 255};
inline constexpr Color Purple{127, 0, 127};
inline constexpr Color DarkBlue{0, 0, 127};
inline constexpr Color DarkGreen{0, 127, 0};
inline constexpr Color DarkRed{127, 0, 0};
inline constexpr Color Grey{127, 127, 127};
inline constexpr Color Green{0, 255, 0};
inline constexpr Color Cyan{0, 255, 255};
inline constexpr Color Orange{255, 127, 0};
inline constexpr Color Violet{127, 0, 255};
inline constexpr Color Black{0, 0, 0};
}  // namespace colour

// A line with its own pen; the end point is not painted.
void drawLine(DeviceContext& dc, int x1, int y1, int x2, int y2, PenStyle style, int width,
              Color colour);
// A rectangle filled with BackgroundGrey and outlined with a solid pen.
void drawBox(DeviceContext& dc, int left, int top, int right, int bottom, int width,
             Color colour);
// The outline only, as four lines; the inside is left as it was.
void drawFrame(DeviceContext& dc, int left, int top, int right, int bottom, int width,
               Color colour);
// The decimal text of n padded on the left with blanks to at least `width` characters.
std::string numberText(int n, int width);
// Writes the whole text in the given colour (the count is the text's length).
void writeText(DeviceContext& dc, int x, int y, std::string_view text, Color colour);

}  // namespace kv::ui
