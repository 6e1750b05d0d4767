// The parts the bar charts share, as drawn (RecordingDC): the count axis with whole and
// fractional scales, and bars whose height truncates to nothing.
#include "ui/ChartParts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/RecordingDC.h"
#include "RecordingQueries.h"

namespace kv::ui {
namespace {

using platform::DrawCall;
using platform::RecordingDC;
using testing::lines;

struct AxisCase {
  const char* what;
  int smallest;
  double scale;
  int labelStep;
  CountAxisLabels labels;
  const char* expected;
};

// Offsets are the running sum of the scale truncated to whole pixels; a tick at an
// offset of 335 or more is left out; the foot carries the smallest count.
TEST(ChartParts, CountAxisTicksLabelsAndFoot) {
  const AxisCase cases[] = {
      {"whole scale, every second value labelled", 10, 100.0, 2, {8, 3, 350, colour::DarkBlue},
       "line (37,255)-(39,255) solid w1 #7f007f\n"
       "text (8,147) #00007f on #ffffff \" 12\"\n"
       "line (35,155)-(39,155) solid w1 #7f007f\n"
       "line (37,55)-(39,55) solid w1 #7f007f\n"
       "text (8,350) #00007f on #ffffff \" 10\"\n"},
      {"fractional scale, the third tick too high", 0, 112.5, 1, {3, 4, 355, colour::Purple},
       "text (3,235) #7f007f on #ffffff \"   1\"\n"
       "line (35,243)-(39,243) solid w1 #7f007f\n"
       "text (3,122) #7f007f on #ffffff \"   2\"\n"
       "line (35,130)-(39,130) solid w1 #7f007f\n"
       "text (3,355) #7f007f on #ffffff \"   0\"\n"},
  };
  for (const AxisCase& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingDC dc;
    drawCountAxis(dc, c.smallest, c.scale, c.labelStep, c.labels);
    EXPECT_EQ(dc.dump(), c.expected);
  }
}

// A count above the smallest whose height truncates to 0 still gets its guide line, at
// the stub's top; a count at the smallest gets a stub and no guide.
TEST(ChartParts, CountBarsBelowOnePixelKeepTheirGuide) {
  core::NumberCounts counts{};
  counts.fill(5);
  counts[1] = 7;
  RecordingDC dc;
  drawCountBars(dc, counts, 5, 0.4, colour::Purple);
  const std::vector<DrawCall> bars = lines(dc, 3, platform::PenStyle::Solid, colour::Purple);
  ASSERT_EQ(bars.size(), 49u);
  EXPECT_EQ(bars.back().describe(), "line (51,355)-(51,356) solid w3 #7f007f");
  EXPECT_EQ(bars.front().describe(), "line (627,355)-(627,356) solid w3 #7f007f");
  const std::vector<DrawCall> guides = lines(dc, 1, platform::PenStyle::Dotted);
  ASSERT_EQ(guides.size(), 1u);
  EXPECT_EQ(guides[0].describe(), "line (41,356)-(51,356) dotted w1 #ff00ff");
}

}  // namespace
}  // namespace kv::ui
