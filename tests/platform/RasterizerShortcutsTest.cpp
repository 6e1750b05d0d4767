// The rasterizer's fast paths against straightforward references drawn pixel by pixel:
// span fills, clipped dotted lines, wide-pen lines and outlines, tiny rectangles and
// the blending of text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/BitmapDC.h"

namespace kv::platform {
namespace {

constexpr Color kPaper{255, 255, 255};
constexpr Color kInk{200, 30, 60};
constexpr Color kBrush{10, 140, 90};

// Where two pictures of the same size differ first, or "" when they are equal.
std::string firstDifference(const Bitmap& got, const Bitmap& want) {
  for (int y = 0; y < want.height(); ++y)
    for (int x = 0; x < want.width(); ++x) {
      const Color a = got.at(x, y);
      const Color b = want.at(x, y);
      if (a != b)
        return "at (" + std::to_string(x) + ", " + std::to_string(y) + "): got " +
               std::to_string(a.r) + "," + std::to_string(a.g) + "," + std::to_string(a.b) +
               " want " + std::to_string(b.r) + "," + std::to_string(b.g) + "," +
               std::to_string(b.b);
    }
  return "";
}

void setInside(Bitmap& b, const Rect& clip, long long x, long long y, Color c) {
  if (x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom)
    b.set(static_cast<int>(x), static_cast<int>(y), c);
}

void stampInside(Bitmap& b, const Rect& clip, int x, int y, int width, Color c) {
  for (int dy = 0; dy < width; ++dy)
    for (int dx = 0; dx < width; ++dx)
      setInside(b, clip, x - width / 2 + dx, y - width / 2 + dy, c);
}

// The pixels a one-pixel solid pen paints from a to b, found by drawing it unclipped.
std::vector<Point> pathPixels(Point a, Point b) {
  constexpr int kSize = 120;
  Bitmap canvas(kSize, kSize, kPaper);
  BitmapDC dc(canvas, {0, 0, kSize, kSize}, Font::system());
  dc.selectPen({PenStyle::Solid, 1, kInk});
  dc.moveTo(a.x, a.y);
  dc.lineTo(b.x, b.y);
  std::vector<Point> path;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      if (canvas.at(x, y) == kInk) path.push_back({x, y});
  return path;
}

// ---- fills --------------------------------------------------------------------------

TEST(RasterizerShortcuts, FillsMatchPixelByPixelAtEveryWidth) {
  constexpr int kW = 100, kH = 12;
  const Rect cases[] = {
      {3, 2, 4, 9},      {3, 2, 5, 9},    {3, 2, 10, 9},   {3, 2, 11, 12}, {3, 2, 34, 3},
      {3, 2, 35, 11},    {0, 0, 31, 12},  {1, 1, 33, 5},
      {-20, -3, 50, 4},  {60, 8, 140, 20}, {0, 0, kW, kH}, {5, 5, 5, 9},   {9, 4, 2, 8},
  };
  for (const Rect& area : cases) {
    Bitmap got(kW, kH, kPaper);
    got.fill(area, kInk);
    Bitmap want(kW, kH, kPaper);
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x) setInside(want, {0, 0, kW, kH}, x, y, kInk);
    EXPECT_EQ(firstDifference(got, want), "")
        << area.left << "," << area.top << " - " << area.right << "," << area.bottom;
  }
}

TEST(RasterizerShortcuts, FillPixelsWritesExactlyItsRun) {
  for (int count : {0, 1, 15, 16, 17, 31, 32, 33, 100, 257}) {
    std::vector<Color> row(300, kPaper);
    fillPixels(row.data() + 5, count, kInk);
    for (int i = 0; i < static_cast<int>(row.size()); ++i)
      ASSERT_EQ(row[i], i >= 5 && i < 5 + count ? kInk : kPaper) << count << " at " << i;
  }
}

TEST(RasterizerShortcuts, WholeBitmapFillCoversEveryPixel) {
  Bitmap b(37, 11, kPaper);
  b.fill(kInk);
  EXPECT_EQ(firstDifference(b, Bitmap(37, 11, kInk)), "");
}

// ---- dotted straight lines ----------------------------------------------------------

struct DottedCase {
  const char* name;
  Point from, to;
  Rect clip;
  int lead;  // pixels of an earlier line from the same moveTo, which shift the pattern
};

TEST(RasterizerShortcuts, ClippedDottedLinesKeepTheirPattern) {
  constexpr int kSize = 40;
  const DottedCase cases[] = {
      {"right, clip cuts both ends", {2, 10}, {37, 10}, {7, 0, 30, kSize}, 0},
      {"left, clip cuts the start", {36, 10}, {3, 10}, {0, 0, 21, kSize}, 0},
      {"down, clip cuts both ends", {10, 1}, {10, 38}, {0, 5, kSize, 27}, 0},
      {"up, clip cuts the end", {10, 38}, {10, 2}, {0, 12, kSize, kSize}, 0},
      {"right after a lead of 3", {5, 20}, {35, 20}, {9, 0, 31, kSize}, 3},
      {"down after a lead of 1", {20, 5}, {20, 35}, {0, 8, kSize, 33}, 1},
      {"row outside the clip", {2, 10}, {37, 10}, {0, 11, kSize, kSize}, 0},
      {"starts and ends outside the bitmap", {-50, 15}, {90, 15}, {0, 0, kSize, kSize}, 2},
  };
  for (const DottedCase& c : cases) {
    // A lead straight back from `from`, far off, then back to `from`, then the line: the
    // pattern runs on through all three.
    const int sx = c.from.x == c.to.x ? 0 : (c.to.x > c.from.x ? -1 : 1);
    const int sy = c.from.y == c.to.y ? 0 : (c.to.y > c.from.y ? -1 : 1);
    const Point corners[] = {{c.from.x + sx * (c.lead + 1000), c.from.y + sy * (c.lead + 1000)},
                             {c.from.x + sx * 1000, c.from.y + sy * 1000},
                             c.from,
                             c.to};
    Bitmap got(kSize, kSize, kPaper);
    BitmapDC dc(got, c.clip, Font::system());
    dc.selectPen({PenStyle::Dotted, 1, kInk});
    dc.moveTo(corners[0].x, corners[0].y);
    for (int k = 1; k < 4; ++k) dc.lineTo(corners[k].x, corners[k].y);

    Bitmap want(kSize, kSize, kPaper);
    int walked = 0;
    for (int k = 1; k < 4; ++k) {
      const Point a = corners[k - 1], b = corners[k];
      const int steps = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
      const int dx = (b.x > a.x) - (b.x < a.x), dy = (b.y > a.y) - (b.y < a.y);
      for (int i = 0; i < steps; ++i, ++walked)
        if (walked % 4 < 2) setInside(want, c.clip, a.x + dx * i, a.y + dy * i, kInk);
    }
    EXPECT_EQ(firstDifference(got, want), "") << c.name;
  }
}

// ---- wide pens ----------------------------------------------------------------------

struct WideLineCase {
  Point from, to;
  int width;
  Rect clip;
};

TEST(RasterizerShortcuts, WideLinesAreTheUnionOfTheirSquares) {
  constexpr int kSize = 120;
  const Rect all{0, 0, kSize, kSize};
  const WideLineCase cases[] = {
      {{10, 10}, {100, 40}, 2, all},   {{10, 10}, {100, 40}, 3, all},
      {{100, 40}, {10, 10}, 4, all},   {{20, 100}, {60, 5}, 5, all},
      {{60, 5}, {20, 100}, 2, all},    {{10, 60}, {110, 59}, 3, all},
      {{50, 50}, {51, 90}, 4, all},    {{30, 30}, {90, 90}, 3, all},
      {{90, 30}, {30, 90}, 5, all},    {{10, 10}, {100, 40}, 3, {30, 15, 70, 33}},
      {{20, 100}, {60, 5}, 4, {0, 40, 45, 60}}, {{5, 5}, {6, 8}, 4, all},
  };
  for (const WideLineCase& c : cases) {
    Bitmap got(kSize, kSize, kPaper);
    BitmapDC dc(got, c.clip, Font::system());
    dc.selectPen({PenStyle::Solid, c.width, kInk});
    dc.moveTo(c.from.x, c.from.y);
    dc.lineTo(c.to.x, c.to.y);

    Bitmap want(kSize, kSize, kPaper);
    for (const Point& p : pathPixels(c.from, c.to)) stampInside(want, c.clip, p.x, p.y, c.width, kInk);
    EXPECT_EQ(firstDifference(got, want), "")
        << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y << " width "
        << c.width;
  }
}

struct RectangleCase {
  Rect r;
  int width;
  Rect clip;
};

// The brush fills the rectangle, then the pen's square is stamped on every outline pixel.
Bitmap referenceRectangle(int size, const RectangleCase& c) {
  Bitmap want(size, size, kPaper);
  for (int y = c.r.top; y < c.r.bottom; ++y)
    for (int x = c.r.left; x < c.r.right; ++x) setInside(want, c.clip, x, y, kBrush);
  for (int y = c.r.top; y < c.r.bottom; ++y)
    for (int x = c.r.left; x < c.r.right; ++x)
      if (x == c.r.left || x == c.r.right - 1 || y == c.r.top || y == c.r.bottom - 1)
        stampInside(want, c.clip, x, y, c.width, kInk);
  return want;
}

TEST(RasterizerShortcuts, RectanglesMatchTheirOutlineStampedPixelByPixel) {
  constexpr int kSize = 40;
  const Rect all{0, 0, kSize, kSize};
  const RectangleCase cases[] = {
      // thin rectangles with a wide pen
      {{10, 10, 11, 30}, 3, all}, {{10, 10, 30, 11}, 4, all}, {{10, 10, 12, 30}, 3, all},
      {{10, 10, 14, 14}, 5, all}, {{10, 10, 13, 25}, 2, all}, {{8, 8, 30, 12}, 5, all},
      {{10, 10, 16, 30}, 5, {0, 12, 13, 40}},
      // tiny rectangles with a one-pixel pen: the patterns marks and their neighbours
      {{5, 5, 6, 11}, 1, all}, {{5, 5, 6, 6}, 1, all}, {{5, 5, 7, 9}, 1, all},
      {{5, 5, 8, 9}, 1, all},  {{5, 5, 9, 7}, 1, all}, {{5, 5, 8, 8}, 1, all},
      {{5, 5, 7, 12}, 1, {0, 7, 6, 40}}, {{-3, 5, -2, 11}, 1, all},
      // a wide one, the inside filled by the brush
      {{4, 4, 36, 30}, 3, all},
  };
  for (const RectangleCase& c : cases) {
    Bitmap got(kSize, kSize, kPaper);
    BitmapDC dc(got, c.clip, Font::system());
    dc.selectPen({PenStyle::Solid, c.width, kInk});
    dc.selectBrush({kBrush});
    dc.rectangle(c.r.left, c.r.top, c.r.right, c.r.bottom);
    EXPECT_EQ(firstDifference(got, referenceRectangle(kSize, c)), "")
        << c.r.left << "," << c.r.top << " - " << c.r.right << "," << c.r.bottom << " pen "
        << c.width;
  }
}

// ---- text ---------------------------------------------------------------------------

std::uint8_t mixChannel(std::uint8_t under, std::uint8_t over, unsigned alpha) {
  return static_cast<std::uint8_t>((over * alpha + under * (255u - alpha) + 127u) / 255u);
}

Color mixColor(Color under, Color over, unsigned alpha) {
  return {mixChannel(under.r, over.r, alpha), mixChannel(under.g, over.g, alpha),
          mixChannel(under.b, over.b, alpha)};
}

// A glyph's coverage: white on black blends to exactly the coverage in every channel.
// The pixel at (x, y), where the font takes the background it blends over from a table,
// is marked another colour, so that every black pixel is blended by the formula itself.
Bitmap coverageOf(char c, int x, int y, int w, int h) {
  constexpr Color kMark{1, 1, 1};
  Bitmap b(w, h, {0, 0, 0});
  b.set(x, y, kMark);
  Font::system().drawText(b, x, y, std::string_view(&c, 1), {255, 255, 255}, {0, 0, w, h}, 1);
  EXPECT_EQ(b.at(x, y), kMark) << "the cell's corner is inked in '" << c << "'";
  b.set(x, y, {0, 0, 0});
  return b;
}

TEST(RasterizerShortcuts, TextBlendsByTheFormulaForEveryColourPair) {
  constexpr int kW = 30, kH = 24;
  // More pairs than the font keeps tables for, twice over, so tables are also rebuilt.
  const std::pair<Color, Color> pairs[] = {
      {{192, 192, 192}, {0, 0, 128}}, {{192, 192, 192}, {255, 255, 0}}, {{0, 0, 0}, {255, 0, 0}},
      {{255, 255, 255}, {0, 0, 0}},   {{12, 200, 77}, {250, 3, 130}},   {{1, 2, 3}, {4, 5, 6}},
      {{90, 90, 90}, {91, 91, 91}},   {{255, 0, 255}, {0, 255, 0}},     {{40, 80, 120}, {160, 200, 240}},
      {{200, 100, 0}, {0, 100, 200}},
  };
  for (int round = 0; round < 2; ++round)
    for (const auto& [bk, fg] : pairs)
      for (char c : std::string("AgW@&%j,")) {
        const Bitmap coverage = coverageOf(c, 8, 4, kW, kH);
        Bitmap got(kW, kH, kPaper);
        BitmapDC dc(got, {0, 0, kW, kH}, Font::system());
        dc.setBkColor(bk);
        dc.setTextColor(fg);
        dc.textOut(8, 4, std::string_view(&c, 1), 1);
        Bitmap want(kW, kH, kPaper);
        const int cellRight = 8 + Font::system().textWidth(std::string_view(&c, 1));
        const int cellBottom = 4 + Font::system().lineHeight();
        for (int y = 0; y < kH; ++y)
          for (int x = 0; x < kW; ++x) {
            const Color under = x >= 8 && x < cellRight && y >= 4 && y < cellBottom ? bk : kPaper;
            want.set(x, y, mixColor(under, fg, coverage.at(x, y).r));
          }
        ASSERT_EQ(firstDifference(got, want), "") << "'" << c << "' round " << round;
      }
}

TEST(RasterizerShortcuts, TextOverAMixedBackgroundBlendsOverEachPixel) {
  constexpr int kW = 60, kH = 24;
  constexpr Color kText{20, 40, 220};
  Bitmap background(kW, kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      background.set(x, y, (x / 3 + y / 2) % 3 == 0 ? Color{192, 192, 192}
                                                     : Color{static_cast<std::uint8_t>(x * 4),
                                                             static_cast<std::uint8_t>(y * 10), 99});
  Bitmap got = background;
  Font::system().drawText(got, 3, 2, "W", kText, {0, 0, kW, kH}, 1);
  const Bitmap coverage = coverageOf('W', 3, 2, kW, kH);
  Bitmap want(kW, kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      want.set(x, y, mixColor(background.at(x, y), kText, coverage.at(x, y).r));
  EXPECT_EQ(firstDifference(got, want), "");
}

// A frame whose rows each follow a byte that is no pixel (a shot laid out as PNG rows) takes
// every drawing as a plain frame does, and the bytes before its rows are left alone: the
// narrow fills and wide lines that step from row to row step by the frame's own rows.
TEST(RasterizerShortcuts, FramesWithARowLeadDrawTheSame) {
  constexpr int kW = 61, kH = 43;
  Bitmap plain(kW, kH, kPaper);
  Bitmap led(kW, kH, kPaper, 1);
  for (int y = 0; y < kH; ++y) reinterpret_cast<unsigned char*>(led.row(y))[-1] = 0xA5;
  for (Bitmap* target : {&plain, &led}) {
    BitmapDC dc(*target, {0, 0, kW, kH}, Font::system());
    dc.selectBrush(Brush{kBrush});
    for (int width : {1, 2, 3, 7}) {
      dc.selectPen(Pen{PenStyle::Solid, width, kInk});
      dc.moveTo(2 + width, 1);
      dc.lineTo(5 + 3 * width, 40);  // steep: one short span across each row
      dc.moveTo(1, 3 * width);
      dc.lineTo(58, 5 * width);      // shallow
      dc.rectangle(30 + width, 20, 33 + 2 * width, 41);
    }
    dc.setTextColor(kInk);
    dc.setBkColor(kPaper);
    dc.textOut(3, 14, "Ag", 2);
    target->fill({10, 5, 11, 30}, kInk);   // a column
    target->fill({40, 2, 45, 12}, kBrush);  // narrower than a copied span
    target->fill({12, 30, 50, 33}, kInk);   // wide
  }
  EXPECT_EQ(firstDifference(led, plain), "");
  for (int y = 0; y < kH; ++y)
    EXPECT_EQ(reinterpret_cast<const unsigned char*>(led.row(y))[-1], 0xA5) << y;
}

}  // namespace
}  // namespace kv::platform
