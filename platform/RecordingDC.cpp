// The recording device context of the tests.
#include "platform/RecordingDC.h"

#include <cstdio>

namespace kv::platform {

namespace {
std::string hex(Color c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
  return buf;
}
}  // namespace

std::string DrawCall::describe() const {
  char buf[160];
  switch (kind) {
    case Kind::Text:
      std::snprintf(buf, sizeof buf, "text (%d,%d) %s on %s \"", x1, y1, hex(textColor).c_str(),
                    hex(bkColor).c_str());
      return buf + text + "\"";
    case Kind::Line:
      std::snprintf(buf, sizeof buf, "line (%d,%d)-(%d,%d) %s w%d %s", x1, y1, x2, y2,
                    pen.style == PenStyle::Dotted ? "dotted" : "solid", pen.width,
                    hex(pen.color).c_str());
      return buf;
    case Kind::Rectangle:
      std::snprintf(buf, sizeof buf, "rect (%d,%d)-(%d,%d) pen w%d %s brush %s", x1, y1, x2, y2,
                    pen.width, hex(pen.color).c_str(), hex(brush.color).c_str());
      return buf;
    case Kind::Blit:
      std::snprintf(buf, sizeof buf, "blit (%d,%d) %dx%d", x1, y1, x2, y2);
      return buf;
  }
  return {};
}

void RecordingDC::textOut(int x, int y, std::string_view text, int count) {
  DrawCall c;
  c.kind = DrawCall::Kind::Text;
  c.x1 = x;
  c.y1 = y;
  size_t n = count < 0 ? 0 : static_cast<size_t>(count);
  c.text = std::string(text.substr(0, std::min(n, text.size())));
  c.textColor = textColor_;
  c.bkColor = bkColor_;
  calls_.push_back(std::move(c));
}

void RecordingDC::lineTo(int x, int y) {
  DrawCall c;
  c.kind = DrawCall::Kind::Line;
  c.x1 = position_.x;
  c.y1 = position_.y;
  c.x2 = x;
  c.y2 = y;
  c.pen = pen_;
  calls_.push_back(c);
  position_ = {x, y};
}

void RecordingDC::rectangle(int left, int top, int right, int bottom) {
  DrawCall c;
  c.kind = DrawCall::Kind::Rectangle;
  c.x1 = left;
  c.y1 = top;
  c.x2 = right;
  c.y2 = bottom;
  c.pen = pen_;
  c.brush = brush_;
  calls_.push_back(c);
}

void RecordingDC::bitBlt(int x, int y, const Bitmap& bitmap) {
  DrawCall c;
  c.kind = DrawCall::Kind::Blit;
  c.x1 = x;
  c.y1 = y;
  c.x2 = bitmap.width();
  c.y2 = bitmap.height();
  calls_.push_back(c);
}

Pen RecordingDC::selectPen(const Pen& pen) {
  Pen previous = pen_;
  pen_ = pen;
  return previous;
}

Brush RecordingDC::selectBrush(const Brush& brush) {
  Brush previous = brush_;
  brush_ = brush;
  return previous;
}

std::string RecordingDC::dump() const {
  std::string out;
  for (const auto& c : calls_) out += c.describe() + "\n";
  return out;
}

std::vector<DrawCall> RecordingDC::ofKind(DrawCall::Kind kind) const {
  std::vector<DrawCall> out;
  for (const auto& c : calls_)
    if (c.kind == kind) out.push_back(c);
  return out;
}

std::vector<DrawCall> RecordingDC::texts(std::string_view text) const {
  std::vector<DrawCall> out;
  for (const auto& c : calls_)
    if (c.kind == DrawCall::Kind::Text && c.text == text) out.push_back(c);
  return out;
}

}  // namespace kv::platform
