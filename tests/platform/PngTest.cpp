// PNG reading and writing: a round trip through a file, every stored colour type read
// as RGB, damaged data refused, and the program's own pictures.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/Png.h"

namespace kv::platform {
namespace {

// Checks the PNG encoder and decoder against each other, against libpng's own writer, and against
// damaged input and pictures on disk. Test data is either a computed Bitmap or bytes from libpng's
// simplified API, so the decoder also meets formats the program's writer is not asked for here.
// Decoded pictures are flattened to lists of colours for comparison. A file that cannot be opened
// reads as an empty string, which decodePng refuses, so a missing picture shows up as a failed
// decode.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A PNG of 3 x 2 pixels in the given libpng format, made with libpng's simple API.
std::string encodeWithLibpng(png_uint_32 format, const std::vector<png_uint_16>& samples) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = 3;
  image.height = 2;
  image.format = format;
  // Linear formats take 16-bit samples and the others one byte each, so the buffer handed to
  // libpng must match the flag. The narrow copy is built either way but only read for the byte
  // formats.
  const bool wide = (format & PNG_FORMAT_FLAG_LINEAR) != 0;
  std::vector<unsigned char> narrow(samples.begin(), samples.end());
  const void* buffer = wide ? static_cast<const void*>(samples.data()) : narrow.data();
  png_alloc_size_t size = 0;
  // The first pass writes nothing and only reports the size needed; the second fills the buffer
  // and sets size to the bytes really written, hence the resize after it.
  EXPECT_TRUE(png_image_write_get_memory_size(image, size, 0, buffer, 0, nullptr));
  std::string bytes(size, '\0');
  EXPECT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, buffer, 0, nullptr));
  bytes.resize(size);
  return bytes;
}

// Row by row, left to right. The list does not carry the shape, so 37 x 11 and 11 x 37 pictures
// could compare equal; callers check width and height separately where that matters.
std::vector<Color> pixels(const Bitmap& b) {
  std::vector<Color> out;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x) out.push_back(b.at(x, y));
  return out;
}

TEST(Png, WrittenPictureReadsBackUnchanged) {
  // Rows 4..7 repeat row 3 (a row written as its difference to the one above) and the
  // row after them differs again.
  Bitmap picture(37, 11);
  for (int y = 0; y < 11; ++y)
    for (int x = 0; x < 37; ++x) {
      const int row = y >= 3 && y <= 7 ? 3 : y;
      // Red and green stay within a byte (36 * 7 = 252, 10 * 23 = 230), while blue may wrap: x 36
      // in row 10 gives 360 ^ 0x5a = 306, stored as 50.
      picture.set(x, y,
                  {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(row * 23),
                   static_cast<std::uint8_t>((x * row) ^ 0x5a)});
    }
  const auto path = std::filesystem::temp_directory_path() / "korvalen-png-roundtrip.png";
  std::string error;
  ASSERT_TRUE(writePng(path.string(), picture, &error)) << error;
  const std::string bytes = readFile(path.string());
  const auto decoded = decodePng(bytes);
  // Removed before the assertion below, which would leave the test early and the file behind.
  std::filesystem::remove(path);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width(), 37);
  EXPECT_EQ(decoded->height(), 11);
  EXPECT_EQ(pixels(*decoded), pixels(picture));
  EXPECT_EQ(encodePng(picture), bytes) << "encoded in memory: the same file";
  EXPECT_FALSE(encodePng(Bitmap()));

  // The same picture in a frame laid out as PNG rows, deflated where it lies: the same file.
  Bitmap rows(37, 11, {}, 1);
  for (int y = 0; y < 11; ++y)
    for (int x = 0; x < 37; ++x) rows.set(x, y, picture.at(x, y));
  EXPECT_EQ(encodePngRows(rows), bytes);
  Bitmap plain = picture;
  EXPECT_FALSE(encodePngRows(plain)) << "rows without their filter byte";
}

