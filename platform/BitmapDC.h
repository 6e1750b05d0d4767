// The device context that draws into a bitmap: the rasterizer of lines, dotted lines,
// rectangles, opaque text and bitmap copies, clipped to a rectangle.
#pragma once
#include "platform/DeviceContext.h"
#include "platform/Font.h"

namespace kv::platform {

class BitmapDC final : public DeviceContext {
 public:
  // Draws into `target`, never outside `clip` (nor outside the bitmap).
  BitmapDC(Bitmap& target, const Rect& clip, Font& font);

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
  Bitmap& target_;
  Rect clip_;
  Font& font_;
  Color textColor_{0, 0, 0};
  Color bkColor_{255, 255, 255};
  Pen pen_{};
  Brush brush_{};
  Point position_{};
  int dotPhase_ = 0;
};

}  // namespace kv::platform
