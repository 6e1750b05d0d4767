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

}  // namespace
}  // namespace kv::platform