TEST(Png, EveryColourTypeIsReadAsRgb) {
  struct Case {
    const char* name;
    png_uint_32 format;
    std::vector<png_uint_16> samples;
    std::vector<Color> expected;
  };
  const std::vector<Color> greys = {{0, 0, 0},       {50, 50, 50},    {100, 100, 100},
                                    {150, 150, 150}, {200, 200, 200}, {255, 255, 255}};
  const std::vector<Color> colours = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255},
                                      {9, 8, 7},   {1, 2, 3},   {200, 100, 50}};
  // Alpha is 255 throughout, so dropping it or blending by it gives the same colours. The 16-bit
  // samples are only 0 or 65535, because those ends map to 0 and 255 whatever gamma is applied.
  const Case cases[] = {
      {"grey", PNG_FORMAT_GRAY, {0, 50, 100, 150, 200, 255}, greys},
      {"grey and alpha",
       PNG_FORMAT_GA,
       {0, 255, 50, 255, 100, 255, 150, 255, 200, 255, 255, 255},
       greys},
      {"rgb",
       PNG_FORMAT_RGB,
       {255, 0, 0, 0, 255, 0, 0, 0, 255, 9, 8, 7, 1, 2, 3, 200, 100, 50},
       colours},
      {"rgb and alpha",
       PNG_FORMAT_RGBA,
       {255, 0, 0, 255, 0, 255, 0, 255, 0,   0,   255, 255,
        9,   8, 7, 255, 1, 2,   3, 255, 200, 100, 50,  255},
       colours},
      {"16 bits",
       PNG_FORMAT_LINEAR_RGB,
       {65535, 0, 0, 0, 65535, 0, 0, 0, 65535, 0, 0, 0, 65535, 65535, 65535, 0, 0, 0},
       {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 0, 0}, {255, 255, 255}, {0, 0, 0}}},
  };
  for (const auto& c : cases) {
    const auto decoded = decodePng(encodeWithLibpng(c.format, c.samples));
    ASSERT_TRUE(decoded) << c.name;
    EXPECT_EQ(pixels(*decoded), c.expected) << c.name;
  }
}

TEST(Png, DamagedDataIsRefused) {
  const std::string good = encodeWithLibpng(PNG_FORMAT_RGB, std::vector<png_uint_16>(18, 77));
  ASSERT_TRUE(decodePng(good));
  std::string flipped = good;  // a byte of the compressed pixels changed
  // Skips the four letters of the chunk type and the two-byte zlib header, landing on the first
  // byte of deflated data.
  const size_t pixelData = good.find("IDAT") + 6;
  ASSERT_LT(pixelData, good.size());
  flipped[pixelData] = static_cast<char>(flipped[pixelData] ^ 0xff);
  std::string huge = good;  // width field of the header set to 2^30
  // The width is big-endian and starts after the 8-byte signature and the chunk's 4-byte length
  // and 4-byte type. Setting its top byte turns 3 into 2^30 + 3.
  huge[16] = 0x40;
  // The cuts leave the signature alone, half the file, and everything but the 12-byte IEND chunk,
  // so a picture whose pixels are complete is still refused without its end mark.
  const std::string cases[] = {
      "",
      "not a picture",
      good.substr(0, 8),
      good.substr(0, good.size() / 2),
      good.substr(0, good.size() - 12),
      flipped,
      huge,
  };
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_FALSE(decodePng(cases[i])) << "case " << i;
}

TEST(Png, UnwritablePathIsReportedAndLeavesNoFile) {
  const std::string path = "/nonexistent-korvalen-dir/shot.png";
  std::string error;
  EXPECT_FALSE(writePng(path, Bitmap(4, 4), &error));
  EXPECT_NE(error.find(path), std::string::npos) << error;
  // An empty bitmap must fail before the file is created, even though the directory can be written
  // to.
  EXPECT_FALSE(writePng("/tmp/korvalen-empty.png", Bitmap(), &error));
  EXPECT_FALSE(std::filesystem::exists("/tmp/korvalen-empty.png"));
}

TEST(Png, ProgramPicturesHaveTheirSizesAndVgaColours) {
  const std::set<std::tuple<int, int, int>> vga = {
      {0, 0, 0},     {0, 0, 128},     {0, 128, 0},     {0, 128, 128},   {128, 0, 0}, {128, 0, 128},
      {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255},     {0, 255, 0}, {0, 255, 255},
      {255, 0, 0},   {255, 0, 255},   {255, 255, 0},   {255, 255, 255},
  };
  struct Picture {
    const char* file;
    int width, height;
  };
  for (const Picture& p : {Picture{"logo.png", 130, 106}, Picture{"icon.png", 32, 32}}) {
    const auto bitmap = decodePng(readFile(std::string(KV_SOURCE_DIR) + "/resources/" + p.file));
    ASSERT_TRUE(bitmap) << p.file;
    EXPECT_EQ(bitmap->width(), p.width) << p.file;
    EXPECT_EQ(bitmap->height(), p.height) << p.file;
    std::set<std::tuple<int, int, int>> used;
    // Tuples are used because std::set needs an ordering, which they bring with them.
    for (const Color c : pixels(*bitmap)) used.insert({c.r, c.g, c.b});
    for (const auto& c : used)
      EXPECT_TRUE(vga.count(c)) << p.file << " uses a colour off the palette";
    EXPECT_GE(used.size(), 5u) << p.file << " should be a picture, not a blank";
  }
}

}  // namespace
}  // namespace kv::platform
