// Pixel checks of the bitmap device context: line end points, thick and dotted pens,
// rectangles, clipping, opaque text and bitmap copies.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <functional>
#include <string>

#include "platform/BitmapDC.h"

namespace kv::platform {
namespace {

// Draws small pictures through BitmapDC and compares them with character art, bounding boxes,
// pixel counts or a reference drawing. Most cases go through a Canvas, which pairs a
// paper-coloured bitmap with a device context that paints into it. Lines depend on state kept in
// the context: a pen is selected, moveTo sets the start and restarts the dot pattern, and lineTo
// paints up to but not including its end, which becomes the next start. Rectangles likewise
// exclude their right and bottom edges. Later tests push the same calls through clips, extreme
// coordinates, text and bitmap copies.
constexpr Color kPaper{255, 255, 255};
constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};
// Shown as '?' by art(). Its red and green are equal, which the opaque text test relies on.
constexpr Color kGrey{192, 192, 192};

// The picture as rows of characters: '.' paper, 'R' red, 'B' blue, '?' anything else.
std::string art(const Bitmap& b) {
  std::string out;
  for (int y = 0; y < b.height(); ++y) {
    for (int x = 0; x < b.width(); ++x) {
      const Color c = b.at(x, y);
      out += c == kPaper ? '.' : c == kRed ? 'R' : c == kBlue ? 'B' : '?';
    }
    out += '\n';
  }
  return out;
}

// The bounding box of the pixels that are not paper; empty when there are none.
Rect paintedBox(const Bitmap& b) {
  // Starts empty and counts on unite() ignoring an empty side; otherwise the box would be dragged
  // out to the origin.
  Rect box;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x)
      if (b.at(x, y) != kPaper) box = box.unite({x, y, x + 1, y + 1});
  return box;
}

// Reads the area without clipping it, so it must lie inside the bitmap. Together with paintedBox
// it proves a solid block: the box shows nothing is painted outside, and a count equal to width
// times height shows no holes inside.
int paintedCount(const Bitmap& b, const Rect& area) {
  int n = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) n += b.at(x, y) != kPaper;
  return n;
}

// The bitmap must stay declared before dc: members are built in declaration order and dc is
// constructed on the bitmap.
struct Canvas {
  Canvas(int w, int h) : bitmap(w, h, kPaper), dc(bitmap, {0, 0, w, h}, Font::system()) {}
  void line(int x1, int y1, int x2, int y2, Pen pen = {PenStyle::Solid, 1, kRed}) {
    dc.selectPen(pen);
    dc.moveTo(x1, y1);
    dc.lineTo(x2, y2);
  }
  Bitmap bitmap;
  BitmapDC dc;
};

// ---- width-1 lines ------------------------------------------------------------------

struct ThinLineCase {
  const char* name;
  int x1, y1, x2, y2;
  const char* expected;
};

