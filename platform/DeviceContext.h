// A GDI-like drawing surface: text colour and background, pens and brushes selected
// into it, lines from a current position, rectangles, text and bitmap copies.
#pragma once
#include <string_view>

#include "platform/Bitmap.h"
#include "platform/Geometry.h"

namespace kv::platform {

enum class PenStyle { Solid, Dotted };

struct Pen {
  PenStyle style = PenStyle::Solid;
  int width = 1;
  Color color{0, 0, 0};
  friend bool operator==(const Pen&, const Pen&) = default;
};

struct Brush {
  Color color{255, 255, 255};
  friend bool operator==(const Brush&, const Brush&) = default;
};

class DeviceContext {
 public:
  virtual ~DeviceContext() = default;

  virtual void setTextColor(Color c) = 0;
  virtual void setBkColor(Color c) = 0;
  // Writes the first `count` characters of `text` (fewer if it is shorter) with their
  // top left corner at (x, y), opaque on the background colour.
  virtual void textOut(int x, int y, std::string_view text, int count) = 0;

  virtual void moveTo(int x, int y) = 0;
  // Draws from the current position to (x, y) with the current pen; the end point
  // itself is not painted. The current position becomes (x, y).
  virtual void lineTo(int x, int y) = 0;
  // Outline with the current pen along left..right-1, top..bottom-1; the inside
  // filled with the current brush.
  virtual void rectangle(int left, int top, int right, int bottom) = 0;
  virtual void bitBlt(int x, int y, const Bitmap& bitmap) = 0;

  // Select a pen or brush, returning the one selected before.
  virtual Pen selectPen(const Pen& pen) = 0;
  virtual Brush selectBrush(const Brush& brush) = 0;
  virtual Pen currentPen() const = 0;
  virtual Brush currentBrush() const = 0;
};

// Selects a pen for one scope and restores the previous one when the scope ends.
class ScopedPen {
 public:
  ScopedPen(DeviceContext& dc, const Pen& pen) : dc_(dc), previous_(dc.selectPen(pen)) {}
  ~ScopedPen() { dc_.selectPen(previous_); }
  ScopedPen(const ScopedPen&) = delete;
  ScopedPen& operator=(const ScopedPen&) = delete;

 private:
  DeviceContext& dc_;
  Pen previous_;
};

class ScopedBrush {
 public:
  ScopedBrush(DeviceContext& dc, const Brush& brush)
      : dc_(dc), previous_(dc.selectBrush(brush)) {}
  ~ScopedBrush() { dc_.selectBrush(previous_); }
  ScopedBrush(const ScopedBrush&) = delete;
  ScopedBrush& operator=(const ScopedBrush&) = delete;

 private:
  DeviceContext& dc_;
  Brush previous_;
};

}  // namespace kv::platform
