// An RGB picture in memory (the logo, the icon, a window's client pixels).
#pragma once
#include <string_view>
#include <vector>

#include "platform/Geometry.h"

namespace kv::platform {

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Color fill = {0, 0, 0})
      : width_(width), height_(height), pixels_(static_cast<size_t>(width * height), fill) {}

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return pixels_.empty(); }
  Color at(int x, int y) const { return pixels_[static_cast<size_t>(y * width_ + x)]; }
  void set(int x, int y, Color c) { pixels_[static_cast<size_t>(y * width_ + x)] = c; }
  Color* row(int y) { return pixels_.data() + static_cast<size_t>(y * width_); }
  const Color* row(int y) const { return pixels_.data() + static_cast<size_t>(y * width_); }
  void fill(Color c) { std::fill(pixels_.begin(), pixels_.end(), c); }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Color> pixels_;
};

}  // namespace kv::platform