// In the shallow case the ideal y is x / 3, so x 0..5 gives 0, 0.33, 0.67, 1, 1.33, 1.67, rounded
// to rows 0, 0, 1, 1, 1, 2. The end point (6, 2) would be off the canvas anyway; the horizontal
// and vertical cases show it left unpainted.
TEST(RasterizerLines, ThinLinesFollowBresenhamAndLeaveTheEndPoint) {
  const ThinLineCase cases[] = {
      {"rightwards", 1, 1, 5, 1, "......\n.RRRR.\n......\n......\n"},
      {"leftwards", 5, 1, 1, 1, "......\n..RRRR\n......\n......\n"},
      {"downwards", 2, 0, 2, 3, "..R...\n..R...\n..R...\n......\n"},
      {"upwards", 2, 3, 2, 0, "......\n..R...\n..R...\n..R...\n"},
      {"diagonal", 0, 0, 4, 4, "R.....\n.R....\n..R...\n...R..\n"},
      {"shallow", 0, 0, 6, 2, "RR....\n..RRR.\n.....R\n......\n"},
      {"steep back", 5, 3, 4, 0, "......\n....R.\n.....R\n.....R\n"},
      {"single step", 3, 2, 4, 3, "......\n......\n...R..\n......\n"},
      {"zero length", 3, 2, 3, 2, "......\n......\n......\n......\n"},
  };
  for (const auto& c : cases) {
    Canvas canvas(6, 4);
    canvas.line(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(art(canvas.bitmap), c.expected) << c.name;
  }
}

// Whatever the slope, a thin line paints one pixel per step along its major axis, the
// pixel nearest the ideal line, and never its end point.
TEST(RasterizerLines, ThinLinesStayNearestTheIdealLine) {
  const int cx = 30, cy = 30;
  for (int ex = 1; ex < 60; ex += 3)
    for (int ey = 1; ey < 60; ey += 2) {
      if (ex == cx && ey == cy) continue;
      Canvas canvas(61, 61);
      canvas.line(cx, cy, ex, ey);
      const int dx = ex - cx, dy = ey - cy;
      const bool xMajor = std::abs(dx) >= std::abs(dy);
      const int steps = std::max(std::abs(dx), std::abs(dy));
      int painted = 0;
      for (int y = 0; y < 61; ++y)
        for (int x = 0; x < 61; ++x) {
          if (canvas.bitmap.at(x, y) == kPaper) continue;
          ++painted;
          // Both axes have the same number of steps, so the distance from the start along the
          // major axis tells which step painted the pixel and where the ideal line was then.
          const int i = std::abs(xMajor ? x - cx : y - cy);  // the step of this pixel
          const double ideal = (xMajor ? cy + double(dy) * i / steps : cx + double(dx) * i / steps);
          // The limit includes 0.5 because a tie may round either way: towards (40, 35) the first
          // step has its ideal y at 30.5, and both 30 and 31 are equally near.
          EXPECT_LE(std::abs((xMajor ? y : x) - ideal), 0.5)
              << "(" << cx << "," << cy << ")-(" << ex << "," << ey << ") at " << x << "," << y;
        }
      // One pixel per step, counted over the whole canvas, rules out gaps and doubled pixels that
      // the distance check alone would let through.
      EXPECT_EQ(painted, steps) << "(" << cx << "," << cy << ")-(" << ex << "," << ey << ")";
      EXPECT_EQ(canvas.bitmap.at(ex, ey), kPaper);
    }
}

// The four lines paint 3 + 2 + 3 + 2 = 10 pixels, the full outline. The last one ends on (1, 1),
// which the first has already painted as its start.
TEST(RasterizerLines, JoinedLinesPaintEveryCornerOnce) {
  // A closed path of four lines: each line leaves its end for the next one to paint.
  Canvas canvas(6, 5);
  canvas.dc.selectPen({PenStyle::Solid, 1, kRed});
  canvas.dc.moveTo(1, 1);
  canvas.dc.lineTo(4, 1);
  canvas.dc.lineTo(4, 3);
  canvas.dc.lineTo(1, 3);
  canvas.dc.lineTo(1, 1);
  EXPECT_EQ(art(canvas.bitmap), "......\n.RRRR.\n.R..R.\n.RRRR.\n......\n");
}

// ---- thick lines --------------------------------------------------------------------

TEST(RasterizerLines, ThickStraightLinesAreExactlyTheirWidth) {
  // Horizontal (10,10)-(20,10) and vertical (10,10)-(10,20): the squares stamped on the
  // path pixels 10..19 reach w/2 before and w-1-w/2 after them.
  struct Case {
    int width;
    int before, after;
  };
  const Case cases[] = {{1, 0, 0}, {2, 1, 0}, {3, 1, 1}, {4, 2, 1}, {5, 2, 2}};
  for (const auto& c : cases) {
    Canvas horizontal(32, 32);
    horizontal.line(10, 10, 20, 10, {PenStyle::Solid, c.width, kRed});
    // Right and bottom are exclusive. At width 4 the path pixels 10..19 spread to columns 8..20
    // and rows 8..11, so the band is {8, 8, 21, 12}, 13 by 4 pixels.
    const Rect hBand{10 - c.before, 10 - c.before, 20 + c.after, 11 + c.after};
    EXPECT_EQ(paintedBox(horizontal.bitmap), hBand) << "width " << c.width;
    EXPECT_EQ(paintedCount(horizontal.bitmap, hBand), hBand.width() * hBand.height());
    EXPECT_EQ(hBand.height(), c.width);

    Canvas vertical(32, 32);
    vertical.line(10, 20, 10, 10, {PenStyle::Solid, c.width, kRed});
    // Upwards, the path pixels are 20..11.
    const Rect vBand{10 - c.before, 11 - c.before, 11 + c.after, 21 + c.after};
    EXPECT_EQ(paintedBox(vertical.bitmap), vBand) << "width " << c.width;
    EXPECT_EQ(paintedCount(vertical.bitmap, vBand), vBand.width() * vBand.height());
    EXPECT_EQ(vBand.width(), c.width);
  }
}

TEST(RasterizerLines, ThickDiagonalCoversItsPathWithoutGaps) {
  Canvas canvas(24, 24);
  canvas.line(4, 4, 16, 10, {PenStyle::Solid, 3, kRed});
  // Every column the path crosses holds an unbroken run of at least 3 pixels.
  for (int x = 4; x < 16; ++x) {
    int run = 0, best = 0;
    for (int y = 0; y < 24; ++y) {
      // Any other colour resets the run, so best is the longest unbroken stretch in the column and
      // not the total painted.
      run = canvas.bitmap.at(x, y) == kRed ? run + 1 : 0;
      best = std::max(best, run);
    }
    EXPECT_GE(best, 3) << "column " << x;
  }
  // The path's last pixel is at x 15, where the ideal y is 9.5 and the line takes 10. A width of 3
  // adds one pixel on each side, so the paint ends at column 16 and row 11, one short of the
  // exclusive 17 and 12.
  EXPECT_EQ(paintedBox(canvas.bitmap), (Rect{3, 3, 17, 12}));
}

// Zero and negative widths must give the same pixels as width 1, not an empty line.
TEST(RasterizerLines, PenWidthBelowOneDrawsOnePixel) {
  for (int width : {0, -3}) {
    Canvas canvas(6, 4);
    canvas.line(1, 1, 5, 1, {PenStyle::Solid, width, kRed});
    EXPECT_EQ(art(canvas.bitmap), "......\n.RRRR.\n......\n......\n") << width;
  }
}

// ---- dotted lines -------------------------------------------------------------------

TEST(RasterizerDots, DottedPenPaintsTwoOnTwoOff) {
  struct Case {
    int x1, y1, x2, y2;
    const char* expected;
  };
  // The pattern counts from where the line starts, not from fixed columns: drawn leftwards from
  // 11, the pixels 11 and 10 are on and 9 and 8 off. The last case has only two pixels, both
  // within the first "on" pair.
  const Case cases[] = {
      {0, 0, 11, 0, "RR..RR..RR..\n............\n"},
      {11, 1, 0, 1, "............\n..RR..RR..RR\n"},
      {0, 0, 2, 1, "R...........\n.R..........\n"},
  };
  for (const auto& c : cases) {
    Canvas canvas(12, 2);
    canvas.line(c.x1, c.y1, c.x2, c.y2, {PenStyle::Dotted, 1, kRed});
    EXPECT_EQ(art(canvas.bitmap), c.expected);
  }
}

// Along a diagonal the pattern counts the pixels of the path, not its length.
TEST(RasterizerDots, DiagonalDottedLineKeepsTwoOnTwoOff) {
  Canvas canvas(9, 9);
  canvas.line(0, 0, 8, 8, {PenStyle::Dotted, 1, kRed});
  EXPECT_EQ(art(canvas.bitmap),
            "R........\n"
            ".R.......\n"
            ".........\n"
            ".........\n"
            "....R....\n"
            ".....R...\n"
            ".........\n"
            ".........\n"
            ".........\n");
}

TEST(RasterizerDots, PatternRunsOnAcrossLinesUntilTheNextMove) {
  const Pen dotted{PenStyle::Dotted, 1, kRed};
  Canvas joined(12, 3);
  joined.dc.selectPen(dotted);
  joined.dc.moveTo(0, 0);
  joined.dc.lineTo(3, 0);  // three pixels: on, on, off
  // The pattern resumes at its fourth pixel, so x 3 is off and x 4 and 5 are on. Restarting at
  // this line would paint 3 and 4 instead.
  joined.dc.lineTo(11, 0);
  joined.dc.moveTo(0, 2);  // a move starts the pattern afresh
  joined.dc.lineTo(5, 2);
  EXPECT_EQ(art(joined.bitmap), "RR..RR..RR..\n............\nRR..R.......\n");
}

// The path pixels 1..10 are stamped with 2 x 2 squares reaching one pixel left and up, which gives
// columns 0..10 in rows 0 and 1 with no gaps from the dot pattern.
TEST(RasterizerDots, WideDottedPenDrawsSolid) {
  Canvas canvas(12, 3);
  canvas.line(1, 1, 11, 1, {PenStyle::Dotted, 2, kRed});
  EXPECT_EQ(art(canvas.bitmap), "RRRRRRRRRRR.\nRRRRRRRRRRR.\n............\n");
}

// ---- rectangles ---------------------------------------------------------------------

TEST(RasterizerRectangles, OutlineWithThePenAndInsideWithTheBrush) {
  struct Case {
    const char* name;
    int width;
    int left, top, right, bottom;
    const char* expected;
  };
  // At width 3 the outline pixels 2..6 spread to 1..7 and cover the inside up to 3 and from 5,
  // leaving the brush visible only at (4, 4). A rectangle of zero width paints nothing, not even
  // its outline.
  const Case cases[] = {
      {"thin", 1, 1, 1, 7, 5,
       ".........\n.RRRRRR..\n.RBBBBR..\n.RBBBBR..\n.RRRRRR..\n.........\n"
       ".........\n.........\n"},
      {"corners given the other way round", 1, 7, 5, 1, 1,
       ".........\n.RRRRRR..\n.RBBBBR..\n.RBBBBR..\n.RRRRRR..\n.........\n"
       ".........\n.........\n"},
      {"width 3 centred on the thin outline", 3, 2, 2, 7, 7,
       ".........\n.RRRRRRR.\n.RRRRRRR.\n.RRRRRRR.\n.RRRBRRR.\n.RRRRRRR.\n"
       ".RRRRRRR.\n.RRRRRRR.\n"},
      {"width 2 leans outwards on the left and top", 2, 2, 2, 7, 6,
       ".........\n.RRRRRR..\n.RRRRRR..\n.RRBBRR..\n.RRRRRR..\n.RRRRRR..\n"
       ".........\n.........\n"},
      {"one pixel", 1, 3, 3, 4, 4,
       ".........\n.........\n.........\n...R.....\n.........\n.........\n"
       ".........\n.........\n"},
      {"empty", 1, 3, 3, 3, 6,
       ".........\n.........\n.........\n.........\n.........\n.........\n"
       ".........\n.........\n"},
  };
  for (const auto& c : cases) {
    Canvas canvas(9, 8);
    canvas.dc.selectPen({PenStyle::Solid, c.width, kRed});
    canvas.dc.selectBrush({kBlue});
    canvas.dc.rectangle(c.left, c.top, c.right, c.bottom);
    EXPECT_EQ(art(canvas.bitmap), c.expected) << c.name;
  }
}

// The dots run on round the corners; the brush shows between them.
TEST(RasterizerRectangles, DottedOutlineIsOneWalkRoundTheRectangle) {
  Canvas canvas(8, 5);
  canvas.dc.selectPen({PenStyle::Dotted, 1, kRed});
  canvas.dc.selectBrush({kBlue});
  // The walk goes clockwise from the top left through 20 pixels. Pixel 7 is the top right corner
  // and is off, 8 and 9 are on down the right side, and 18 and 19 are off, which leaves the left
  // side to the brush.
  canvas.dc.rectangle(0, 0, 8, 4);
  EXPECT_EQ(art(canvas.bitmap), "RRBBRRBB\nBBBBBBBR\nBBBBBBBR\nRRBBRRBB\n........\n");
}

// ---- clipping -----------------------------------------------------------------------

// Each primitive drawn through a clipped DC must give exactly the pixels of the same
// primitive drawn unclipped on a much larger canvas, inside the clip, and nothing else.
TEST(RasterizerClipping, ClippedDrawingMatchesUnclippedDrawingInsideTheClip) {
  constexpr int kSize = 40;
  // Large enough that nothing drawn is cut off: the outermost coordinates in the list, -390 and
  // 410, become 10 and 810 on a reference 840 pixels wide and high.
  constexpr int kMargin = 400;  // the reference canvas reaches this far round the target
  const Rect clip{7, 5, 31, 29};
  using Draw = std::function<void(DeviceContext&)>;
  // The drawing is returned as a function and run twice, on the clipped and on the reference
  // context. It captures by value because the factory's parameters are gone by then.
  auto line = [](int x1, int y1, int x2, int y2, PenStyle style, int width) -> Draw {
    return [=](DeviceContext& dc) {
      dc.selectPen({style, width, kRed});
      dc.moveTo(x1, y1);
      dc.lineTo(x2, y2);
    };
  };
  auto box = [](int l, int t, int r, int b, int width) -> Draw {
    return [=](DeviceContext& dc) {
      dc.selectPen({PenStyle::Solid, width, kRed});
      dc.selectBrush({kBlue});
      dc.rectangle(l, t, r, b);
    };
  };
  const Draw draws[] = {
      line(-300, -200, 350, 260, PenStyle::Solid, 1),
      line(350, 13, -300, 20, PenStyle::Solid, 1),
      line(17, -390, 23, 380, PenStyle::Solid, 1),
      line(-370, 410, 410, -370, PenStyle::Dotted, 1),
      line(3, 2, 37, 11, PenStyle::Dotted, 1),
      line(-100, 31, 120, -9, PenStyle::Solid, 3),
      line(20, 60, 9, -50, PenStyle::Solid, 4),
      line(0, 6, 39, 6, PenStyle::Solid, 5),
      line(30, 0, 30, 39, PenStyle::Solid, 2),
      box(-50, -50, 20, 18, 1),
      box(4, 3, 33, 30, 3),
      box(10, 10, 100, 100, 5),
      [](DeviceContext& dc) {
        dc.setBkColor(kBlue);
        dc.setTextColor(kRed);
        dc.textOut(-6, 20, "Clipped", 7);
      },
      [](DeviceContext& dc) {
        Bitmap picture(20, 30, kBlue);
        // Both red corners land outside the clip in either copy. A copy that forgot to skip the
        // clipped columns would start from (0, 0) and bring red in at (7, 12).
        picture.set(0, 0, kRed);
        picture.set(19, 29, kRed);
        dc.bitBlt(-5, 12, picture);
        dc.bitBlt(25, -10, picture);
      },
  };
  for (size_t i = 0; i < std::size(draws); ++i) {
    Bitmap target(kSize, kSize, kPaper);
    BitmapDC clipped(target, clip, Font::system());
    draws[i](clipped);

    // The reference draws in its own coordinates shifted by the margin.
    Bitmap reference(kSize + 2 * kMargin, kSize + 2 * kMargin, kPaper);
    // Only the calls that take positions add the margin; colours, pens and brushes pass straight
    // through. The adapter borrows the inner context, which must outlive it.
    struct Shifted final : DeviceContext {
      explicit Shifted(BitmapDC& inner) : dc(inner) {}
      void setTextColor(Color c) override { dc.setTextColor(c); }
      void setBkColor(Color c) override { dc.setBkColor(c); }
      void textOut(int x, int y, std::string_view t, int n) override {
        dc.textOut(x + kMargin, y + kMargin, t, n);
      }
      void moveTo(int x, int y) override { dc.moveTo(x + kMargin, y + kMargin); }
      void lineTo(int x, int y) override { dc.lineTo(x + kMargin, y + kMargin); }
      void rectangle(int l, int t, int r, int b) override {
        dc.rectangle(l + kMargin, t + kMargin, r + kMargin, b + kMargin);
      }
      void bitBlt(int x, int y, const Bitmap& b) override {
        dc.bitBlt(x + kMargin, y + kMargin, b);
      }
      Pen selectPen(const Pen& p) override { return dc.selectPen(p); }
      Brush selectBrush(const Brush& b) override { return dc.selectBrush(b); }
      Pen currentPen() const override { return dc.currentPen(); }
      Brush currentBrush() const override { return dc.currentBrush(); }
      BitmapDC& dc;
    };
    BitmapDC whole(reference, {0, 0, reference.width(), reference.height()}, Font::system());
    Shifted shifted(whole);
    draws[i](shifted);

    int differences = 0;
    bool anyInside = false;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        const Color expected =
            clip.contains(x, y) ? reference.at(x + kMargin, y + kMargin) : kPaper;
        // Guards against an empty comparison: a drawing that missed the clip would match plain
        // paper with no differences.
        anyInside = anyInside || (clip.contains(x, y) && expected != kPaper);
        differences += target.at(x, y) != expected;
      }
    EXPECT_EQ(differences, 0) << "drawing " << i;
    EXPECT_TRUE(anyInside) << "drawing " << i << " should reach into the clip";
  }
}

