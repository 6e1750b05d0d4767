// Alt alone opens the menu bar on release; Alt with another key, a click, or a window
// switch that takes the focus away does not.
#include "platform/sdl/AltTap.h"

#include <gtest/gtest.h>

#include <functional>

namespace kv::platform {
namespace {

TEST(AltTap, OnlyAReleaseOfAltAloneInAFocusedWindowIsATap) {
  struct Case {
    const char* name;
    std::function<void(AltTap&)> before;  // what happened since the window took the focus
    bool focusedAtRelease;
    bool tap;
  };
  const Case cases[] = {
      {"alt alone", [](AltTap& t) { t.altDown(false); }, true, true},
      {"held, repeating", [](AltTap& t) { t.altDown(false); t.altDown(true); t.altDown(true); },
       true, true},
      {"alt with a key", [](AltTap& t) { t.altDown(false); t.otherInput(); }, true, false},
      {"release without a press", [](AltTap&) {}, true, false},
      // Alt+Tab: the window manager takes Tab; SDL then releases Alt as the focus goes.
      {"alt+tab away", [](AltTap& t) { t.altDown(false); }, false, false},
      {"focus back while held",
       [](AltTap& t) { t.altDown(false); t.focusChanged(false); t.focusChanged(true); }, true,
       false},
  };
  for (const Case& c : cases) {
    AltTap tap;
    tap.focusChanged(true);
    c.before(tap);
    EXPECT_EQ(tap.altUp(c.focusedAtRelease), c.tap) << c.name;
    EXPECT_FALSE(tap.altUp(true)) << c.name << ": a second release is no tap";
  }
}

TEST(AltTap, AWindowNeverToldOfTheFocusTakesItsKeysAsTheyCome) {
  AltTap tap;
  tap.altDown(false);
  EXPECT_TRUE(tap.altUp(false));
}

}  // namespace
}  // namespace kv::platform
