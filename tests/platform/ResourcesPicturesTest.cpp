// The embedded pictures decode to the sizes the windows and the window system take them
// at, in 16 colours.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "platform/Resources.h"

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
  struct Case {
    const char* file;
    const Bitmap& (*picture)();
    int width, height;
  };
  for (const Case& c : {Case{"logo.png", &logoBitmap, 130, 106}, Case{"icon.png", &iconBitmap, 32, 32},
                        Case{"korvalen-256.png", &largeIconBitmap, 256, 256}}) {
    SCOPED_TRACE(c.file);
    if (embeddedResource(c.file).empty()) GTEST_SKIP() << c.file << " not made yet";
    const Bitmap& b = c.picture();
    EXPECT_EQ(b.width(), c.width);
    EXPECT_EQ(b.height(), c.height);
    EXPECT_LE(colourCount(b), 16u);
    EXPECT_EQ(&b, &c.picture());  // decoded once
  }
}

TEST(ResourcesPictures, TheIconIsDrawnAtTheScalesThePictureToolMakesItAt) {
  for (int scale = 1; scale <= 8; ++scale) {
    SCOPED_TRACE(scale);
    const Bitmap& drawn = iconBitmapDrawnAt(scale);
    const bool made = scale == 1 || scale == 2 || scale == 4 || scale == 8;
    EXPECT_EQ(drawn.empty(), !made);
    if (!made) continue;
    EXPECT_EQ(drawn.width(), 32 * scale);
    EXPECT_EQ(drawn.height(), 32 * scale);
    EXPECT_EQ(drawn.at(0, 0), iconBitmap().at(0, 0)) << "the same ground as the 32 x 32 one";
    EXPECT_EQ(&drawn, &iconBitmapDrawnAt(scale));  // decoded once
  }
}

}  // namespace
}  // namespace kv::platform
