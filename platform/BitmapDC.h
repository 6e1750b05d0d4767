// The device context that draws into a bitmap: the rasterizer of lines, dotted lines,
// rectangles, opaque text and bitmap copies, clipped to a rectangle.
//
// Coordinates are layout pixels; the bitmap may have `scale` pixels for each (a sharper
// frame on a large screen: the application's scale). There every rectangle, straight line and dot is
// that many times larger, so the picture equals the 1 x one enlarged pixel by pixel;
// sloping lines, text and pictures are drawn at the finer resolution.
//
// Pixel rules, as on the platform the program was made for:
// - lineTo follows the Bresenham path and leaves the end point unpainted. A pen of
//   width w > 1 stamps a w x w square on every path pixel, covering -w/2 .. w-1-w/2
//   around it, so horizontal and vertical lines are exactly w pixels thick.
// - A dotted pen paints 2 pixels, skips 2, and so on; the pattern starts at moveTo and
//   runs on through the following lineTo calls, and the gaps keep what was under them.
//   Only width 1 is dotted; wider dotted pens draw solid, as the original platform's did.
// - rectangle fills left..right-1 x top..bottom-1 with the brush, then outlines it with
//   the pen: width 1 covers x = left, x = right-1, y = top, y = bottom-1; a wider pen
//   is centred on that outline the same way as a line.
// - textOut fills the cell (the text's advance x the line height) with the background
//   colour, then draws the glyphs in the text colour.
#pragma once
#include <utility>

#include "platform/DeviceContext.h"
#include "platform/Font.h"

namespace kv::platform {

class BitmapDC final : public DeviceContext {
 public:
  // Draws into `target`, never outside `clip` (nor outside the bitmap), `scale` target
  // pixels per layout pixel.
  BitmapDC(Bitmap& target, const Rect& clip, Font& font, int scale = 1);

  void setTextColor(Color c) override;
  void setBkColor(Color c) override;
  void textOut(int x, int y, std::string_view text, int count) override;
  void moveTo(int x, int y) override;
  void lineTo(int x, int y) override;
  void rectangle(int left, int top, int right, int bottom) override;
  void bitBlt(int x, int y, const Bitmap& bitmap) override;
  Pen selectPen(const Pen& pen) override;
  Brush selectBrush(const Brush& brush) override;
  Pen currentPen() const override;
  Brush currentBrush() const override;

 private:
  void fill(const Rect& area, Color c);
  // Paints the path pixels of a line from `from` to `to` (end excluded) with the pen;
  // `phase` is the dot pattern's position at `from`. It picks one of four regimes:
  void drawPath(Point from, Point to, int width, bool dotted, int phase);
  void fillStraightLine(Point from, Point to, int width);
  void drawDottedStraightLine(Point from, Point to, int phase);
  // One axis of a line's walk: where it starts, which way it goes and how far.
  struct Axis {
    long long start;
    int sign;
    long long length;
  };
  struct Walk {
    bool xMajor;
    Axis major;
    Axis minor;
  };
  static Walk walkOf(Point from, Point to);
  // The steps [first, last) of the walk whose pen square can reach the clip.
  static std::pair<long long, long long> stepsNearClip(const Walk& walk, int width,
                                                      const Rect& clip);
  // A one-pixel sloping line, solid or dotted, on the steps first..last-1.
  void drawThinPath(const Walk& walk, long long first, long long last, bool dotted, int phase);
  // A sloping line when the target has more pixels than the layout.
  void drawFineSlope(Point from, Point to, int width, bool dotted, int phase);
  // The union of a wide pen's squares on the path steps first..last-1.
  void drawWidePath(const Walk& walk, long long first, long long last, int width);

  // Layout coordinates to target pixels.
  Rect scaled(const Rect& r) const;
  void blitEnlarged(const Rect& placed, const Bitmap& bitmap);

  Bitmap& target_;
  Font& font_;
  int scale_;        // target pixels per layout pixel
  Rect clip_;        // target pixels
  Rect layoutClip_;  // the same in layout pixels
  Color textColor_{0, 0, 0};
  Color bkColor_{255, 255, 255};
  Pen pen_{};
  Brush brush_{};
  Point position_{};
  int dotPhase_ = 0;
};

}  // namespace kv::platform
