// Frame differences and the one-pass convert-and-enlarge into window pixels.
#include "platform/FrameCopy.h"

#include <algorithm>
#include <cstring>

namespace kv::platform {

Rect changedArea(const Bitmap& before, const Bitmap& after) {
  const Rect whole{0, 0, after.width(), after.height()};
  if (before.width() != after.width() || before.height() != after.height()) return whole;
  const size_t rowBytes = sizeof(Color) * static_cast<size_t>(after.width());
  int top = 0;
  while (top < after.height() && std::memcmp(before.row(top), after.row(top), rowBytes) == 0) ++top;
  if (top == after.height()) return {};
  int bottom = after.height();
  while (std::memcmp(before.row(bottom - 1), after.row(bottom - 1), rowBytes) == 0) --bottom;
  int left = after.width();
  int right = 0;
  for (int y = top; y < bottom; ++y) {
    const Color* a = before.row(y);
    const Color* b = after.row(y);
    if (std::memcmp(a, b, rowBytes) == 0) continue;
    int l = 0;
    while (l < left && a[l] == b[l]) ++l;
    int r = after.width();
    while (r > std::max(right, l) && a[r - 1] == b[r - 1]) --r;
    left = std::min(left, l);
    right = std::max(right, r);
  }
  return {left, top, right, bottom};
}

void copyEnlarged(const Bitmap& frame, const Rect& area, int factor, PixelLayout layout,
                  void* pixels, int pitch, int width, int height) {
  const Rect r = area.intersect({0, 0, frame.width(), frame.height()});
  if (r.empty() || factor < 1) return;
  const int outLeft = r.left * factor;
  const int outRight = std::min(r.right * factor, width);
  if (outLeft >= outRight) return;
  auto* base = static_cast<std::uint8_t*>(pixels);
  for (int y = r.top; y < r.bottom; ++y) {
    const int outTop = y * factor;
    if (outTop >= height) break;
    auto* out = reinterpret_cast<std::uint32_t*>(base + static_cast<long>(outTop) * pitch);
    const Color* in = frame.row(y);
    int x = outLeft;
    for (int sx = r.left; x < outRight; ++sx) {
      const Color c = in[sx];
      const std::uint32_t v = (std::uint32_t{c.r} << layout.redShift) |
                              (std::uint32_t{c.g} << layout.greenShift) |
                              (std::uint32_t{c.b} << layout.blueShift);
      for (int k = 0; k < factor && x < outRight; ++k) out[x++] = v;
    }
    // The other rows of the block are copies of the first.
    const size_t bytes = sizeof(std::uint32_t) * static_cast<size_t>(outRight - outLeft);
    for (int k = 1; k < factor && outTop + k < height; ++k)
      std::memcpy(base + static_cast<long>(outTop + k) * pitch + sizeof(std::uint32_t) * outLeft,
                  out + outLeft, bytes);
  }
}

}  // namespace kv::platform
