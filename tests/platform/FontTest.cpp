// The system font: every fixed text of the windows fits the room its layout gives it,
// one font draws at every scale it is told, and fonts that cannot be loaded are reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/Font.h"

namespace kv::platform {
namespace {

// A text centred the way the date windows pad it: one blank each side until long enough.
std::string centred(std::string text, size_t length) {
  while (text.size() < length) text = " " + text + " ";
  return text;
}

struct Fit {
  std::string text;
  int x;      // where the text starts
  int limit;  // the first pixel it must not reach
};

TEST(FontFit, EveryFixedTextEndsBeforeItsNeighbour) {
  std::vector<Fit> fits = {
      {"Reg.Factor=", 130, 205},
      {"Cor=", 280, 310},
      {"Past 2 Years", 10, 130},
      {"Past 6 Months", 10, 130},
      {"Past 3 Months", 10, 130},
      {"Past 2 Years - 208 Draws", 450, 637},
      {"Past Year - 104 Draws", 450, 637},
      {"Past 6 Months - 52 Draws", 450, 637},
      {"Past 3 Months - 26 Draws", 450, 637},
      {"Past 6 Weeks - 12 Draws", 450, 637},
      {"Use  Left Mouse Button  to  Select  or", 373, 630},
      {"Deselect  Numbers.    Unwanted  Old", 373, 630},
      {"Numbers Should be First Deselected.", 373, 630},
      {"Use  Right  Mouse  Button  to  Select", 373, 630},
      {"New  Bonus  Number.    Deselecting", 373, 630},
      {"Old Bonus Number is  Unnecessary.", 373, 630},
  };
  // The date line of the date windows, for the longest names of every month.
  const char* months[] = {"January", "February", "March",     "April",   "May",      "June",
                          "July",    "August",   "September", "October", "November", "December"};
  for (const char* weekday : {"Wednesday", "Saturday"})
    for (const char* month : months)
      fits.push_back({centred(std::string(weekday) + " " + month + " 28, 1988", 50), 320, 632});

  Font& font = Font::system();
  for (const auto& fit : fits)
    EXPECT_LE(fit.x + font.textWidth(fit.text), fit.limit) << '"' << fit.text << '"';
}

TEST(FontFit, MetricsAreThoseTheLayoutsAssume) {
  Font& font = Font::system();
  EXPECT_LE(font.lineHeight(), 15);
  EXPECT_GE(font.lineHeight(), 12);
  for (char digit = '0'; digit <= '9'; ++digit) {
    const int width = font.textWidth(std::string(1, digit));
    EXPECT_LT(width, 12) << digit << " must fit between number labels 12 px apart";
    EXPECT_GE(width, 6) << digit;
  }
  // Blanks are narrow, so padding covers a little at a time.
  EXPECT_LT(font.textWidth(" "), font.textWidth("0"));
  // A replacing text padded with one blank covers the one it replaces.
  EXPECT_GE(font.textWidth("Included "), font.textWidth("Excluded"));
  const std::string alphabet = "The quick brown fox jumps over the lazy dog";
  const double average = double(font.textWidth(alphabet)) / double(alphabet.size());
  EXPECT_GT(average, 5.5);
  EXPECT_LT(average, 8.0);
}

TEST(FontLoading, FilesThatAreNoFontAreReportedByName) {
  const std::string missing = "/nonexistent/korvalen-font.ttf";
  const std::string notAFont = std::string(KV_SOURCE_DIR) + "/CMakeLists.txt";
  for (const std::string& path : {missing, notAFont}) {
    try {
      Font::fromFile(path, 12);
      ADD_FAILURE() << path << " loaded";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
  }
}

TEST(FontLoading, DrawTextBlendsInsideTheClipOnly) {
  Font& font = Font::system();
  const Color paper{192, 192, 192};
  Bitmap target(60, 20, paper);
  const Rect clip{10, 0, 25, 20};
  font.drawText(target, 2, 2, "MMMMMM", {0, 0, 127}, clip, 1);
  int inked = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 60; ++x) {
      const Color c = target.at(x, y);
      if (!clip.contains(x, y)) {
        ASSERT_EQ(c, paper) << x << "," << y;
      } else if (c != paper) {
        ++inked;
        EXPECT_EQ(c.r, c.g);  // a blend of dark blue over grey
        EXPECT_GE(c.b, c.r);
      }
    }
  EXPECT_GT(inked, 20);
}

// The box of the pixels that differ from `paper`.
Rect inkOf(const Bitmap& b, Color paper) {
  Rect box{b.width(), b.height(), 0, 0};
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x)
      if (b.at(x, y) != paper)
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
               std::max(box.bottom, y + 1)};
  return box;
}

TEST(FontScales, OneFontDrawsAtEachScaleItIsToldAndKeepsTheirGlyphsApart) {
  Font& font = Font::system();
  const Color paper{192, 192, 192};
  const std::string text = "Reg.Factor=";
  const int width = font.textWidth(text);
  auto drawn = [&](int scale) {
    Bitmap b((width + 8) * scale, (font.lineHeight() + 4) * scale, paper);
    font.drawText(b, 2 * scale, 2 * scale, text, {0, 0, 128}, {0, 0, b.width(), b.height()}, scale);
    return b;
  };
  const Bitmap once = drawn(1);
  const Rect small = inkOf(once, paper);
  for (int scale : {3, 2}) {
    const Rect large = inkOf(drawn(scale), paper);
    EXPECT_NEAR(large.width(), small.width() * scale, scale) << scale;
    EXPECT_NEAR(large.height(), small.height() * scale, scale) << scale;
  }
  // The 1 x glyphs and the layout widths are as they were before the larger drawings.
  EXPECT_EQ(font.textWidth(text), width);
  const Bitmap again = drawn(1);
  for (int y = 0; y < once.height(); ++y)
    for (int x = 0; x < once.width(); ++x) ASSERT_EQ(again.at(x, y), once.at(x, y)) << x << "," << y;

  Bitmap b(10, 10, paper);
  for (int scale : {0, Font::kMostScale + 1})
    EXPECT_THROW(font.drawText(b, 0, 0, "M", {0, 0, 0}, {0, 0, 10, 10}, scale), std::runtime_error)
        << scale;
}

}  // namespace
}  // namespace kv::platform
