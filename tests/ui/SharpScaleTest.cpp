// The program drawn at 2 and 3 times the resolution: every window, with its help dialog
// and the About box, equals its 1 x frame enlarged pixel by pixel, except where text
// glyphs, sloping lines and pictures drawn at the larger size are finer; and the text is
// drawn finer, not enlarged.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/DrawHistory.h"
#include "platform/Application.h"
#include "platform/Font.h"
#include "platform/Look.h"
#include "platform/RecordingDC.h"
#include "platform/Resources.h"
#include "ui/AppState.h"
#include "ui/Commands.h"
#include "ui/MainWindow.h"
#include "ui/WindowKinds.h"
#include "resources/ProgramResources.h"

namespace kv::ui {
namespace {

using platform::Bitmap;
using platform::Rect;

constexpr std::uint64_t kSeed = 20240611;

// The system font, remembering where every text's glyphs may lie (target pixels, a
// margin round its cell for the glyphs that overhang it).
class TextAreasFont final : public platform::Font {
 public:
  int textWidth(std::string_view text) override { return font_.textWidth(text); }
  int lineHeight() const override { return font_.lineHeight(); }
  void drawText(Bitmap& target, int x, int y, std::string_view text, platform::Color color,
                const Rect& clip, int s) override {
    areas.push_back(Rect{x - 2 * s, y - s, x + (textWidth(text) + 2) * s, y + (lineHeight() + 1) * s}
                        .intersect(clip));
    font_.drawText(target, x, y, text, color, clip, s);
  }
  std::vector<Rect> areas;

 private:
  platform::Font& font_ = platform::Font::system();
};

struct ScaledProgram {
  core::DrawHistory history = core::DrawHistory::builtIn();
  AppState state{history};
  TextAreasFont font;
  platform::Application app;

  explicit ScaledProgram(int scale) : app(resources::program(), font, scale) {
    state.randomSeed = [] { return kSeed; };
    createMainWindow(app, state);
    app.paintPending();
  }
  // Opens the window of `kind` through the buttons and menus that lead to it.
  void open(const WindowKind& kind) {
    std::vector<int> openers;
    for (const WindowKind* k = &kind; k->view != ViewState::Main; k = &kindOf(k->parent))
      openers.insert(openers.begin(), k->opener);
    for (int id : openers) {
      if (!app.pressButton(id)) app.chooseMenu(id);
      app.paintPending();
    }
  }
  Bitmap frame() {
    // Every text of the frame is drawn again, so that the areas are this frame's.
    app.topWindow()->invalidate(true);
    app.paintPending();
    font.areas.clear();
    app.topWindow()->invalidate(true);
    app.paintPending();
    // Those were drawn into the client area, which lies below the menu bar in the frame.
    const int below = platform::Application::menuBarHeight() * app.scale();
    for (Rect& r : font.areas) r = {r.left, r.top + below, r.right, r.bottom + below};
    Bitmap out;
    app.compose(out, true);
    return out;
  }
};

// The boxes round the top window's sloping lines, in layout pixels of the frame.
std::vector<Rect> slopingLines(platform::Window& window) {
  platform::RecordingDC dc;
  window.paint(dc);
  std::vector<Rect> boxes;
  const int bar = platform::Application::menuBarHeight();
  for (const platform::DrawCall& call : dc.ofKind(platform::DrawCall::Kind::Line)) {
    if (call.x1 == call.x2 || call.y1 == call.y2) continue;
    const int margin = call.pen.width + 1;
    boxes.push_back({std::min(call.x1, call.x2) - margin, std::min(call.y1, call.y2) - margin + bar,
                     std::max(call.x1, call.x2) + margin, std::max(call.y1, call.y2) + margin + bar});
  }
  return boxes;
}

// Where the 1 x frame shows the application icon (a dialog's), in layout pixels: its tile,
// whatever shows through its transparent ground. At a scale with a larger drawing of it,
// that drawing is shown there.
std::vector<Rect> iconPlaces(const Bitmap& coarse) {
  const Bitmap& icon = resources::program().iconDrawnAt(1);
  const platform::Color ground = icon.at(0, 0);
  std::vector<Rect> places;
  for (int y = 0; y + icon.height() <= coarse.height(); ++y)
    for (int x = 0; x + icon.width() <= coarse.width(); ++x) {
      bool same = true;
      for (int v = 0; same && v < icon.height(); ++v)
        for (int u = 0; same && u < icon.width(); ++u)
          same = icon.at(u, v) == ground || icon.at(u, v) == coarse.at(x + u, y + v);
      if (same) places.push_back({x, y, x + icon.width(), y + icon.height()});
    }
  return places;
}

// Counts the pixels of `fine` outside the masks that differ from `coarse` enlarged: the
// text areas in target pixels, the other finer parts in layout pixels.
int differencesOutside(const Bitmap& coarse, const Bitmap& fine, int scale,
                       const std::vector<Rect>& textAreas, const std::vector<Rect>& lines) {
  std::vector<bool> masked(static_cast<size_t>(fine.width() * fine.height()), false);
  auto mask = [&](const Rect& r) {
    const Rect area = r.intersect({0, 0, fine.width(), fine.height()});
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x) masked[static_cast<size_t>(y * fine.width() + x)] = true;
  };
  for (const Rect& r : textAreas) mask(r);
  for (const Rect& r : lines) mask({r.left * scale, r.top * scale, r.right * scale, r.bottom * scale});
  int differences = 0;
  for (int y = 0; y < fine.height(); ++y)
    for (int x = 0; x < fine.width(); ++x)
      if (!masked[static_cast<size_t>(y * fine.width() + x)] &&
          !(fine.at(x, y) == coarse.at(x / scale, y / scale)))
        ++differences;
  return differences;
}

// Pixels of the text areas that differ from the 1 x frame enlarged.
int differencesInside(const Bitmap& coarse, const Bitmap& fine, int scale,
                      const std::vector<Rect>& areas) {
  int differences = 0;
  for (const Rect& r : areas) {
    const Rect area = r.intersect({0, 0, fine.width(), fine.height()});
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x)
        if (!(fine.at(x, y) == coarse.at(x / scale, y / scale))) ++differences;
  }
  return differences;
}

