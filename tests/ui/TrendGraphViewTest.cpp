// The trend graph's picture: heading texts, zero line, grid and the red trend line.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/RecordingDC.h"
#include "ui/views/TrendGraphView.h"

namespace kv::ui {
namespace {

using platform::DrawCall;
using platform::Pen;
using platform::PenStyle;
using platform::RecordingDC;

// Paints the trend graph into a recording device context and checks the recorded calls, so no
// screen is needed. A test calls paintAt first, which sets the shared state and replaces the
// recording, and then reads it back through textAt and trendLine. Texts are found by exact
// position and colour, the trend line by its pen. The expected values rest on the built-in
// archive, whose last draw has index 1344.
struct TrendGraphFixture : ::testing::Test {
  core::DrawHistory history = core::DrawHistory::builtIn();
  AppState state{history};
  RecordingDC dc;

  void paintAt(int selectedDraw, int testedNumber, int countedPerDraw) {
    state.selectedDraw = selectedDraw;
    state.testedNumber = static_cast<std::int16_t>(testedNumber);
    state.countedPerDraw = static_cast<std::int16_t>(countedPerDraw);
    // AppState keeps the texts of the last date refresh, so changing selectedDraw alone would
    // leave the previous draw's texts in place for the paint.
    core::setCurrentDate(state.dates, core::dateOfArchiveDraw(selectedDraw), selectedDraw);
    dc.clear();
    paintTrendGraph(dc, state);
  }
  std::string textAt(int x, int y, platform::Color colour) const {
    for (const DrawCall& c : dc.ofKind(DrawCall::Kind::Text))
      if (c.x1 == x && c.y1 == y && c.textColor == colour) return c.text;
    // A text that is missing, moved or in another colour gives this marker, so the comparison
    // fails with a readable value.
    return "(none)";
  }
  std::vector<DrawCall> trendLine() const {
    std::vector<DrawCall> out;
    for (const DrawCall& c : dc.ofKind(DrawCall::Kind::Line))
      if (c.pen == Pen{PenStyle::Solid, 4, colour::Red}) out.push_back(c);
    return out;
  }
};

TEST_F(TrendGraphFixture, FirstDrawPlotsSixHundredDraws) {
  paintAt(0, 1, 7);
  EXPECT_EQ(textAt(10, 5, colour::Purple), "600  Draws");
  EXPECT_EQ(textAt(140, 5, colour::Purple), "Saturday June 12, 1982");
  EXPECT_EQ(textAt(140, 20, colour::Purple), "Saturday  October 21, 1989");
  EXPECT_EQ(textAt(610, 5, colour::Blue), " 1");
  EXPECT_EQ(textAt(140, 35, colour::Blue), "Included");
  const auto line = trendLine();
  // Stops the test here on a wrong count, since front() and back() on an empty vector are
  // undefined.
  ASSERT_EQ(line.size(), 600u);
  EXPECT_EQ((std::vector<int>{line.front().x1, line.front().y1, line.front().x2, line.front().y2}),
            (std::vector<int>{7, 220, 8, 221}));
  EXPECT_EQ(line.back().x2, 607);
  for (size_t i = 1; i < line.size(); ++i)
    ASSERT_TRUE(line[i].x1 == line[i - 1].x2 && line[i].y1 == line[i - 1].y2) << "joined at " << i;
}

struct EndCase {
  int selectedDraw;
  int testedNumber;
  int countedPerDraw;
  const char* countText;
  int segments;
  int lastY;  // only checked for a single segment
};

// The fixture already derives from ::testing::Test, so just the parameter interface is added;
// TestWithParam would bring in a second Test base.
class TrendGraphEnds : public TrendGraphFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(TrendGraphEnds, LineEndsWithTheArchive) {
  const EndCase& c = GetParam();
  paintAt(c.selectedDraw, c.testedNumber, c.countedPerDraw);
  EXPECT_EQ(textAt(10, 5, colour::Purple), c.countText);
  // Draw 744 plus 600 draws ends at index 1343, one before the last; the later starts reach 1344.
  EXPECT_EQ(textAt(140, 20, colour::Purple),
            c.selectedDraw == 744 ? "Saturday  December  7, 1996" : "Wednesday  December 11, 1996");
  const auto line = trendLine();
  ASSERT_EQ(static_cast<int>(line.size()), c.segments);
  EXPECT_EQ(line.back().x2, 7 + c.segments);
  if (c.segments == 1) {
    EXPECT_EQ(line[0].x1, 7);
    EXPECT_EQ(line[0].y1, 220);
    EXPECT_EQ(line[0].y2, c.lastY);
  }
}

// The archive has 1345 draws, so 745 is the last start with a full 600 (1345 - 745); 1343 leaves
// two and 1344 one. The single segments show one draw's step from y 220: a miss falls 1 pixel to
// 221, a hit rises 6 with seven numbers counted and 8 with six.
INSTANTIATE_TEST_SUITE_P(BuiltInArchive, TrendGraphEnds,
                         ::testing::Values(EndCase{744, 1, 7, "600  Draws", 600, 0},
                                           EndCase{745, 1, 7, "600  Draws", 600, 0},
                                           EndCase{1343, 1, 7, "2  Draws", 2, 0},
                                           EndCase{1344, 2, 7, "1 Draw", 1, 221},
                                           EndCase{1344, 1, 7, "1 Draw", 1, 214},
                                           EndCase{1344, 1, 6, "1 Draw", 1, 212}));

TEST_F(TrendGraphFixture, LastDrawShowsTheSameDateTwice) {
  paintAt(1344, 18, 6);
  EXPECT_EQ(textAt(140, 5, colour::Purple), "Wednesday December 11, 1996");
  EXPECT_EQ(textAt(140, 20, colour::Purple), "Wednesday  December 11, 1996");
  EXPECT_EQ(textAt(140, 35, colour::Blue), "Excluded");
  EXPECT_EQ(textAt(610, 5, colour::Blue), "18");
  EXPECT_EQ(trendLine().at(0).y2, 221) << "a bonus drawing does not count when excluded";
}

TEST_F(TrendGraphFixture, ZeroLineAndGridAreLabelled) {
  paintAt(0, 1, 7);
  bool zero = false;
  int dotted = 0;
  for (const DrawCall& c : dc.ofKind(DrawCall::Kind::Line)) {
    zero = zero || (c.x1 == 10 && c.y1 == 220 && c.x2 == 610 && c.y2 == 220 &&
                    c.pen == Pen{PenStyle::Solid, 1, colour::Blue});
    // The remainder is also 0 for negative multiples, so lines above 220 pass too: y 202 gives -18
    // % 18 == 0.
    if (c.pen == Pen{PenStyle::Dotted, 1, colour::Yellow} && c.x1 == 8 && c.x2 == 610 &&
        c.y1 == c.y2 && (c.y1 - 220) % 18 == 0 && c.y1 != 220)
      ++dotted;
  }
  EXPECT_TRUE(zero);
  EXPECT_EQ(dotted, 18);
  // Labels sit 8 pixels above their line: 220 - 8 = 212 for zero, and 220 - 9 * 18 - 8 = 50 for "+
  // 9".
  EXPECT_EQ(textAt(624, 212, colour::Blue), "0");
  EXPECT_EQ(textAt(613, 194, colour::Blue), "+ 1");
  EXPECT_EQ(textAt(613, 50, colour::Blue), "+ 9");
  EXPECT_EQ(textAt(616, 230, colour::Blue), "- 1");
  EXPECT_EQ(textAt(616, 374, colour::Blue), "- 9");
  for (const auto& [x, y, text] :
       std::vector<std::tuple<int, int, std::string>>{{500, 5, "Tested Number:"},
                                                      {94, 5, "From:"},
                                                      {111, 20, "To:"},
                                                      {22, 35, "Bonus Numbers:"}})
    EXPECT_EQ(textAt(x, y, colour::DarkBlue), text);
  EXPECT_EQ(dc.currentPen(), Pen{}) << "the trend pen is released";
}

}  // namespace
}  // namespace kv::ui
