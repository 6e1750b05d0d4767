// An RGB picture in memory (the logo, the icon, a window's client pixels), and the one
// routine that fills its pixels fast.
#pragma once
#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"

namespace kv::platform {

// Writes `count` pixels of `c` from `out` on. Three-byte pixels stored one at a time are
// slow, so a short run is stored directly and then doubled by copying it onto the rest.
inline void fillPixels(Color* out, int count, Color c) {
  constexpr int kDirect = 16;
  const int direct = std::min(count, kDirect);
  std::fill_n(out, direct, c);
  for (int done = direct; done < count;) {
    const int n = std::min(done, count - done);
    std::memcpy(out + done, out, sizeof(Color) * static_cast<size_t>(n));
    done += n;
  }
}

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

  void fill(Color c) { fillPixels(pixels_.data(), width_ * height_, c); }
  // Fills the part of `area` inside the picture.
  void fill(const Rect& area, Color c) {
    const Rect r = area.intersect({0, 0, width_, height_});
    if (r.empty()) return;
    const int w = r.width();
    // Narrow spans (a pen's few pixels, a grid mark) cost less stored than copied.
    constexpr int kCopyRowsFromWidth = 8;
    if (w < kCopyRowsFromWidth) {
      Color* out = row(r.top) + r.left;
      const Color* const end = out + static_cast<size_t>(r.height()) * width_;
      if (w == 1) {  // a column: the one-pixel lines and marks most charts are made of
        for (; out != end; out += width_) std::memcpy(out, &c, sizeof c);
        return;
      }
      for (; out != end; out += width_)
        for (int i = 0; i < w; ++i) std::memcpy(out + i, &c, sizeof c);
      return;
    }
    Color* first = row(r.top) + r.left;
    fillPixels(first, w, c);
    const size_t rowBytes = sizeof(Color) * static_cast<size_t>(w);
    for (int y = r.top + 1; y < r.bottom; ++y) std::memcpy(row(y) + r.left, first, rowBytes);
  }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Color> pixels_;
};

}  // namespace kv::platform
