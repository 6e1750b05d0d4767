// The rasterizer: every primitive is clipped once to the DC's rectangle and then
// written as spans or single pixels straight into the bitmap, without allocating.
#include "platform/BitmapDC.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace kv::platform {

namespace {

constexpr int kDotRun = 2;  // pixels on, then as many off
constexpr int kDotPeriod = 2 * kDotRun;
// Wider pens are clamped; nothing the program draws comes near this, and it keeps the
// square arithmetic far from overflow.
constexpr int kMaxPenWidth = 256;
// Coordinates are clamped to this range, far beyond any picture, so that rectangle
// edges and the line walk's products stay well inside 64 bits.
constexpr long long kCoordLimit = 1 << 28;

int coord(long long v) { return static_cast<int>(std::clamp(v, -kCoordLimit, kCoordLimit)); }

// A pen narrower than one pixel still paints one, as on the original platform.
int penWidth(const Pen& pen) { return std::clamp(pen.width, 1, kMaxPenWidth); }

// The w x w square a pen paints around the path pixel (x, y).
Rect stamp(long long x, long long y, int w) {
  const long long left = x - w / 2;
  const long long top = y - w / 2;
  return {coord(left), coord(top), coord(left + w), coord(top + w)};
}

// Pixels on the path from a to b, end excluded: the dot pattern advances by this much.
int phaseAfter(int phase, Point a, Point b) {
  const long long steps = std::max(std::llabs(static_cast<long long>(b.x) - a.x),
                                   std::llabs(static_cast<long long>(b.y) - a.y));
  return static_cast<int>((phase + steps) % kDotPeriod);
}

}  // namespace

BitmapDC::BitmapDC(Bitmap& target, const Rect& clip, Font& font, int scale)
    : target_(target),
      font_(font),
      scale_(std::max(1, scale)),
      clip_(scaled(clip).intersect({0, 0, target.width(), target.height()})),
      layoutClip_(clip.intersect({0, 0, target.width() / scale_, target.height() / scale_})) {}

Rect BitmapDC::scaled(const Rect& r) const {
  if (scale_ == 1) return r;
  const long long n = scale_;
  return {coord(r.left * n), coord(r.top * n), coord(r.right * n), coord(r.bottom * n)};
}

void BitmapDC::setTextColor(Color c) { textColor_ = c; }
void BitmapDC::setBkColor(Color c) { bkColor_ = c; }

Pen BitmapDC::selectPen(const Pen& pen) { return std::exchange(pen_, pen); }
Brush BitmapDC::selectBrush(const Brush& brush) { return std::exchange(brush_, brush); }
Pen BitmapDC::currentPen() const { return pen_; }
Brush BitmapDC::currentBrush() const { return brush_; }

void BitmapDC::fill(const Rect& area, Color c) { target_.fill(scaled(area).intersect(clip_), c); }

// ---- text and bitmaps -------------------------------------------------------------

void BitmapDC::textOut(int x, int y, std::string_view text, int count) {
  // Text that far away cannot reach any picture; the limit keeps glyph sums in range.
  if (count <= 0 || std::llabs(x) * scale_ > kCoordLimit || std::llabs(y) * scale_ > kCoordLimit)
    return;
  const std::string_view shown = text.substr(0, std::min<size_t>(text.size(), count));
  const long long width = font_.textWidth(shown);
  fill({x, y, coord(x + width), coord(static_cast<long long>(y) + font_.lineHeight())}, bkColor_);
  font_.drawText(target_, x * scale_, y * scale_, shown, textColor_, clip_, scale_);
}

void BitmapDC::bitBlt(int x, int y, const Bitmap& bitmap) {
  const Rect placed{x, y, coord(static_cast<long long>(x) + bitmap.width()),
                    coord(static_cast<long long>(y) + bitmap.height())};
  if (scale_ > 1) {
    blitEnlarged(placed, bitmap);
    return;
  }
  const Rect r = placed.intersect(clip_);
  if (r.empty()) return;
  for (int ty = r.top; ty < r.bottom; ++ty) {
    const Color* src = bitmap.row(ty - y) + (r.left - x);
    std::copy(src, src + r.width(), target_.row(ty) + r.left);
  }
}

