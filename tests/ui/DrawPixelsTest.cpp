// The drawing primitives on real pixels: a grey box erases, a frame keeps its inside,
// and no primitive leaves its pen or brush selected.
#include <gtest/gtest.h>

#include <functional>

#include "platform/BitmapDC.h"
#include "ui/Draw.h"

namespace kv::ui {
namespace {

using platform::Bitmap;
using platform::BitmapDC;
using platform::Brush;
using platform::Font;
using platform::Pen;
using platform::Rect;

// Larger than the shapes drawn below, so there is untouched grey around them in which stray pixels
// would be noticed.
constexpr int kW = 48;
constexpr int kH = 40;

// Counts the pixels that differ. It walks the size of a, so b must be at least as large; 0 against
// a plain grey bitmap means that everything was erased.
int differences(const Bitmap& a, const Bitmap& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.at(x, y) != b.at(x, y);
  return n;
}

TEST(DrawPixels, GreyBoxErasesABoxOutlineIncluded) {
  // A pen wider than one pixel also paints outside the rectangle's own coordinates, so the erasing
  // box must cover the same extra border at each width.
  for (int width = 1; width <= 5; ++width) {
    Bitmap bitmap(kW, kH, colour::BackgroundGrey);
    BitmapDC dc(bitmap, {0, 0, kW, kH}, Font::system());
    drawBox(dc, 6, 5, 40, 33, width, colour::Red);
    drawLine(dc, 8, 8, 38, 30, PenStyle::Solid, 2, colour::Purple);
    dc.setBkColor(colour::BackgroundGrey);
    writeText(dc, 10, 12, "49", colour::Yellow);
    // Makes sure that something was painted first; on a blank bitmap the check after erasing would
    // prove nothing.
    ASSERT_GT(differences(bitmap, Bitmap(kW, kH, colour::BackgroundGrey)), 0);
    drawBox(dc, 6, 5, 40, 33, width, colour::BackgroundGrey);
    EXPECT_EQ(differences(bitmap, Bitmap(kW, kH, colour::BackgroundGrey)), 0) << "width " << width;
  }
}

TEST(DrawPixels, FrameLeavesTheInsideAndBoxRepaintsIt) {
  // Right and bottom are not included, as in the loops below: x runs from 9 to 29 and y from 9 to
  // 24.
  const Rect inside{9, 9, 30, 25};  // strictly inside a width-3 frame on (7,7)-(32,27)
  Bitmap bitmap(kW, kH, colour::BackgroundGrey);
  BitmapDC dc(bitmap, {0, 0, kW, kH}, Font::system());
  for (int y = inside.top; y < inside.bottom; ++y)
    for (int x = inside.left; x < inside.right; ++x)
      bitmap.set(x, y, (x + y) % 2 ? colour::Cyan : colour::Blue);
  // A copy taken before the frame is drawn, to hold the inside against afterwards.
  const Bitmap before = bitmap;

  drawFrame(dc, 7, 7, 32, 27, 3, colour::Red);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      // Only the inside is compared here, because the frame itself changes the pixels around it.
      if (inside.contains(x, y)) {
        ASSERT_EQ(bitmap.at(x, y), before.at(x, y)) << x << "," << y;
      }
    }
  // The four lines meet: every corner and side of the frame is painted.
  for (int x = 7; x <= 32; ++x) {
    EXPECT_EQ(bitmap.at(x, 7), colour::Red) << x;
    EXPECT_EQ(bitmap.at(x, 27), colour::Red) << x;
  }
  for (int y = 7; y <= 27; ++y) {
    EXPECT_EQ(bitmap.at(7, y), colour::Red) << y;
    EXPECT_EQ(bitmap.at(32, y), colour::Red) << y;
  }

  // Same coordinates and pen as the frame, but a box also fills its inside with the background
  // grey, so the chequered pattern must be gone.
  drawBox(dc, 7, 7, 32, 27, 3, colour::Red);
  for (int y = inside.top; y < inside.bottom; ++y)
    for (int x = inside.left; x < inside.right; ++x)
      ASSERT_EQ(bitmap.at(x, y), colour::BackgroundGrey) << x << "," << y;
}

TEST(DrawPixels, WidthOneFrameCoversRightAndBottomEdges) {
  // Unlike a rectangle, the frame's lines run to right and bottom themselves.
  Bitmap bitmap(12, 10, colour::BackgroundGrey);
  BitmapDC dc(bitmap, {0, 0, 12, 10}, Font::system());
  drawFrame(dc, 2, 2, 9, 7, 1, colour::Red);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 12; ++x) {
      const bool onSide = (x == 2 || x == 9) && y >= 2 && y <= 7;
      const bool onTopOrBottom = (y == 2 || y == 7) && x >= 2 && x <= 9;
      // Comparing the two truth values catches missing pixels as well as stray ones. The sides are
      // x 2 and 9, the rows y 2 and 7: two rows of 8 and two columns of 4 more make 24 red pixels.
      EXPECT_EQ(bitmap.at(x, y) == colour::Red, onSide || onTopOrBottom) << x << "," << y;
    }
}

TEST(DrawPixels, PrimitivesRestoreThePenAndBrush) {
  using Primitive = std::function<void(platform::DeviceContext&)>;
  const Primitive primitives[] = {
      [](auto& dc) { drawLine(dc, 1, 1, 30, 20, PenStyle::Dotted, 1, colour::Magenta); },
      [](auto& dc) { drawLine(dc, 1, 1, 30, 1, PenStyle::Solid, 5, colour::DarkGreen); },
      [](auto& dc) { drawBox(dc, 2, 2, 40, 30, 3, colour::Red); },
      [](auto& dc) { drawBox(dc, 2, 2, 40, 30, 1, colour::BackgroundGrey); },
      [](auto& dc) { drawFrame(dc, 4, 4, 20, 20, 2, colour::Violet); },
  };
  // A pen and a brush that none of the primitives uses, so one left selected by a primitive cannot
  // be mistaken for these.
  const Pen previousPen{PenStyle::Dotted, 4, {1, 2, 3}};
  const Brush previousBrush{{4, 5, 6}};
  for (size_t i = 0; i < std::size(primitives); ++i) {
    // Each primitive gets its own bitmap and context, so one that leaves its pen behind does not
    // make the next one fail.
    Bitmap bitmap(kW, kH, colour::BackgroundGrey);
    BitmapDC dc(bitmap, {0, 0, kW, kH}, Font::system());
    dc.selectPen(previousPen);
    dc.selectBrush(previousBrush);
    primitives[i](dc);
    EXPECT_EQ(dc.currentPen(), previousPen) << "primitive " << i;
    EXPECT_EQ(dc.currentBrush(), previousBrush) << "primitive " << i;
  }
}

}  // namespace
}  // namespace kv::ui