TEST(SharpScale, EveryWindowIsItsOneTimesFrameEnlargedOutsideTextAndSlopingLines) {
  for (const WindowKind& kind : windowKinds()) {
    // The main window's help item is the About box's neighbour; every other window's own.
    const int help = kind.view == ViewState::Main ? cmd::About : kind.help.command;
    for (const bool withHelp : {false, true}) {
      if (withHelp && help == 0) continue;
      ScaledProgram one(1);
      one.open(kind);
      if (withHelp) one.app.chooseMenu(help);
      const Bitmap coarse = one.frame();
      std::vector<Rect> drawnLarger = iconPlaces(coarse);
      if (withHelp && kind.view == ViewState::Main) {
        EXPECT_EQ(drawnLarger.size(), 1u) << "the About box shows the icon";
      }
      for (int scale : {2, 3}) {
        const std::string what = std::string(kind.title) + (withHelp ? " with its help" : "") +
                                 " at " + std::to_string(scale) + " x";
        ScaledProgram program(scale);
        program.open(kind);
        if (withHelp) program.app.chooseMenu(help);
        ASSERT_EQ(viewOnTop(program.app), kind.view) << what;
        const Bitmap fine = program.frame();
        ASSERT_EQ(fine.width(), coarse.width() * scale) << what;
        ASSERT_EQ(fine.height(), coarse.height() * scale) << what;
        std::vector<Rect> finer = slopingLines(*program.app.topWindow());
        if (!resources::program().iconDrawnAt(scale).empty())
          finer.insert(finer.end(), drawnLarger.begin(), drawnLarger.end());
        EXPECT_EQ(differencesOutside(coarse, fine, scale, program.font.areas, finer), 0) << what;
        // Text drawn finer: its glyphs are not the 1 x ones enlarged.
        EXPECT_GT(differencesInside(coarse, fine, scale, program.font.areas), 100)
            << what << ": the text is enlarged, not drawn finer";
      }
    }
  }
}

// The About box's icon at every scale: the tile as drawn at that size (or the 32 x 32 one
// enlarged), and round it, in the four corners only, the dialog's own face.
TEST(SharpScale, TheAboutBoxShowsTheIconsTileOnItsFace) {
  ScaledProgram one(1);
  one.app.chooseMenu(cmd::About);
  const std::vector<Rect> places = iconPlaces(one.frame());
  ASSERT_EQ(places.size(), 1u);
  for (int scale = 1; scale <= 4; ++scale) {
    SCOPED_TRACE(scale);
    ScaledProgram program(scale);
    program.app.chooseMenu(cmd::About);
    const Bitmap frame = program.frame();
    const Bitmap& drawn = resources::program().iconDrawnAt(scale);
    const Bitmap& icon = drawn.empty() ? resources::program().iconDrawnAt(1) : drawn;
    const int factor = drawn.empty() ? scale : 1;
    const platform::Color ground = icon.at(0, 0);
    const int side = icon.width() * factor, corner = side / 5;
    const int left = places[0].left * scale, top = places[0].top * scale;
    int wrong = 0, faceOutsideCorners = 0;
    int faceInCorner[4] = {};
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) {
        const platform::Color c = icon.at(x / factor, y / factor);
        const platform::Color shown = frame.at(left + x, top + y);
        if (c != ground) {
          wrong += shown != c;
          continue;
        }
        wrong += shown != platform::kPalette.dialog;
        const bool right = x >= side - corner, bottom = y >= side - corner;
        if ((x < corner || right) && (y < corner || bottom))
          ++faceInCorner[2 * bottom + right];
        else
          ++faceOutsideCorners;
      }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(faceOutsideCorners, 0);
    for (int n : faceInCorner) EXPECT_GT(n, 0);
  }
}

}  // namespace
}  // namespace kv::ui
