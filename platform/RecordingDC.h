// A device context that draws nothing and records every call, for tests of what a
// window paints: positions, colours and texts.
#pragma once
#include <string>
#include <vector>

#include "platform/DeviceContext.h"

namespace kv::platform {

struct DrawCall {
  enum class Kind { Text, Line, Rectangle, Blit };
  Kind kind = Kind::Text;
  // Text: (x1, y1) top left. Line: (x1, y1) to (x2, y2). Rectangle: (x1, y1, x2, y2).
  // Blit: (x1, y1) top left and (x2, y2) = bitmap width and height.
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::string text;      // the characters written (count already applied)
  Color textColor{};     // text colour at the time of the call
  Color bkColor{};       // background colour at the time of the call
  Pen pen{};             // pen at the time of the call
  Brush brush{};         // brush at the time of the call (rectangles)
  // One readable line, e.g. `line (38,357)-(630,357) solid w3 #007f00`.
  std::string describe() const;
};

class RecordingDC final : public DeviceContext {
 public:
  void setTextColor(Color c) override { textColor_ = c; }
  void setBkColor(Color c) override { bkColor_ = c; }
  void textOut(int x, int y, std::string_view text, int count) override;
  void moveTo(int x, int y) override { position_ = {x, y}; }
  void lineTo(int x, int y) override;
  void rectangle(int left, int top, int right, int bottom) override;
  void bitBlt(int x, int y, const Bitmap& bitmap) override;
  Pen selectPen(const Pen& pen) override;
  Brush selectBrush(const Brush& brush) override;
  Pen currentPen() const override { return pen_; }
  Brush currentBrush() const override { return brush_; }

  const std::vector<DrawCall>& calls() const { return calls_; }
  void clear() { calls_.clear(); }
  // Every call's describe(), one per line.
  std::string dump() const;
  // The calls of one kind, and the text calls whose text equals `text`.
  std::vector<DrawCall> ofKind(DrawCall::Kind kind) const;
  std::vector<DrawCall> texts(std::string_view text) const;
  Color textColor() const { return textColor_; }
  Color bkColor() const { return bkColor_; }

 private:
  Color textColor_{0, 0, 0};
  Color bkColor_{255, 255, 255};
  Pen pen_{};
  Brush brush_{};
  Point position_{};
  std::vector<DrawCall> calls_;
};

}  // namespace kv::platform