// The clip reaches far beyond the 10 x 8 bitmap and so does each drawing, so the context has to
// cut the clip down to the bitmap itself for the writes to stay within its pixels.
TEST(RasterizerClipping, ClipIsKeptInsideTheBitmap) {
  Bitmap target(10, 8, kPaper);
  BitmapDC dc(target, {-100, -100, 100, 100}, Font::system());
  dc.selectPen({PenStyle::Solid, 5, kRed});
  dc.selectBrush({kBlue});
  dc.rectangle(-20, -20, 30, 30);
  dc.moveTo(-5, 4);
  dc.lineTo(50, 4);
  dc.bitBlt(-3, -3, Bitmap(20, 20, kRed));
  EXPECT_EQ(paintedBox(target), (Rect{0, 0, 10, 8}));
}

TEST(RasterizerClipping, ExtremeCoordinatesStillDrawThePixelsOnTheirPath) {
  Canvas canvas(8, 8);
  // The distance from INT_MIN to INT_MAX is 2^32 - 1, which an int cannot hold, so the line's
  // length has to be worked out in a wider type.
  canvas.line(INT_MIN, 5, INT_MAX, 5);
  canvas.line(-1'000'000'000, -1'000'000'000, 1'000'000'000, 1'000'000'000);
  for (int x = 0; x < 8; ++x) {
    EXPECT_EQ(canvas.bitmap.at(x, 5), kRed) << x;
    EXPECT_EQ(canvas.bitmap.at(x, x), kRed) << x;
  }
  // A copy of the picture so far. The text and bitmap that follow start near the ends of the int
  // range, where adding a width to x would overflow, and must leave the picture unchanged.
  const Bitmap lines = canvas.bitmap;
  canvas.dc.textOut(INT_MAX - 2, 3, "far right", 9);
  canvas.dc.textOut(INT_MIN, INT_MIN, "far up", 6);
  canvas.dc.bitBlt(INT_MAX - 1, INT_MAX - 1, Bitmap(5, 5, kBlue));
  EXPECT_EQ(art(canvas.bitmap), art(lines));
  canvas.dc.selectBrush({kBlue});
  canvas.dc.rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);  // outline far outside
  // Both corners were red from the diagonal line, so blue here shows that the brush filled over
  // them.
  EXPECT_EQ(canvas.bitmap.at(0, 0), kBlue);
  EXPECT_EQ(canvas.bitmap.at(7, 7), kBlue);
}

