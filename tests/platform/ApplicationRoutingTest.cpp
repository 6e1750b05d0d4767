// Command routing, the window stack and focus: a command reaches the top window, then
// its parents; buttons deliver their id the same way; a handler may close its own window.
#include <gtest/gtest.h>

#include "WindowTestSupport.h"

namespace kv::platform::testing {
namespace {

using Log = std::vector<std::string>;

struct ThreeWindows : AppFixture {
  TestWindow& main = open("main", nullptr);
  TestWindow& middle = open("middle", &main);
  TestWindow& top = open("top", &middle);
};

TEST(ApplicationRouting, CommandGoesUpFromTheTopWindowUntilHandled) {
  struct Case {
    const char* handler;  // the window that handles the command, or nothing
    Log visited;
  };
  const Case cases[] = {
      {"top", {"top:42"}},
      {"middle", {"top:42", "middle:42"}},
      {"main", {"top:42", "middle:42", "main:42"}},
      {"", {"top:42", "middle:42", "main:42"}},
  };
  for (const Case& c : cases) {
    ThreeWindows f;
    for (TestWindow* w : {&f.main, &f.middle, &f.top})
      w->command = [w, &c](int) { return w->title() == c.handler; };
    f.app.sendCommand(42);
    EXPECT_EQ(f.log, c.visited) << "handled by '" << c.handler << "'";
  }
}

TEST(ApplicationRouting, ButtonClickDeliversItsIdThroughTheSameRoute) {
  ThreeWindows f;
  f.top.addButton(7, "Seven", 100, 100, 80, 30);
  f.middle.command = [](int id) { return id == 7; };
  f.click(110, 110);
  EXPECT_EQ(f.log, (Log{"top:7", "middle:7"}));

  f.log.clear();
  ASSERT_TRUE(f.app.pressButton(7));
  EXPECT_EQ(f.log, (Log{"top:7", "middle:7"}));
  EXPECT_FALSE(f.app.pressButton(8));
}

TEST(ApplicationRouting, ButtonFiresOnReleaseInsideOnly) {
  AppFixture f;
  TestWindow& w = f.open("main", nullptr);
  w.addButton(5, "Five", 10, 10, 50, 20);
  const int bar = Application::menuBarHeight();

  f.app.mouseDown(MouseButton::Left, 20, 15 + bar);
  EXPECT_TRUE(w.button(5)->pressed);
  EXPECT_TRUE(f.log.empty()) << "nothing fires on the press";
  f.app.mouseMove(200, 200 + bar);
  EXPECT_FALSE(w.button(5)->pressed) << "drawn raised while the mouse is off it";
  f.app.mouseMove(20, 15 + bar);
  EXPECT_TRUE(w.button(5)->pressed);
  f.app.mouseUp(MouseButton::Left, 200, 200 + bar);
  EXPECT_FALSE(w.button(5)->pressed);
  EXPECT_TRUE(f.log.empty()) << "released outside: no click, and the window got no click either";

  // The right button does nothing on a push button.
  f.app.mouseDown(MouseButton::Right, 20, 15 + bar);
  f.app.mouseUp(MouseButton::Right, 20, 15 + bar);
  EXPECT_TRUE(f.log.empty());
}

// The keyboard takes the menu while the mouse holds a button: the hold ends there, so the
// button is not left sunken and a later press elsewhere cannot fire it on release.
TEST(ApplicationRouting, AHoldEndsWhenTheKeyboardTakesTheMenu) {
  AppFixture f;
  TestWindow& w = f.open("main", nullptr, true);
  w.addButton(5, "Five", 100, 100, 50, 20);
  const int bar = Application::menuBarHeight();
  for (Key opener : {Key::F10, Key::Alt}) {
    f.app.mouseDown(MouseButton::Left, 110, 110 + bar);
    f.keys({opener, Key::Down});
    f.app.mouseUp(MouseButton::Left, 110, 110 + bar);  // over the button, popup open
    EXPECT_FALSE(w.button(5)->pressed);
    f.keys({Key::Escape, Key::Escape});
    // A press on the bare client area, released over the button.
    f.app.mouseDown(MouseButton::Left, 300, 300 + bar);
    f.app.mouseUp(MouseButton::Left, 110, 110 + bar);
    EXPECT_FALSE(w.button(5)->pressed);
  }
  EXPECT_EQ(f.log, (Log{"main:left 300,300", "main:left 300,300"}));
}

TEST(ApplicationRouting, ClicksOutsideButtonsReachTheTopWindowInClientCoordinates) {
  ThreeWindows f;
  f.top.addButton(7, "Seven", 100, 100, 80, 30);
  f.app.mouseDown(MouseButton::Left, 300, 250 + Application::menuBarHeight());
  f.app.mouseDown(MouseButton::Right, 0, Application::menuBarHeight());
  EXPECT_EQ(f.log, (Log{"top:left 300,250", "top:right 0,0"}));
}

TEST(ApplicationRouting, SendCommandIsSynchronousFromInsideAHandler) {
  ThreeWindows f;
  f.top.command = [&](int id) {
    if (id != 1) return id == 2;
    f.app.sendCommand(2);
    f.log.push_back("after send");
    return true;
  };
  f.app.sendCommand(1);
  EXPECT_EQ(f.log, (Log{"top:1", "top:2", "after send"}));
}

TEST(ApplicationRouting, AHandlerClosesItsOwnWindowAndCarriesOnSafely) {
  ThreeWindows f;
  int destroyed = 0;
  f.top.destroyed = &destroyed;
  f.top.addButton(13, "Exit", 10, 10, 50, 20);
  TestWindow* self = &f.top;
  self->command = [&, self](int) {
    self->close();
    // The window is off the stack already but still alive until the event ends.
    EXPECT_EQ(f.app.topWindow(), &f.middle);
    EXPECT_EQ(destroyed, 0);
    self->paints += 100;  // touches the closed window: must not be freed yet (ASan)
    return false;         // the command still goes on to the parents
  };
  f.click(20, 15);
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(f.log, (Log{"top:13", "middle:13", "main:13"}));
  EXPECT_EQ(f.app.windowCount(), 2u);
  EXPECT_TRUE(f.middle.needsPaint()) << "the exposed window repaints";
}

TEST(ApplicationRouting, ClosingAWindowTakesTheWindowsAboveItToo) {
  ThreeWindows f;
  int destroyed = 0;
  f.middle.destroyed = &destroyed;
  f.top.destroyed = &destroyed;
  f.app.paintPending();
  f.app.closeWindow(f.middle);
  EXPECT_EQ(destroyed, 2) << "outside any event the windows go at once";
  EXPECT_EQ(f.app.topWindow(), &f.main);
  EXPECT_FALSE(f.app.quitting());
  f.app.paintPending();
  EXPECT_EQ(f.main.paints, 1);
}

TEST(ApplicationRouting, ClosingTheMainWindowQuits) {
  ThreeWindows f;
  f.top.command = [&](int) {
    f.main.close();
    return true;
  };
  f.app.sendCommand(1);
  EXPECT_TRUE(f.app.quitting());
  EXPECT_EQ(f.app.windowCount(), 0u);
  EXPECT_EQ(f.app.title(), "");
  Bitmap out;
  f.app.compose(out, true);  // nothing on the stack: still a frame
  EXPECT_EQ(out.at(5, 100), kGrey);
}

TEST(ApplicationRouting, CloseRequestGoesToTheTopWindow) {
  ThreeWindows f;
  f.app.closeRequest();  // the default answer closes the window
  EXPECT_EQ(f.app.topWindow(), &f.middle);
  EXPECT_EQ(f.app.title(), "middle");
}

TEST(ApplicationRouting, KeyboardFocusIsTheWindowOrTheButtonLastClicked) {
  AppFixture f;
  TestWindow& w = f.open("main", nullptr);
  w.addButton(1, "One", 10, 10, 50, 20);
  w.addButton(2, "Two", 10, 40, 50, 20);
  w.addButton(3, "Three", 10, 70, 50, 20);

  f.keys({Key::Return});
  EXPECT_EQ(f.log, (Log{"main:key 1"})) << "no button has the focus: the window gets the key";

  f.log.clear();
  f.click(20, 45);  // button 2 takes the focus
  f.keys({Key::Return, Key::Space, Key::Tab, Key::Return, Key::Tab, Key::Tab, Key::Space});
  EXPECT_EQ(f.log, (Log{"main:2", "main:2", "main:2", "main:3", "main:2"}));

  f.log.clear();
  f.keys({Key::Escape});
  EXPECT_EQ(f.log, (Log{"main:key 0"}));
}

TEST(ApplicationRouting, AWindowTakingTypedTextTakesTheFocusFromItsButtons) {
  AppFixture f;
  TestWindow& w = f.open("main", nullptr);
  w.addButton(1, "One", 10, 10, 50, 20);
  f.click(20, 15);
  f.log.clear();
  f.app.textInput("12");
  f.keys({Key::Space, Key::Return});
  EXPECT_EQ(f.log, (Log{"main:text 12", "main:key 2", "main:key 1"}));
}

TEST(ApplicationRouting, ANewTopWindowTakesTheFocus) {
  AppFixture f;
  TestWindow& main = f.open("main", nullptr);
  main.addButton(1, "One", 10, 10, 50, 20);
  f.click(20, 15);
  TestWindow& child = f.open("child", &main);
  child.addButton(9, "Nine", 300, 300, 50, 20);
  f.log.clear();
  f.keys({Key::Return});
  EXPECT_EQ(f.log, (Log{"child:key 1"}));
  f.click(20, 15);  // where the main window's button lies: the child has none there
  EXPECT_EQ(f.log, (Log{"child:key 1", "child:left 20,15"}));
}

}  // namespace
}  // namespace kv::platform::testing
