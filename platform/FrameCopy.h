// What the desktop backend needs to present a frame cheaply: the part of the frame that
// changed since the last one shown, and that part copied into a window's 32-bit pixels,
// enlarged by a whole factor in the same pass.
#pragma once
#include <cstdint>

#include "platform/Bitmap.h"
#include "platform/Geometry.h"

namespace kv::platform {

// The smallest rectangle holding every pixel that differs; empty when none does. Frames
// of different sizes differ everywhere (the whole of `after`).
Rect changedArea(const Bitmap& before, const Bitmap& after);

// Where the channels of a 32-bit pixel lie.
struct PixelLayout {
  int redShift = 16;
  int greenShift = 8;
  int blueShift = 0;
};

// Writes `area` of `frame` with every pixel as a factor x factor block into `pixels`, a
// picture whose rows are `pitch` bytes apart and whose (0, 0) is the frame's (0, 0)
// enlarged; the rows and columns past `width` x `height` of it are left out.
void copyEnlarged(const Bitmap& frame, const Rect& area, int factor, PixelLayout layout,
                  void* pixels, int pitch, int width, int height);

}  // namespace kv::platform
