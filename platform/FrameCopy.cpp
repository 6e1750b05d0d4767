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

namespace {

// The processors that have AVX2 convert rows with it (the loop below vectorises there;
// plain x86-64 has no byte shuffle to do it with); the others run the same code as is.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define KV_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define KV_VECTOR_CLONES
#endif

// One row at factor 1, the case of every present, in the usual layout (red, green, blue
// from the high byte down) with constant shifts, which the compiler turns into vector code.
KV_VECTOR_CLONES void convertUsualRow(const std::uint8_t* bytes, std::uint32_t* out, int count) {
  for (int i = 0; i < count; ++i)
    out[i] = (std::uint32_t{bytes[3 * i]} << 16) | (std::uint32_t{bytes[3 * i + 1]} << 8) |
             std::uint32_t{bytes[3 * i + 2]};
}

void convertRow(const Color* in, std::uint32_t* out, int count, PixelLayout layout) {
  if (layout.redShift == 16 && layout.greenShift == 8 && layout.blueShift == 0) {
    convertUsualRow(reinterpret_cast<const std::uint8_t*>(in), out, count);
    return;
  }
  for (int i = 0; i < count; ++i)
    out[i] = (std::uint32_t{in[i].r} << layout.redShift) |
             (std::uint32_t{in[i].g} << layout.greenShift) |
             (std::uint32_t{in[i].b} << layout.blueShift);
}

}  // namespace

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
    if (factor == 1) {
      convertRow(in + outLeft, out + outLeft, outRight - outLeft, layout);
      continue;
    }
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
