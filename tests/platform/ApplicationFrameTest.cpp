// The composed frame: the top window's client pixels with its push buttons over them,
// so a view can never paint over a button, and the menu bar above when asked.
#include <gtest/gtest.h>

#include "WindowTestSupport.h"
#include "platform/Look.h"

namespace kv::platform::testing {
namespace {

struct RedWindowWithButton : AppFixture {
  TestWindow& main = open("main", nullptr, true);
  RedWindowWithButton() {
    main.painter = [](DeviceContext& dc) {
      ScopedPen pen(dc, Pen{PenStyle::Solid, 1, kRed});
      ScopedBrush brush(dc, Brush{kRed});
      dc.rectangle(0, 0, kClientWidth, kClientHeight);
    };
    main.addButton(7, "Seven", 100, 100, 80, 30);  // (100, 100)-(180, 130)
  }
};

TEST(ApplicationFrame, ButtonsAreComposedOverTheClientPixels) {
  RedWindowWithButton f;
  const Bitmap frame = f.frame();
  ASSERT_EQ(frame.width(), kClientWidth);
  ASSERT_EQ(frame.height(), kClientHeight);
  EXPECT_EQ(frame.at(140, 104), kPalette.face);
  EXPECT_EQ(frame.at(100, 115), kPalette.frame);
  EXPECT_EQ(frame.at(140, 129), kPalette.frame);
  EXPECT_EQ(frame.at(100, 100), kRed) << "rounded corner";
  EXPECT_EQ(frame.at(180, 115), kRed) << "right edge is exclusive";
  EXPECT_EQ(frame.at(50, 50), kRed);
  EXPECT_EQ(f.main.pixels().at(140, 104), kRed) << "the window's own pixels keep the paint";
}

TEST(ApplicationFrame, PressedButtonIsSunkenWhileTheMouseHoldsIt) {
  RedWindowWithButton f;
  const Bitmap raised = f.frame();
  EXPECT_EQ(raised.at(101, 115), kPalette.highlight);
  EXPECT_EQ(raised.at(178, 115), kPalette.shadow);

  f.app.mouseDown(MouseButton::Left, 140, 115 + Application::menuBarHeight());
  const Bitmap sunken = f.frame();
  EXPECT_EQ(sunken.at(101, 115), kPalette.shadow);
  EXPECT_EQ(sunken.at(178, 115), kPalette.face);
}

TEST(ApplicationFrame, FocusedButtonShowsADottedRectangle) {
  RedWindowWithButton f;
  auto blackInRow = [](const Bitmap& b, int y) {
    int n = 0;
    for (int x = 103; x < 177; ++x) n += b.at(x, y) == kPalette.frame;
    return n;
  };
  // Caption cells lie at y 109..121; the focus rectangle's top row is 109.
  EXPECT_EQ(blackInRow(f.frame(), 109), 0);
  f.keys({Key::Tab});
  EXPECT_GT(blackInRow(f.frame(), 109), 0);
}

TEST(ApplicationFrame, MenuBarSitsAboveTheClientArea) {
  RedWindowWithButton f;
  Bitmap frame;
  f.app.paintPending();
  f.app.compose(frame, true);
  ASSERT_EQ(frame.height(), kClientHeight + Application::menuBarHeight());
  const int bar = Application::menuBarHeight();
  EXPECT_EQ(frame.at(300, 0), kPalette.menu);
  EXPECT_EQ(frame.at(300, bar - 1), kPalette.frame);
  EXPECT_EQ(frame.at(300, bar), kRed);
  EXPECT_EQ(frame.at(140, 104 + bar), kPalette.face);

  // The same bitmap composed again without the bar is resized to the client area.
  f.app.compose(frame, false);
  EXPECT_EQ(frame.height(), kClientHeight);
  EXPECT_EQ(frame.at(300, 0), kRed);
}

}  // namespace
}  // namespace kv::platform::testing