// A picture has no larger drawing: each of its pixels becomes a scale x scale block.
void BitmapDC::blitEnlarged(const Rect& placed, const Bitmap& bitmap) {
  const Rect area = scaled(placed);
  const Rect r = area.intersect(clip_);
  for (int ty = r.top; ty < r.bottom; ++ty) {
    const Color* src = bitmap.row((ty - area.top) / scale_);
    Color* out = target_.row(ty);
    for (int tx = r.left; tx < r.right; ++tx) out[tx] = src[(tx - area.left) / scale_];
  }
}

// ---- lines ------------------------------------------------------------------------

void BitmapDC::moveTo(int x, int y) {
  position_ = {x, y};
  dotPhase_ = 0;
}

void BitmapDC::lineTo(int x, int y) {
  const Point from = position_;
  position_ = {x, y};
  const int width = penWidth(pen_);
  const bool dotted = pen_.style == PenStyle::Dotted && width == 1;
  const int phase = dotPhase_;
  dotPhase_ = phaseAfter(phase, from, position_);
  drawPath(from, position_, width, dotted, phase);
}

void BitmapDC::drawPath(Point from, Point to, int width, bool dotted, int phase) {
  from = {coord(from.x), coord(from.y)};
  to = {coord(to.x), coord(to.y)};
  if (from == to || clip_.empty()) return;
  if (from.x == to.x || from.y == to.y) {
    if (dotted)
      drawDottedStraightLine(from, to, phase);
    else
      fillStraightLine(from, to, width);
    return;
  }
  if (scale_ > 1) {
    drawFineSlope(from, to, width, dotted, phase);
    return;
  }
  const Walk walk = walkOf(from, to);
  const auto [first, last] = stepsNearClip(walk, width, clip_);
  if (first >= last) return;
  if (width > 1)
    drawWidePath(walk, first, last, width);
  else
    drawThinPath(walk, first, last, dotted, phase);
}

// A solid horizontal or vertical line is one rectangle: the union of its stamps.
void BitmapDC::fillStraightLine(Point from, Point to, int width) {
  const long long lastX = from.x == to.x ? from.x : to.x - (to.x > from.x ? 1 : -1);
  const long long lastY = from.y == to.y ? from.y : to.y - (to.y > from.y ? 1 : -1);
  if (width == 1) {  // its stamps are its pixels: the union needs no squares
    fill({static_cast<int>(std::min<long long>(from.x, lastX)),
          static_cast<int>(std::min<long long>(from.y, lastY)),
          static_cast<int>(std::max<long long>(from.x, lastX) + 1),
          static_cast<int>(std::max<long long>(from.y, lastY) + 1)},
         pen_.color);
    return;
  }
  const Rect a = stamp(std::min<long long>(from.x, lastX), std::min<long long>(from.y, lastY), width);
  const Rect b = stamp(std::max<long long>(from.x, lastX), std::max<long long>(from.y, lastY), width);
  fill(a.unite(b), pen_.color);
}

// A dotted horizontal or vertical line: one row or column whose steps near the clip are
// exactly those inside it, so only the dots there are walked.
void BitmapDC::drawDottedStraightLine(Point from, Point to, int phase) {
  const Walk walk = walkOf(from, to);
  const auto [first, last] = stepsNearClip(walk, 1, layoutClip_);
  const long long minorLow = walk.xMajor ? layoutClip_.top : layoutClip_.left;
  const long long minorHigh = walk.xMajor ? layoutClip_.bottom : layoutClip_.right;
  const long long n = walk.minor.start;
  if (n < minorLow || n >= minorHigh) return;
  for (long long i = first; i < last; ++i) {
    if ((phase + i) % kDotPeriod >= kDotRun) continue;
    const long long m = walk.major.start + walk.major.sign * i;
    if (scale_ > 1) {  // each dot a block: the dots are scale times longer and wider
      const int px = static_cast<int>(walk.xMajor ? m : n);
      const int py = static_cast<int>(walk.xMajor ? n : m);
      fill({px, py, px + 1, py + 1}, pen_.color);
    } else if (walk.xMajor)
      target_.row(static_cast<int>(n))[m] = pen_.color;
    else
      target_.row(static_cast<int>(m))[n] = pen_.color;
  }
}

BitmapDC::Walk BitmapDC::walkOf(Point from, Point to) {
  const long long dx = static_cast<long long>(to.x) - from.x;
  const long long dy = static_cast<long long>(to.y) - from.y;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const long long majorDelta = xMajor ? dx : dy;
  const long long minorDelta = xMajor ? dy : dx;
  return {xMajor,
          {xMajor ? from.x : from.y, majorDelta > 0 ? 1 : -1, std::llabs(majorDelta)},
          {xMajor ? from.y : from.x, minorDelta >= 0 ? 1 : -1, std::llabs(minorDelta)}};
}

