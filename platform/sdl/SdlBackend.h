// The desktop backend: one real SDL window that shows the application's composed frame,
// enlarged by a whole factor, and turns SDL's mouse, keyboard and window events into
// Application input.
#pragma once
#include "platform/Application.h"

namespace kv::platform {

class SdlBackend final : public Backend {
 public:
  // scale 0: chosen from the display's DPI and size.
  explicit SdlBackend(int scale = 0) : requestedScale_(scale) {}
  // Returns 0 when the application quit, 1 when SDL could not open a window.
  int run(Application& app) override;

 private:
  int requestedScale_;
};

// The whole factor for a display of `dpi` dots per inch (0 when unknown) whose usable
// area is usableWidth x usableHeight, never so large that the frame would not fit.
int chooseScale(float dpi, int usableWidth, int usableHeight, int frameWidth, int frameHeight);

}  // namespace kv::platform
