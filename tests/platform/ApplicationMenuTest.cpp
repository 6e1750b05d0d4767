// The menu bar: popups and submenus by mouse and keyboard, grayed items that swallow the
// choice, the right-aligned popup, and the bar's pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "WindowTestSupport.h"
#include "platform/Look.h"

namespace kv::platform::testing {
namespace {

using Log = std::vector<std::string>;

// With 6 px cells: "File" spans x 2..40 of the bar, "Edit" 40..78, "Help" 600..638.
// The File popup lies at client (2, 0)-(62, 53): rows Open 1..18, Gray 18..35, More
// 35..52; the More submenu at (59, 34)-(119, 53).
struct MenuFixture : AppFixture {
  TestWindow& main = open("main", nullptr, true);
  MenuFixture() {
    main.menu()->enable(202, false);
    main.addButton(1, "One", 300, 300, 60, 30);
  }
  void clickBar(int x) {
    app.mouseDown(MouseButton::Left, x, 10);
    app.mouseUp(MouseButton::Left, x, 10);
  }
};

TEST(ApplicationMenu, ChooseMenuDeliversEnabledItemsOnly) {
  MenuFixture f;
  EXPECT_TRUE(f.app.chooseMenu(201));
  EXPECT_TRUE(f.app.chooseMenu(202)) << "a grayed item is there";
  EXPECT_TRUE(f.app.chooseMenu(203));
  EXPECT_FALSE(f.app.chooseMenu(999));
  EXPECT_EQ(f.log, (Log{"main:201", "main:203"}));

  f.main.menu()->enable(202, true);
  f.app.chooseMenu(202);
  EXPECT_EQ(f.log.back(), "main:202");
}

TEST(ApplicationMenu, MouseOpensPopupsAndSubmenusAndChoosesOnRelease) {
  MenuFixture f;
  f.clickBar(10);
  f.click(20, 5);  // Open
  EXPECT_EQ(f.log, (Log{"main:201"}));

  f.log.clear();
  f.clickBar(10);
  f.click(20, 40);  // More: opens the submenu beside it
  EXPECT_TRUE(f.log.empty());
  f.click(80, 40);  // Deep
  EXPECT_EQ(f.log, (Log{"main:203"}));

  f.log.clear();
  f.clickBar(620);
  f.click(600, 5);  // the Help popup, pushed left to stay on screen
  EXPECT_EQ(f.log, (Log{"main:401"}));
}

// The desktop backend composes no frame after a pointer motion that reports no change:
// the report must be true exactly when the frame the user sees changed.
TEST(ApplicationMenu, PointerMotionReportsExactlyWhenTheFrameChanged) {
  MenuFixture f;
  const int bar = Application::menuBarHeight();
  struct Step {
    const char* what;
    std::function<void(MenuFixture&)> before;  // input before the move, if any
    int x, y;                                  // frame coordinates of the move
  };
  const Step steps[] = {
      {"over the still window", nullptr, 200, 200 + bar},
      {"again over the still window", nullptr, 210, 220 + bar},
      {"holding the button, off it", [](MenuFixture& m) { m.app.mouseDown(MouseButton::Left, 310, 310 + Application::menuBarHeight()); }, 200, 200 + bar},
      {"still off it", nullptr, 205, 200 + bar},
      {"back on it", nullptr, 320, 310 + bar},
      {"on it again", nullptr, 330, 312 + bar},
      {"popup open, over Open", [](MenuFixture& m) {
         m.app.mouseUp(MouseButton::Left, 330, 312 + Application::menuBarHeight());
         m.clickBar(10);
       }, 20, 5 + bar},
      {"over Open again", nullptr, 25, 8 + bar},
      {"over More: its submenu opens", nullptr, 20, 40 + bar},
      {"over More again", nullptr, 22, 41 + bar},
      {"over the bar's Edit: its popup", nullptr, 50, 10},
      {"over Edit again", nullptr, 55, 10},
  };
  for (const Step& step : steps) {
    if (step.before) step.before(f);
    const Bitmap before = f.frame(true);
    const bool reported = f.app.mouseMove(step.x, step.y);
    const Bitmap after = f.frame(true);
    const bool changed = !std::equal(before.row(0), before.row(0) + before.width() * before.height(),
                                     after.row(0));
    EXPECT_EQ(reported, changed) << step.what;
  }
}

TEST(ApplicationMenu, GrayedItemSwallowsTheClickAndThePopupStaysOpen) {
  MenuFixture f;
  f.clickBar(10);
  f.click(20, 25);  // Gray
  EXPECT_TRUE(f.log.empty());
  f.click(20, 5);  // the popup is still there: Open
  EXPECT_EQ(f.log, (Log{"main:201"}));
}

TEST(ApplicationMenu, AClickOutsideClosesTheMenuAndGoesNowhere) {
  MenuFixture f;
  f.clickBar(10);
  f.click(330, 310);  // on the window's button
  f.click(500, 200);
  EXPECT_EQ(f.log, (Log{"main:left 500,200"})) << "the first click only closed the popup";
  f.clickBar(10);
  f.clickBar(10);  // a second click on the open item closes it
  f.click(20, 5);
  EXPECT_EQ(f.log.back(), "main:left 20,5");
}

TEST(ApplicationMenu, KeyboardNavigation) {
  struct Case {
    std::vector<Key> keys;
    Log expected;
  };
  using K = Key;
  const Case cases[] = {
      {{K::F10, K::Down, K::Return}, {"main:201"}},
      {{K::Alt, K::Return, K::Return}, {"main:201"}},
      {{K::F10, K::Down, K::Down, K::Return, K::Down, K::Return, K::Return}, {"main:203"}},
      {{K::F10, K::Right, K::Down, K::Return}, {"main:301"}},
      {{K::F10, K::Right, K::Right, K::Down, K::Return}, {"main:401"}},
      {{K::F10, K::Left, K::Down, K::Return}, {"main:401"}},
      {{K::F10, K::Down, K::Right, K::Return}, {"main:301"}},
      {{K::F10, K::Down, K::Up, K::Right, K::Return}, {"main:203"}},
      {{K::F10, K::Down, K::Up, K::Right, K::Left, K::Up, K::Up, K::Return}, {"main:201"}},
      {{K::F10, K::Down, K::Escape, K::Return, K::Return}, {"main:201"}},
      {{K::F10, K::Down, K::Escape, K::Escape, K::Return}, {"main:key 1"}},
      {{K::F10, K::Tab, K::Space, K::F10, K::Return}, {"main:key 1"}},
  };
  for (const Case& c : cases) {
    MenuFixture f;
    for (Key k : c.keys) f.app.keyDown(k);
    EXPECT_EQ(f.log, c.expected) << "case starting " << static_cast<int>(c.keys[1]);
  }
}

TEST(ApplicationMenu, KeysGoToTheMenuNotToTheFocusedButton) {
  MenuFixture f;
  f.click(310, 310);  // button 1 takes the focus
  f.keys({Key::F10, Key::Space, Key::Escape, Key::Space});
  EXPECT_EQ(f.log, (Log{"main:1", "main:1"}));
}

TEST(ApplicationMenu, BarIsWhiteWithTheHighlightedItemAndHelpAtTheRightEnd) {
  MenuFixture f;
  Bitmap frame = f.frame(true);
  ASSERT_EQ(frame.height(), kClientHeight + kLook.menuBarHeight);
  EXPECT_EQ(frame.at(300, 2), kPalette.menu);
  EXPECT_EQ(frame.at(300, kLook.menuBarHeight - 1), kPalette.frame);
  EXPECT_EQ(frame.at(300, kLook.menuBarHeight), kGrey) << "client row 0";

  f.keys({Key::F10, Key::Left});
  frame = f.frame(true);
  EXPECT_EQ(frame.at(601, 2), kPalette.selection);
  EXPECT_EQ(frame.at(599, 2), kPalette.menu);
  EXPECT_EQ(frame.at(10, 2), kPalette.menu);
}

// The bar's pixels, rows 0 .. menuBarHeight - 1 of a frame composed with the bar.
std::vector<Color> barPixels(const Bitmap& frame) {
  std::vector<Color> out;
  for (int y = 0; y < kLook.menuBarHeight; ++y)
    for (int x = 0; x < frame.width(); ++x) out.push_back(frame.at(x, y));
  return out;
}

// The bar follows the window on top and a menu it is given there, before any input.
TEST(ApplicationMenu, BarFollowsTheTopWindowAndItsMenuWithoutInput) {
  AppFixture f;
  TestWindow& main = f.open("main", nullptr, true);
  const std::vector<Color> mainBar = barPixels(f.frame(true));
  TestWindow& plain = f.open("plain", &main);
  const std::vector<Color> emptyBar = barPixels(f.frame(true));
  EXPECT_NE(emptyBar, mainBar);

  plain.close();
  EXPECT_EQ(barPixels(f.frame(true)), mainBar);

  TestWindow& later = f.open("later", &main);
  EXPECT_EQ(barPixels(f.frame(true)), emptyBar);
  later.setMenu("testmenu");
  EXPECT_EQ(barPixels(f.frame(true)), mainBar);
  f.app.mouseDown(MouseButton::Left, 10, 10);  // "File" on the bar
  f.app.mouseUp(MouseButton::Left, 10, 10);
  f.log.clear();
  f.click(20, 5);  // Open, from the menu given while on top, passed on to the parent
  EXPECT_EQ(f.log, (Log{"later:201", "main:201"}));
}

TEST(ApplicationMenu, PopupIsDrawnOverTheClientPixelsWithAShadow) {
  MenuFixture f;
  f.keys({Key::F10, Key::Down});
  const Bitmap frame = f.frame();
  EXPECT_EQ(frame.at(45, 45), kPalette.menu);
  EXPECT_EQ(frame.at(55, 10), kPalette.selection) << "Open is highlighted";
  EXPECT_EQ(frame.at(2, 30), kPalette.frame);
  EXPECT_EQ(frame.at(63, 30), kPalette.shadow);
  EXPECT_EQ(frame.at(30, 54), kPalette.shadow);
  EXPECT_EQ(frame.at(100, 100), kGrey);
  EXPECT_EQ(f.main.pixels().at(45, 45), kGrey) << "never drawn into the window";

  f.keys({Key::Escape, Key::Escape});
  EXPECT_EQ(f.frame().at(45, 45), kGrey);
}

TEST(ApplicationMenu, GrayedItemsAreDrawnInGrey) {
  MenuFixture f;
  f.keys({Key::F10, Key::Down});
  const Bitmap frame = f.frame();
  // The first cell of each item's text: x 17..21, rows 2..10 of the 12 px cell.
  const int textTop = (kLook.popupItemHeight - CellFont::kHeight) / 2 + 2;
  EXPECT_EQ(frame.at(18, 1 + kLook.popupItemHeight * 1 + textTop + 1), kPalette.grayText);
  EXPECT_EQ(frame.at(18, 1 + kLook.popupItemHeight * 2 + textTop + 1), kPalette.text);
}

}  // namespace
}  // namespace kv::platform::testing
