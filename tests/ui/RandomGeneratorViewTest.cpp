// The random numbers display as drawn (RecordingDC), read back into dot-matrix glyphs, and
// the window's button for a new set in a live program.
#include "ui/views/RandomGeneratorView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

#include "platform/BitmapDC.h"
#include "platform/RecordingDC.h"
#include "tests/ui/ShellProgram.h"
#include "ui/Commands.h"
#include "ui/Draw.h"

namespace kv::ui {
namespace {

using platform::DrawCall;
using platform::RecordingDC;

using Glyph = std::vector<std::string>;  // seven rows of three cells, '#' for a dot

// Rows of a single cell can't equal the three-cell rows of a digit, so a missing digit is never
// mistaken for a real one.
const Glyph kNoGlyph{".", ".", ".", ".", ".", ".", "."};

// The digit is used directly as an index into the table and must be 0 to 9. Callers handle the -1
// for a missing tens digit themselves.
Glyph glyph(int digit) {
  static const Glyph glyphs[] = {
      {"###", "#.#", "#.#", "#.#", "#.#", "#.#", "###"},
      {".#.", ".#.", ".#.", ".#.", ".#.", ".#.", ".#."},
      {"###", "#.#", "..#", ".#.", "#..", "#..", "###"},
      {"###", "#.#", "..#", ".##", "..#", "#.#", "###"},
      {"#..", "#.#", "#.#", "###", "..#", "..#", "..#"},
      {"###", "#..", "#..", "###", "..#", "#.#", "###"},
      {"###", "#.#", "#..", "#..", "###", "#.#", "###"},
      {"###", "..#", "..#", ".#.", ".#.", "#..", "#.."},
      {"###", "#.#", "###", ".#.", "###", "#.#", "###"},
      {"###", "#.#", "###", "..#", "..#", "#.#", "###"},
  };
  return glyphs[digit];
}

// Groups a number's frame with the lines that make up its digits, so that a test can look at one
// number without its neighbours.
struct Box {
  DrawCall frame;
  std::vector<DrawCall> lines;  // the digits' one-pixel lines
};

// The boxes in the order drawn, each with the lines drawn after it.
std::vector<Box> boxes(const RecordingDC& dc) {
  std::vector<Box> out;
  for (const DrawCall& c : dc.calls()) {
    // A rectangle opens a new box and later lines go to the newest one. Lines before the first
    // rectangle are skipped, which keeps the four lines of the window's outer frame out of the
    // digits.
    if (c.kind == DrawCall::Kind::Rectangle) out.push_back({c, {}});
    else if (c.kind == DrawCall::Kind::Line && !out.empty()) out.back().lines.push_back(c);
  }
  return out;
}

// Reads the glyph whose left dots are centred at column x: a dot is ten lines of 20 px.
Glyph readGlyph(const Box& box, int x, int offset) {
  // Lines are looked up by their exact end points, so the order in which the digits are drawn
  // doesn't matter.
  std::set<std::tuple<int, int, int, int>> drawn;
  for (const DrawCall& c : box.lines) drawn.insert({c.x1, c.y1, c.x2, c.y2});
  Glyph g;
  bool any = false;
  for (int r = 0; r < 7; ++r) {
    std::string row;
    for (int col = 0; col < 3; ++col) {
      bool dot = true;
      // Ten lines from x - 3 to x + 6 fill a cell, and the next cell starts 10 pixels on, so
      // neighbouring dots touch without sharing a line.
      for (int m = -3; m <= 6; ++m) {
        const int lx = x + 10 * col + m;
        // One missing line is enough for the cell to count as empty. Dots are 20 high but 19
        // apart, so row 0 runs from 28 to 48 and row 1 from 47 to 67. The offset moves the reading
        // down for the lower boxes.
        dot = dot && drawn.count({lx, 19 * r + 28 + offset, lx, 19 * r + 48 + offset});
      }
      row += dot ? '#' : '.';
      any = any || dot;
    }
    g.push_back(row);
  }
  // A place with no dots at all is reported as the special empty glyph, not as seven rows of
  // "...".
  return any ? g : kNoGlyph;
}

// The set goes in as given, in any order. Painting sorts the copy held by the local state, so a
// caller that needs the drawn order must sort its own.
RecordingDC painted(core::RandomSet set) {
  static core::DrawHistory h = core::DrawHistory::builtIn();
  AppState s(h);
  s.randomSet = set;
  RecordingDC dc;
  paintRandomGenerator(dc, s);
  return dc;
}

TEST(RandomGeneratorPaint, AscendingNumbersInAlternatingBoxes) {
  const RecordingDC dc = painted({40, 7, 23, 10, 49, 1});
  const auto b = boxes(dc);
  ASSERT_EQ(b.size(), 6u);
  struct Case {
    Color box, digits;
    int tens, units;  // -1: no tens digit
  };
  // The rows follow the sorted set 1, 7, 10, 23, 40, 49, not the order passed in. A number below
  // 10 has no tens digit, not a leading 0.
  const Case cases[] = {
      {colour::Yellow, colour::Blue, -1, 1},     {colour::Green, colour::Orange, -1, 7},
      {colour::Cyan, colour::Magenta, 1, 0},     {colour::Magenta, colour::Yellow, 2, 3},
      {colour::Red, colour::Green, 4, 0},        {colour::Blue, colour::Red, 4, 9},
  };
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    const Case& c = cases[k];
    // Boxes are 122 wide but start only 100 apart, so neighbours overlap sideways. Alternating the
    // height keeps them clear of each other: the upper ones end at y = 180 and the lower ones
    // begin at 208.
    const int offset = k % 2 == 0 ? 0 : 198;
    const DrawCall& frame = b[static_cast<size_t>(k)].frame;
    EXPECT_EQ(std::tie(frame.x1, frame.y1, frame.x2, frame.y2),
              std::make_tuple(100 * k + 8, offset + 10, 100 * k + 130, offset + 180));
    EXPECT_EQ(frame.pen.width, 5);
    EXPECT_EQ(frame.pen.color, c.box);
    EXPECT_EQ(frame.brush.color, colour::BackgroundGrey);
    const Box& box = b[static_cast<size_t>(k)];
    for (const DrawCall& line : box.lines) {
      EXPECT_EQ(line.pen.width, 1);
      EXPECT_EQ(line.pen.color, c.digits);
    }
    // The tens digit is read at 37 and the units at 80 from the box's 100k. For 23, the fourth
    // number, these are x = 337 and 380.
    EXPECT_EQ(readGlyph(box, 100 * k + 37, offset), c.tens < 0 ? kNoGlyph : glyph(c.tens));
    EXPECT_EQ(readGlyph(box, 100 * k + 80, offset), glyph(c.units));
    // Nothing but the dots of the digits: ten lines per dot.
    size_t dots = 0;
    for (int d : {c.tens, c.units})
      if (d >= 0)
        for (const std::string& row : glyph(d)) dots += static_cast<size_t>(std::count(row.begin(), row.end(), '#'));
    // Reading glyphs finds missing lines but not stray ones, so the total is checked as well. The
    // number 1 has seven dots and must give exactly 70 lines.
    EXPECT_EQ(box.lines.size(), 10 * dots);
  }
}

// Between them the two sets show the units 2 to 9 and the tens 1 to 4, and 49 needs no higher tens
// digit. The units 0 and 1 are covered by the test above, through 10, 40 and 1.
TEST(RandomGeneratorPaint, EveryDigitGlyph) {
  // 2..9 as units and tens digits, in two sets.
  for (const core::RandomSet set : {core::RandomSet{2, 13, 24, 35, 46, 19}, core::RandomSet{5, 6, 8, 27, 38, 49}}) {
    // The boxes come in ascending order while the painting gets the unsorted set, so a sorted copy
    // is needed to match box k with its number.
    core::RandomSet sorted = set;
    std::sort(sorted.begin(), sorted.end());
    const auto b = boxes(painted(set));
    for (int k = 0; k < 6; ++k) {
      const int v = sorted[static_cast<size_t>(k)];
      const int offset = k % 2 == 0 ? 0 : 198;
      EXPECT_EQ(readGlyph(b[static_cast<size_t>(k)], 100 * k + 80, offset), glyph(v % 10)) << v;
      // A number below 10 has nothing at the tens place, and glyph(0) would wrongly expect a zero
      // there.
      if (v >= 10) {
        EXPECT_EQ(readGlyph(b[static_cast<size_t>(k)], 100 * k + 37, offset), glyph(v / 10)) << v;
      }
    }
  }
}

TEST(RandomGeneratorPaint, MagentaFrameNotFilled) {
  const RecordingDC dc = painted({1, 2, 3, 4, 5, 6});
  std::vector<std::string> frame;
  // The frame has to be the first four calls, as lines that run round the window and end where
  // they began. Its lines must come before the first box, because boxes() would otherwise count
  // them as digit lines.
  for (size_t i = 0; i < 4; ++i) frame.push_back(dc.calls()[i].describe());
  EXPECT_EQ(frame, (std::vector<std::string>{
                       "line (1,1)-(636,1) solid w3 #ff00ff", "line (636,1)-(636,438) solid w3 #ff00ff",
                       "line (636,438)-(1,438) solid w3 #ff00ff", "line (1,438)-(1,1) solid w3 #ff00ff"}));
  // The numbers appear only as dots, so no text call is expected.
  EXPECT_TRUE(dc.ofKind(DrawCall::Kind::Text).empty());
}

TEST(RandomGeneratorWindow, NewSetIsDrawnAndShown) {
  testing::ShellProgram p;
  p.press(cmd::RandomGenerator);
  ASSERT_EQ(viewOnTop(p.app), ViewState::RandomGenerator);
  // This is a copy, since the press below replaces the set in the state.
  const core::RandomSet before = p.state.randomSet;
  // The seed source is changed with the window already open, so the new set proves that the button
  // asks for a seed again.
  p.state.randomSeed = [] { return std::uint64_t{777}; };
  p.press(cmd::GenerateRandom);
  // The repaint after the press sorted the new set in place.
  core::RandomSet drawn = core::generateRandomSet(777);
  // The generator's order is not the displayed order, so the expected set is sorted before it is
  // compared with the state.
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(p.state.randomSet, drawn);
  EXPECT_NE(p.state.randomSet, before);

  // The window shows the new set: its pixels equal a fresh paint of it.
  platform::Bitmap expected(platform::kClientWidth, platform::kClientHeight, platform::Window::kBackground);
  // The comparison bitmap uses the same size, background and font as the window, so a difference
  // can only come from what was painted.
  platform::BitmapDC dc(expected, {0, 0, platform::kClientWidth, platform::kClientHeight}, p.app.font());
  // The set is already sorted by now, so painting it a second time leaves the state as it was.
  paintRandomGenerator(dc, p.state);
  const platform::Bitmap& shown = p.top().pixels();
  // Differences are counted and checked once, so a wrong picture gives one failure with a number
  // instead of one per pixel.
  int differing = 0;
  // Only the chart area is compared. What the window shows outside it, such as its buttons, is not
  // drawn by paintRandomGenerator.
  for (int y = ChartArea.top; y < ChartArea.bottom; ++y)
    for (int x = ChartArea.left; x < ChartArea.right; ++x) differing += shown.at(x, y) == expected.at(x, y) ? 0 : 1;
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace kv::ui
