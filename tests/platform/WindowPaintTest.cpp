// The update region: paint draws only inside what was invalidated, erase clears it to
// the background first, and a DC from getDC draws at once on the whole client area.
#include <gtest/gtest.h>

#include "WindowTestSupport.h"

namespace kv::platform::testing {
namespace {

// Covers the whole client area with red, whatever the clip lets through.
void paintAllRed(DeviceContext& dc) {
  ScopedPen pen(dc, Pen{PenStyle::Solid, 1, kRed});
  ScopedBrush brush(dc, Brush{kRed});
  dc.rectangle(0, 0, kClientWidth, kClientHeight);
}

struct PaintFixture : AppFixture {
  TestWindow& w = open("main", nullptr);
  PaintFixture() {
    app.paintPending();  // the first full paint
    w.painter = paintAllRed;
  }
  void fillBlue() {
    auto dc = w.getDC();
    ScopedPen pen(*dc, Pen{PenStyle::Solid, 1, kBlue});
    ScopedBrush brush(*dc, Brush{kBlue});
    dc->rectangle(0, 0, kClientWidth, kClientHeight);
  }
};

TEST(WindowPaint, NewWindowIsGreyAndGetsAFullPaint) {
  AppFixture f;
  TestWindow& w = f.open("main", nullptr);
  EXPECT_EQ(w.pixels().at(0, 0), kGrey);
  EXPECT_EQ(w.pixels().at(639, 439), kGrey);
  ASSERT_TRUE(w.needsPaint());
  f.app.paintPending();
  EXPECT_EQ(w.paints, 1);
  EXPECT_FALSE(w.needsPaint());
}

TEST(WindowPaint, PaintReachesOnlyTheInvalidRectangle) {
  PaintFixture f;
  f.w.invalidate({100, 50, 200, 80}, false);
  f.app.paintPending();
  const Bitmap& p = f.w.pixels();
  // Half-open: left and top inside, right and bottom outside.
  EXPECT_EQ(p.at(100, 50), kRed);
  EXPECT_EQ(p.at(199, 79), kRed);
  EXPECT_EQ(p.at(200, 60), kGrey);
  EXPECT_EQ(p.at(150, 80), kGrey);
  EXPECT_EQ(p.at(99, 60), kGrey);
  EXPECT_EQ(p.at(150, 49), kGrey);
}

TEST(WindowPaint, EraseClearsTheRegionOnlyWhenAsked) {
  struct Case {
    bool first;
    bool second;
    Color expected;
  };
  // Erase is wanted when any of the pending invalidations asked for it.
  for (const Case c : {Case{false, false, kBlue}, Case{true, false, kGrey}, Case{false, true, kGrey}}) {
    PaintFixture f;
    f.w.painter = nullptr;
    f.fillBlue();
    f.w.invalidate({10, 10, 20, 20}, c.first);
    f.w.invalidate({30, 30, 40, 40}, c.second);
    f.app.paintPending();
    const Bitmap& p = f.w.pixels();
    EXPECT_EQ(p.at(10, 10), c.expected);
    EXPECT_EQ(p.at(25, 25), c.expected) << "the region is the bounding rectangle of both";
    EXPECT_EQ(p.at(39, 39), c.expected);
    EXPECT_EQ(p.at(40, 40), kBlue);
    EXPECT_EQ(p.at(5, 5), kBlue);
  }
}

TEST(WindowPaint, InvalidationOutsideTheClientAreaIsClippedOrIgnored) {
  PaintFixture f;
  f.w.invalidate({-50, -50, -10, -10}, true);
  EXPECT_FALSE(f.w.needsPaint());
  f.w.invalidate({600, 400, 900, 900}, false);
  f.app.paintPending();
  EXPECT_EQ(f.w.pixels().at(639, 439), kRed);
  EXPECT_EQ(f.w.pixels().at(599, 439), kGrey);
}

TEST(WindowPaint, PaintMayInvalidateAgainForTheNextPass) {
  PaintFixture f;
  int passes = 0;
  f.w.painter = [&](DeviceContext&) {
    if (++passes == 1) f.w.invalidate({0, 0, 5, 5}, false);
  };
  f.w.invalidate(false);
  f.app.paintPending();
  EXPECT_TRUE(f.w.needsPaint());
  f.app.paintPending();
  EXPECT_EQ(passes, 2);
  EXPECT_FALSE(f.w.needsPaint());
}

TEST(WindowPaint, GetDCDrawsAtOnceOnTheWholeClientArea) {
  PaintFixture f;
  f.fillBlue();
  EXPECT_FALSE(f.w.needsPaint());
  EXPECT_EQ(f.w.pixels().at(0, 0), kBlue);
  EXPECT_EQ(f.w.pixels().at(639, 439), kBlue);
}

TEST(WindowPaint, OnlyTheTopWindowIsPaintedAndTheExposedOneRepaintsInFull) {
  PaintFixture f;
  TestWindow& child = f.open("child", &f.w);
  f.w.invalidate(false);
  f.app.paintPending();
  EXPECT_EQ(child.paints, 1);
  EXPECT_EQ(f.w.pixels().at(0, 0), kGrey) << "a covered window is not painted";

  f.fillBlue();
  child.close();
  f.app.paintPending();
  EXPECT_EQ(f.w.pixels().at(0, 0), kRed);
  EXPECT_EQ(f.w.pixels().at(639, 439), kRed);
}

}  // namespace
}  // namespace kv::platform::testing
