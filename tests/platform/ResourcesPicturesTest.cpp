// The embedded pictures decode to the sizes the windows and the window system take them
// at, in 16 colours, once each.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "platform/Resources.h"
#include "resources/ProgramResources.h"

namespace kv::platform {
namespace {

size_t colourCount(const Bitmap& b) {
  std::set<std::tuple<int, int, int>> colours;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x) {
      Color c = b.at(x, y);
      colours.emplace(c.r, c.g, c.b);
    }
  return colours.size();
}

TEST(ResourcesPictures, LogoAndIconHaveTheirSizesAndPalette) {
  const Resources& r = resources::program();
  struct Case {
    const char* file;
    const Bitmap& picture;
    int width, height;
  };
  for (const Case& c : {Case{"logo.png", r.picture("BITMAP_1"), 130, 106},
                        Case{"icon.png", r.iconDrawnAt(1), 32, 32},
                        Case{"korvalen-256.png", r.largestIcon(), 256, 256}}) {
    SCOPED_TRACE(c.file);
    if (resources::embeddedFile(c.file).empty()) GTEST_SKIP() << c.file << " not made yet";
    EXPECT_EQ(c.picture.width(), c.width);
    EXPECT_EQ(c.picture.height(), c.height);
    EXPECT_LE(colourCount(c.picture), 16u);
  }
  EXPECT_EQ(&r.picture("bitmap_1"), &r.picture("BITMAP_1"));  // decoded once, any case
  EXPECT_TRUE(r.picture("BITMAP_2").empty());
}

TEST(ResourcesPictures, TheIconIsDrawnAtTheScalesThePictureToolMakesItAt) {
  const Resources& r = resources::program();
  for (int scale = 1; scale <= 8; ++scale) {
    SCOPED_TRACE(scale);
    const Bitmap& drawn = r.iconDrawnAt(scale);
    const bool made = scale == 1 || scale == 2 || scale == 4 || scale == 8;
    EXPECT_EQ(drawn.empty(), !made);
    if (!made) continue;
    EXPECT_EQ(drawn.width(), 32 * scale);
    EXPECT_EQ(drawn.height(), 32 * scale);
    EXPECT_EQ(drawn.at(0, 0), r.iconDrawnAt(1).at(0, 0)) << "the same ground as the 32 x 32 one";
    EXPECT_EQ(&drawn, &r.iconDrawnAt(scale));  // decoded once
  }
  EXPECT_EQ(&r.largestIcon(), &r.iconDrawnAt(8));
}

// A picture that does not decode is drawn as nothing; no picture at all is no icon.
TEST(ResourcesPictures, AnUndecodablePictureIsEmpty) {
  Resources r;
  EXPECT_TRUE(r.largestIcon().empty());
  r.addPicture("broken", "not a PNG file");
  r.addIcon(1, "\x89PNG\r\n");
  EXPECT_TRUE(r.picture("broken").empty());
  EXPECT_TRUE(r.iconDrawnAt(1).empty());
}

}  // namespace
}  // namespace kv::platform
