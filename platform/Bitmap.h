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

static_assert(sizeof(Color) == 3 && alignof(Color) == 1, "pixels lie in rows of bytes");

class Bitmap {
 public:
  Bitmap() = default;
  // `lead` bytes that are no pixels stand before every row: a frame with a lead of 1 lies in
  // memory as a PNG file's rows do (each after its filter byte), so that a shot is deflated
  // where it was composed.
  Bitmap(int width, int height, Color fill = {0, 0, 0}, int lead = 0)
      : width_(width),
        height_(height),
        lead_(lead),
        stride_(sizeof(Color) * static_cast<size_t>(width) + static_cast<size_t>(lead)),
        bytes_(stride_ * static_cast<size_t>(height), fill.r) {
    if (fill.g != fill.r || fill.b != fill.r) this->fill(fill);
  }

  int width() const { return width_; }
  int height() const { return height_; }
  int rowLead() const { return lead_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  Color at(int x, int y) const { return row(y)[x]; }
  void set(int x, int y, Color c) { row(y)[x] = c; }
  Color* row(int y) {
    return reinterpret_cast<Color*>(bytes_.data() + static_cast<size_t>(y) * stride_ + static_cast<size_t>(lead_));
  }
  const Color* row(int y) const { return const_cast<Bitmap*>(this)->row(y); }
  // The pixel under `p`, one row down.
  Color* below(Color* p) const { return reinterpret_cast<Color*>(reinterpret_cast<unsigned char*>(p) + stride_); }
  // Every row after its lead, row after row: stride() bytes each.
  unsigned char* bytes() { return bytes_.data(); }
  size_t stride() const { return stride_; }
  size_t byteCount() const { return bytes_.size(); }

  void fill(Color c) {
    if (lead_ == 0) {
      fillPixels(row(0), width_ * height_, c);
      return;
    }
    fill({0, 0, width_, height_}, c);
  }
  // Fills the part of `area` inside the picture.
  void fill(const Rect& area, Color c) {
    const Rect r = area.intersect({0, 0, width_, height_});
    if (r.empty()) return;
    const int w = r.width();
    // Narrow spans (a pen's few pixels, a grid mark) cost less stored than copied.
    constexpr int kCopyRowsFromWidth = 8;
    if (w < kCopyRowsFromWidth) {
      Color* out = row(r.top) + r.left;
      if (w == 1) {  // a column: the one-pixel lines and marks most charts are made of
        for (int y = r.top; y < r.bottom; ++y, out = below(out)) std::memcpy(out, &c, sizeof c);
        return;
      }
      for (int y = r.top; y < r.bottom; ++y, out = below(out))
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
  int lead_ = 0;
  size_t stride_ = 0;
  std::vector<unsigned char> bytes_;
};

}  // namespace kv::platform
