// The presenter's two pieces: the smallest area holding every changed pixel, and the
// copy of an area into 32-bit window pixels enlarged by a whole factor.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/FrameCopy.h"

namespace kv::platform {
namespace {

constexpr Color kGrey{192, 192, 192};
constexpr Color kRed{255, 0, 0};

TEST(FrameCopy, ChangedAreaIsTheBoundingBoxOfTheDifferences) {
  const Bitmap before(40, 30, kGrey);
  EXPECT_TRUE(changedArea(before, before).empty());

  Bitmap after = before;
  after.set(7, 5, kRed);
  EXPECT_EQ(changedArea(before, after), (Rect{7, 5, 8, 6}));

  // Two pixels far apart with unchanged rows between them: the rows between add nothing
  // to the columns.
  after.set(30, 20, kRed);
  EXPECT_EQ(changedArea(before, after), (Rect{7, 5, 31, 21}));
  after.set(39, 29, kRed);
  after.set(0, 0, kRed);
  EXPECT_EQ(changedArea(before, after), (Rect{0, 0, 40, 30}));

  EXPECT_EQ(changedArea(Bitmap(20, 30, kGrey), before), (Rect{0, 0, 40, 30}))
      << "a frame of another size changed everywhere";
  EXPECT_EQ(changedArea(Bitmap(), before), (Rect{0, 0, 40, 30}));
}

TEST(FrameCopy, CopyEnlargesEachPixelIntoABlockInTheGivenLayout) {
  Bitmap frame(4, 3, kGrey);
  frame.set(1, 1, kRed);
  frame.set(2, 1, Color{1, 2, 3});
  constexpr int kFactor = 3;
  constexpr int kWidth = 4 * kFactor;
  constexpr int kHeight = 3 * kFactor;
  constexpr int kPitch = (kWidth + 2) * 4;  // rows padded, as window surfaces may be
  constexpr std::uint32_t kUntouched = 0xdeadbeef;
  std::vector<std::uint32_t> pixels(kPitch / 4 * kHeight, kUntouched);
  const PixelLayout bgr{0, 8, 16};
  copyEnlarged(frame, {1, 1, 3, 2}, kFactor, bgr, pixels.data(), kPitch, kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth + 2; ++x) {
      std::uint32_t expected = kUntouched;
      if (y >= 3 && y < 6 && x >= 3 && x < 6) expected = 0x0000ff;
      if (y >= 3 && y < 6 && x >= 6 && x < 9) expected = 0x030201;
      EXPECT_EQ(pixels[y * (kPitch / 4) + x], expected) << x << "," << y;
    }

  // An output smaller than the enlarged frame takes only what fits.
  std::vector<std::uint32_t> small(5 * 4, kUntouched);
  copyEnlarged(frame, {0, 0, 4, 3}, kFactor, PixelLayout{}, small.data(), 5 * 4, 5, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) {
      const Color c = frame.at(x / kFactor, y / kFactor);
      EXPECT_EQ(small[y * 5 + x], (std::uint32_t{c.r} << 16) | (c.g << 8) | c.b) << x << "," << y;
    }
}

}  // namespace
}  // namespace kv::platform