// Path steps whose stamp can touch the clip along the major axis: the walk can start at
// the first of them instead of at the line's start.
std::pair<long long, long long> BitmapDC::stepsNearClip(const Walk& walk, int width,
                                                        const Rect& clip) {
  const long long clipLow = walk.xMajor ? clip.left : clip.top;
  const long long clipHigh = walk.xMajor ? clip.right : clip.bottom;
  const long long reachLow = clipLow + width / 2 - width + 1;
  const long long reachHigh = clipHigh + width / 2;
  const long long start = walk.major.start;
  const bool forward = walk.major.sign > 0;
  const long long first = forward ? reachLow - start : start - reachHigh + 1;
  const long long last = forward ? reachHigh - start : start - reachLow + 1;
  return {std::max(first, 0LL), std::min(last, walk.major.length)};
}

// Bresenham along the major axis; the minor coordinate of step i is the major step's
// rounded share of the minor distance, so the walk starts at any step.
void BitmapDC::drawThinPath(const Walk& walk, long long first, long long last, bool dotted,
                            int phase) {
  const long long major = walk.major.length;
  const long long minor = walk.minor.length;
  const long long denominator = 2 * major;
  const long long numerator = 2 * first * minor + major;
  long long share = numerator / denominator;
  long long remainder = numerator % denominator;
  const Color color = pen_.color;

  for (long long i = first; i < last; ++i) {
    const long long m = walk.major.start + walk.major.sign * i;
    const long long n = walk.minor.start + walk.minor.sign * share;
    const long long px = walk.xMajor ? m : n;
    const long long py = walk.xMajor ? n : m;
    remainder += 2 * minor;
    if (remainder >= denominator) {
      remainder -= denominator;
      ++share;
    }
    if (dotted && (phase + i) % kDotPeriod >= kDotRun) continue;
    if (px >= clip_.left && px < clip_.right && py >= clip_.top && py < clip_.bottom)
      target_.row(static_cast<int>(py))[px] = color;
  }
}

// A sloping line at scale > 1 is walked in target pixels, scale times longer, with a pen
// scale times wider centred where the pen's square lies at 1 x, and dots scale times
// longer.
void BitmapDC::drawFineSlope(Point from, Point to, int width, bool dotted, int phase) {
  const long long n = scale_;
  const long long fineWidth = std::min<long long>(width * n, kMaxPenWidth);
  const long long centre = fineWidth / 2 - (width / 2) * n;
  const Point a{coord(from.x * n + centre), coord(from.y * n + centre)};
  const Point b{coord(to.x * n + centre), coord(to.y * n + centre)};
  const Walk walk = walkOf(a, b);
  const int w = static_cast<int>(fineWidth);
  const auto [first, last] = stepsNearClip(walk, w, clip_);
  if (first >= last) return;
  if (!dotted) {
    drawWidePath(walk, first, last, w);
    return;
  }
  // Only the steps of the dots: each is a square of the pen.
  const long long run = kDotRun * n;
  const long long period = kDotPeriod * n;
  const long long major = walk.major.length;
  const long long minor = walk.minor.length;
  for (long long i = first; i < last; ++i) {
    if ((phase * n + i) % period >= run) continue;
    const long long share = (2 * i * minor + major) / (2 * major);
    const long long m = walk.major.start + walk.major.sign * i;
    const long long k = walk.minor.start + walk.minor.sign * share;
    target_.fill(stamp(walk.xMajor ? m : k, walk.xMajor ? k : m, w).intersect(clip_), pen_.color);
  }
}

