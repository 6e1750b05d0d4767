// The desktop window's factor: the largest at which the window and its frame fit the
// usable area, a request reduced to that, and never less than 1.
#include <gtest/gtest.h>

#include "platform/WindowScale.h"

namespace kv::platform {
namespace {

TEST(WindowScale, LargestFactorThatFitsAndRequestsReducedToIt) {
  struct Case {
    int requested, width, height;
    int scale;
    bool reduced;
  };
  // The window is 640 x 460 a factor, plus 16 x 40 for the window manager's frame.
  const Case cases[] = {
      {0, 1920, 1050, 2, false},   // 3 x 640 + 16 is wider than the screen
      {0, 1936, 1420, 3, false},   // exactly room for 3
      {0, 1935, 1420, 2, false},   // one pixel short
      {0, 3840, 2130, 4, false},   // 5 x 460 + 40 is taller
      {0, 1024, 768, 1, false},
      {0, 600, 400, 1, false},     // too small even for 1: still 1
      {0, 0, 0, 1, false},         // usable area unknown
      {3, 1920, 1050, 2, true},    // asked for more than fits
      {8, 1024, 768, 1, true},
      {2, 1920, 1050, 2, false},
      {1, 3840, 2130, 1, false},   // a smaller request stands
      {3, 0, 0, 3, false},         // nothing known to reduce it by
  };
  for (const Case& c : cases) {
    const ScaleChoice choice = chooseScale(c.requested, c.width, c.height);
    EXPECT_EQ(choice.scale, c.scale) << c.requested << " on " << c.width << " x " << c.height;
    EXPECT_EQ(choice.reduced, c.reduced) << c.requested << " on " << c.width << " x " << c.height;
  }
}

}  // namespace
}  // namespace kv::platform
