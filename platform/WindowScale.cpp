// The largest whole factor at which the desktop window fits the display.
#include "platform/WindowScale.h"

#include <algorithm>

#include "platform/Geometry.h"
#include "platform/Look.h"

namespace kv::platform {

ScaleChoice chooseScale(int requested, int usableWidth, int usableHeight) {
  // With an unknown area the requested factor counts as fitting, so it is never reported as
  // reduced.
  int fits = requested > 0 ? requested : 1;
  if (usableWidth > 0 && usableHeight > 0) {
    const int frameHeight = kLook.menuBarHeight + kClientHeight;
    auto fitsAt = [&](int n) {
      return n * kClientWidth + kFrameAllowanceWidth <= usableWidth &&
             n * frameHeight + kFrameAllowanceHeight <= usableHeight;
    };
    // Factor 1 is taken untested, even on a smaller display. At a usable width of 1920, 2 * 640 +
    // 16 = 1296 fits but 1936 does not, so the width allows 2.
    fits = 1;
    while (fitsAt(fits + 1)) ++fits;
  }
  if (requested <= 0) return {fits, false};
  return requested > fits ? ScaleChoice{fits, true} : ScaleChoice{requested, false};
}

}  // namespace kv::platform