// ---- text and bitmaps ---------------------------------------------------------------

TEST(RasterizerText, OpaqueTextFillsItsCellAndNothingElse) {
  Font& font = Font::system();
  Bitmap target(120, 30, kPaper);
  BitmapDC dc(target, {0, 0, 120, 30}, font);
  dc.setBkColor(kGrey);
  dc.setTextColor(kBlue);
  dc.textOut(5, 7, "Wg|", 3);
  const Rect cell{5, 7, 5 + font.textWidth("Wg|"), 7 + font.lineHeight()};
  int ink = 0;
  for (int y = 0; y < target.height(); ++y)
    for (int x = 0; x < target.width(); ++x) {
      const Color c = target.at(x, y);
      if (!cell.contains(x, y)) {
        EXPECT_EQ(c, kPaper) << x << "," << y;
        continue;
      }
      // Grey has red and green at 192 and blue ink has both at 0, so any blend of the two lowers
      // them equally.
      EXPECT_EQ(c.r, c.g) << "blend of blue over grey only";
      ink += c == kBlue;
    }
  // Counts only pixels of pure text colour, which shows that glyphs were drawn and not just the
  // background cell.
  EXPECT_GT(ink, 10);
}

// A count beyond the text's length stops at its end, and zero or a negative count paints nothing,
// not even the background.
TEST(RasterizerText, CountLimitsTheCharactersWritten) {
  auto write = [](std::string_view text, int count) {
    Bitmap target(100, 20, kPaper);
    BitmapDC dc(target, {0, 0, 100, 20}, Font::system());
    dc.setBkColor(kGrey);
    dc.textOut(2, 2, text, count);
    return target;
  };
  EXPECT_EQ(art(write("Hello", 2)), art(write("He", 2)));
  EXPECT_EQ(art(write("Hello", 99)), art(write("Hello", 5)));
  EXPECT_EQ(paintedBox(write("Hello", 0)), Rect{});
  EXPECT_EQ(paintedBox(write("Hello", -4)), Rect{});
}

