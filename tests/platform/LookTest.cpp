// The look's painters on their own: a dialog frame encloses its caption bar, and the
// painters never write outside the bitmap.
#include <gtest/gtest.h>

#include "WindowTestSupport.h"
#include "platform/Look.h"

namespace kv::platform::testing {
namespace {

TEST(Look, DialogFrameEnclosesCaptionAndClient) {
  CellFont font;
  Bitmap b(200, 150, kGrey);
  const Rect client{20, 40, 180, 130};
  drawDialogFrame({b, font, 0, 0}, {client, "Title"});
  const Rect outer = dialogOuter(client);
  EXPECT_EQ(b.at(outer.left, outer.top), kPalette.frame);
  EXPECT_EQ(b.at(outer.right - 1, outer.bottom - 1), kPalette.frame);
  EXPECT_EQ(b.at(outer.right, outer.bottom), kGrey);
  EXPECT_EQ(b.at(client.left, client.top), kPalette.dialog);
  EXPECT_EQ(b.at(client.left, client.top - 1), kPalette.frame) << "line under the caption";
  EXPECT_EQ(b.at(client.right - 2, client.top - 2), kPalette.caption);
  // "Title" is 30 px wide, centred in the bar right of the system-menu box.
  const int barLeft = client.left + kLook.captionHeight + 1;
  const int textLeft = barLeft + (client.right - barLeft - 30) / 2;
  EXPECT_EQ(b.at(textLeft + 2, client.top - 1 - kLook.captionHeight / 2 + 1), kPalette.captionText)
      << "caption text centred in the bar";
}

TEST(Look, PaintersClipToTheBitmap) {
  CellFont font;
  Bitmap b(50, 40, kGrey);
  const Canvas c{b, font, 0, 0};
  // Everything below lies partly or wholly outside the bitmap: nothing may crash (ASan).
  drawButton(c, {{-30, -10, 20, 15}, "Off the edge", true, true});
  drawButton(c, {{40, 30, 400, 300}, "Wide", false, true});
  drawDialogFrame(c, {{-100, -100, 500, 500}, "Huge"});
  const PopupEntryLook entries[] = {{"Item", true, false, true}, {"Gray", false, true, false}};
  drawPopup(c, {30, 20, 90, 56}, entries);
  drawMenuBar({b, font, 0, 30}, 200, {});
  dottedFrameRect(b, {-5, -5, 60, 60}, kPalette.frame);
  // What lies inside is drawn: the huge dialog's client under the rest, the bar over it.
  EXPECT_EQ(b.at(10, 10), kPalette.dialog);
  EXPECT_EQ(b.at(10, 35), kPalette.menu);
  EXPECT_EQ(b.at(49, 0), kPalette.dialog);
}

TEST(Look, TinyButtonsDrawNothing) {
  CellFont font;
  Bitmap b(10, 10, kGrey);
  drawButton({b, font, 0, 0}, {{2, 2, 4, 8}, "x", false, false});
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) EXPECT_EQ(b.at(x, y), kGrey);
}

}  // namespace
}  // namespace kv::platform::testing