void BitmapDC::drawWidePath(const Walk& walk, long long first, long long last, int width) {
  const bool xMajor = walk.xMajor;
  const Axis& majorAxis = walk.major;
  const Axis& minorAxis = walk.minor;
  // The pen's squares along the path, one per step: each line across the major axis
  // meets at most `width` consecutive squares, and since the minor coordinate moves by at
  // most one a step their minor extents overlap, so that line's share of the union is one
  // span from the first square's start to the last one's end. Painting those spans
  // writes every pixel once instead of up to width times.
  const int half = width / 2;
  // The minor coordinate of step i, walked as Bresenham does: share = round(i*minor/major).
  struct Step {
    long long step, share, remainder;
  };
  const long long twiceMajor = 2 * majorAxis.length;
  const long long twiceMinor = 2 * minorAxis.length;
  auto startAt = [&](long long i) {
    const long long numerator = i * twiceMinor + majorAxis.length;
    return Step{i, numerator / twiceMajor, numerator % twiceMajor};
  };
  auto advance = [&](Step& w) {
    ++w.step;
    w.remainder += twiceMinor;
    if (w.remainder >= twiceMajor) {
      w.remainder -= twiceMajor;
      ++w.share;
    }
  };
  const long long clipLow = xMajor ? clip_.left : clip_.top;
  const long long clipHigh = xMajor ? clip_.right : clip_.bottom;
  const long long minorLow = xMajor ? clip_.top : clip_.left;
  const long long minorHigh = xMajor ? clip_.bottom : clip_.right;
  const Color color = pen_.color;

  // Line j across the major axis meets the squares of steps j-width+1 .. j.
  Step low = startAt(first);
  Step high = low;
  for (long long j = first; j < last + width - 1; ++j) {
    while (high.step < std::min(j, last - 1)) advance(high);
    while (low.step < j - width + 1) advance(low);
    const long long m = majorAxis.sign > 0 ? majorAxis.start + j - half
                                            : majorAxis.start - j - half + width - 1;
    if (m < clipLow || m >= clipHigh) continue;
    const long long n1 = minorAxis.start + minorAxis.sign * low.share;
    const long long n2 = minorAxis.start + minorAxis.sign * high.share;
    const long long from = std::max(std::min(n1, n2) - half, minorLow);
    const long long to = std::min(std::max(n1, n2) - half + width, minorHigh);
    if (from >= to) continue;
    if (xMajor) {
      Color* out = target_.row(static_cast<int>(from)) + m;
      for (long long n = from; n < to; ++n, out = target_.below(out)) *out = color;
    } else {
      Color* out = target_.row(static_cast<int>(m));
      for (long long n = from; n < to; ++n) out[n] = color;
    }
  }
}

// ---- rectangles -------------------------------------------------------------------

void BitmapDC::rectangle(int left, int top, int right, int bottom) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  if (right == left || bottom == top) return;

  const int width = penWidth(pen_);
  // A one-pixel outline with at most two pixels between its sides leaves no inside: the
  // whole rectangle is the pen's (the patterns marks, a thousand and more a paint).
  if (width == 1 && pen_.style == PenStyle::Solid && 
      (static_cast<long long>(right) - left <= 2 || static_cast<long long>(bottom) - top <= 2)) {
    fill({left, top, right, bottom}, pen_.color);
    return;
  }
  if (pen_.style == PenStyle::Dotted && width == 1) {
    fill({left, top, right, bottom}, brush_.color);
    // One dotted walk round the outline, as four joined lines would draw it.
    const Point corners[] = {
        {left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}, {left, top}};
    int phase = 0;
    for (int k = 0; k < 4; ++k) {
      drawPath(corners[k], corners[k + 1], 1, true, phase);
      phase = phaseAfter(phase, corners[k], corners[k + 1]);
    }
    return;
  }
  // The outline's corners as path pixels; each side is the union of two stamps.
  const Rect topLeft = stamp(left, top, width);
  const Rect bottomRight =
      stamp(static_cast<long long>(right) - 1, static_cast<long long>(bottom) - 1, width);
  const Color c = pen_.color;
  // Too thin for an inside: one side covers the whole outline (a grid mark of the patterns).
  if (bottomRight.right <= topLeft.right || bottomRight.bottom <= topLeft.bottom) {
    fill({topLeft.left, topLeft.top, bottomRight.right, bottomRight.bottom}, c);
    return;
  }
  // The solid outline paints over all but its inside: the brush fills only that.
  fill({topLeft.right, topLeft.bottom, bottomRight.left, bottomRight.top}, brush_.color);
  fill({topLeft.left, topLeft.top, bottomRight.right, topLeft.bottom}, c);
  fill({topLeft.left, bottomRight.top, bottomRight.right, bottomRight.bottom}, c);
  fill({topLeft.left, topLeft.top, topLeft.right, bottomRight.bottom}, c);
  fill({bottomRight.left, topLeft.top, bottomRight.right, bottomRight.bottom}, c);
}

}  // namespace kv::platform
