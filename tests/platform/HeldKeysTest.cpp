// Keys down as the desktop window opens are ignored until released: their repeats, the text
// they type, their release, the keys pressed with a modifier held since then, and a close
// request while such a modifier is down; everything else is the user's.
#include "platform/sdl/HeldKeys.h"

#include <gtest/gtest.h>

#include <vector>

namespace kv::platform {
namespace {

// SDL scancodes.
constexpr int kS = 22, kF4 = 61, kReturn = 40, kLeftCtrl = 224, kLeftAlt = 226;

TEST(HeldKeys, AKeyDownAtTheOpeningIsIgnoredUntilItsRelease) {
  HeldKeys keys;
  keys.opened({kReturn}, {});
  for (int repeat = 0; repeat < 3; ++repeat) {
    EXPECT_FALSE(keys.takesDown(kReturn));
    EXPECT_FALSE(keys.takesText()) << "the text of an ignored press";
  }
  EXPECT_TRUE(keys.takesDown(kS)) << "another key is the user's";
  EXPECT_TRUE(keys.takesText());
  EXPECT_TRUE(keys.takesClose());
  EXPECT_FALSE(keys.takesUp(kReturn)) << "nor is the release";
  EXPECT_FALSE(keys.held(kReturn));
  EXPECT_TRUE(keys.takesDown(kReturn)) << "pressed again, it is the user's";
  EXPECT_TRUE(keys.takesUp(kReturn));
}

TEST(HeldKeys, WhileAModifierHeldSinceTheOpeningIsDownTheKeysPressedWithItAreHeldToo) {
  struct Case {
    const char* name;
    std::vector<int> downAtOpening, modifiers;
    int pressed;
  };
  const Case cases[] = {
      {"Alt+F4", {kLeftAlt}, {kLeftAlt}, kF4},
      {"Ctrl+S", {kLeftCtrl}, {kLeftCtrl}, kS},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeldKeys keys;
    keys.opened(c.downAtOpening, c.modifiers);
    EXPECT_FALSE(keys.takesClose()) << "the window manager's close while the modifier is down";
    EXPECT_FALSE(keys.takesDown(c.pressed));
    EXPECT_FALSE(keys.takesText());
    EXPECT_FALSE(keys.takesUp(c.modifiers[0]));
    EXPECT_TRUE(keys.takesClose()) << "once the modifier is up, a close is the user's";
    EXPECT_FALSE(keys.takesDown(c.pressed)) << "still held: repeating";
    EXPECT_FALSE(keys.takesUp(c.pressed));
    EXPECT_TRUE(keys.takesDown(c.pressed));
    EXPECT_TRUE(keys.takesText());
    EXPECT_TRUE(keys.takesDown(c.modifiers[0])) << "the modifier pressed again is the user's";
  }
}

TEST(HeldKeys, NothingDownAtTheOpeningLeavesEveryKeyToTheUser) {
  HeldKeys keys;
  keys.opened({}, {});
  for (int key : {kS, kF4, kReturn, kLeftCtrl, kLeftAlt}) {
    EXPECT_TRUE(keys.takesDown(key));
    EXPECT_TRUE(keys.takesText());
    EXPECT_TRUE(keys.takesUp(key));
  }
  EXPECT_TRUE(keys.takesClose());
}

}  // namespace
}  // namespace kv::platform