TEST(RasterizerText, PaddedTextCoversTheTextItReplaces) {
  auto write = [](Bitmap& target, const char* text) {
    BitmapDC dc(target, {0, 0, target.width(), target.height()}, Font::system());
    dc.setBkColor(kGrey);
    dc.setTextColor(kBlue);
    dc.textOut(10, 4, text, static_cast<int>(std::string_view(text).size()));
  };
  // The bitmap starts in the text's background colour, so the only thing that could differ from
  // the fresh picture is ink left over from the longer-lived first word.
  Bitmap replaced(100, 24, kGrey);
  write(replaced, "Excluded");
  write(replaced, "Included ");
  Bitmap fresh(100, 24, kGrey);
  write(fresh, "Included ");
  EXPECT_EQ(art(replaced), art(fresh));
  // art() shows each blended shade as '?', so leftover antialiased edges could hide there; this
  // loop compares the exact colours.
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 100; ++x) ASSERT_EQ(replaced.at(x, y), fresh.at(x, y)) << x << "," << y;
}

// A lone 0xe9 is not a complete UTF-8 character, so having a width shows that bytes are looked up
// one by one.
TEST(RasterizerText, BytesAreLatin1) {
  Font& font = Font::system();
  EXPECT_GT(font.textWidth("\xe9"), 0);      // e acute
  EXPECT_GT(font.textWidth("\xd7"), 0);      // multiplication sign
  EXPECT_EQ(font.textWidth("\x07\x85"), 0);  // control codes take no room
}

TEST(RasterizerBitmaps, BitBltCopiesEveryPixelAtItsPlace) {
  Bitmap picture(3, 2);
  // Six different colours, none of them paper, so a swapped axis or shifted row would show and
  // each copied pixel is counted.
  const Color colours[] = {{1, 2, 3},    {4, 5, 6},    {7, 8, 9},
                           {10, 11, 12}, {13, 14, 15}, {16, 17, 18}};
  for (int i = 0; i < 6; ++i) picture.set(i % 3, i / 3, colours[i]);
  Bitmap target(8, 6, kPaper);
  BitmapDC dc(target, {0, 0, 8, 6}, Font::system());
  dc.bitBlt(6, 4, picture);  // the right column falls off the bitmap
  for (int i = 0; i < 6; ++i) {
    const int x = 6 + i % 3, y = 4 + i / 3;
    if (x < 8) {
      EXPECT_EQ(target.at(x, y), colours[i]) << i;
    }
  }
  // Columns 6 and 7 of rows 4 and 5 are inside the bitmap; the picture's third column would be at
  // x 8 and is dropped, not wrapped onto the next row.
  EXPECT_EQ(paintedCount(target, {0, 0, 8, 6}), 4);
}

}  // namespace
}  // namespace kv::platform
