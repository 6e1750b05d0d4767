// The random numbers display: boxes alternate between a top and a lower row from left to
// right, each showing one number of the set with dots 10 x 20 pixels.
#include "ui/views/RandomGeneratorView.h"

#include <array>
#include <utility>

#include "core/RandomSet.h"
#include "ui/Commands.h"
#include "ui/DigitFont.h"
#include "ui/Draw.h"

namespace kv::ui {

using platform::DeviceContext;

RandomGeneratorWindow::RandomGeneratorWindow(Application& app, AnalysisWindow* parent, AppState& s)
    : AnalysisWindow(app, parent, s, ViewState::RandomGenerator) {}

void RandomGeneratorWindow::paint(DeviceContext& dc) { paintRandomGenerator(dc, state()); }

void RandomGeneratorWindow::generate() {
  // The repaint runs after the new set is stored.
  invalidate(ChartArea, false);
  state().randomSet = core::generateRandomSet(state().randomSeed ? state().randomSeed() : 0);
}

namespace {

struct BoxStyle {
  Color box;
  Color digits;
};

constexpr std::array<BoxStyle, 6> kBoxStyles = {{
    {colour::Yellow, colour::Blue},
    {colour::Green, colour::Orange},
    {colour::Cyan, colour::Magenta},
    {colour::Magenta, colour::Yellow},
    {colour::Red, colour::Green},
    {colour::Blue, colour::Red},
}};

// One glyph with its left dot column at x: each dot is ten one-pixel lines, x - 3 to
// x + 6, 20 pixels high.
void drawDigit(DeviceContext& dc, int digit, int x, int offset) {
  for (int row = 0; row < kDigitRows; ++row) {
    for (int column = 0; column < kDigitColumns; ++column) {
      if (!digitHasDot(digit, row, column)) continue;
      const int dotX = x + 10 * column;
      for (int m = -3; m <= 6; ++m) {
        dc.moveTo(dotX + m, 19 * row + 28 + offset);
        dc.lineTo(dotX + m, 19 * row + 48 + offset);
      }
    }
  }
}

}  // namespace

void paintRandomGenerator(DeviceContext& dc, AppState& s) {
  drawFrame(dc, 1, 1, 636, 438, 3, colour::Magenta);
  // The set is kept sorted in place: it stays drawn in ascending order until the next one.
  core::RandomSet& sorted = s.randomSet;
  for (size_t i = 0; i < 5; ++i)
    for (size_t j = i + 1; j < 6; ++j)
      if (sorted[i] > sorted[j]) std::swap(sorted[i], sorted[j]);

  for (int k = 0; k < 6; ++k) {
    const BoxStyle& style = kBoxStyles[static_cast<size_t>(k)];
    const int offset = k % 2 == 0 ? 0 : 198;
    drawBox(dc, 100 * k + 8, offset + 10, 100 * k + 130, offset + 180, 5, style.box);

    platform::ScopedPen pen(dc, platform::Pen{PenStyle::Solid, 1, style.digits});
    const int v = sorted[static_cast<size_t>(k)];
    if (v >= 10) drawDigit(dc, v / 10, 100 * k + 37, offset);
    drawDigit(dc, v % 10, 100 * k + 80, offset);
  }
}

}  // namespace kv::ui
