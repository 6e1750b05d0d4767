// The whole factor the desktop window is enlarged by: as large as the display's usable
// area allows for the window with its menu bar and the window manager's frame.
#pragma once

namespace kv::platform {

struct ScaleChoice {
  int scale = 1;
  bool reduced = false;  // a requested factor was larger than what fits
};

// requested 0: the largest factor that fits; otherwise the requested one, reduced to what
// fits. An unknown usable area (0 x 0) fits anything. Never less than 1.
ScaleChoice chooseScale(int requested, int usableWidth, int usableHeight);

// What the window manager's frame (borders and caption bar) usually adds around a window.
inline constexpr int kFrameAllowanceWidth = 16;
inline constexpr int kFrameAllowanceHeight = 40;

}  // namespace kv::platform
