// The main window: what its construction prepares, its buttons and its picture.
#include <gtest/gtest.h>

#include <set>

#include "ShellProgram.h"
#include "platform/RecordingDC.h"
#include "ui/Commands.h"
#include "resources/ProgramResources.h"

namespace kv::ui {
namespace {

using testing::ShellProgram;

TEST(MainWindow, StartUpPreparesTheSharedValues) {
  core::DrawHistory history = core::DrawHistory::builtIn();
  // The test keeps its own history object because it later reads the archive and the recent draws
  // from it directly. Construction of the main window works on them through the state.
  AppState state(history);
  // Whatever the values held before, the main window starts them afresh.
  state.testedNumber = 17;
  // Both values differ from the ones expected after start-up (17 against 1, 6 against 7), so the
  // checks below can pass only if creating the main window resets them.
  state.countedPerDraw = 6;
  // The seed must be in place before createMainWindow, since the random set is generated during
  // that call. A fixed seed makes the set predictable for the comparison below.
  state.randomSeed = [] { return testing::kSeed; };
  platform::Application app(resources::program(), platform::Font::system());
  MainWindow& main = createMainWindow(app, state);

  EXPECT_EQ(app.mainWindow(), &main);
  EXPECT_EQ(main.title(), "Korvalen");
  EXPECT_EQ(viewOnTop(app), ViewState::Main);
  EXPECT_EQ(state.testedNumber, 1);
  EXPECT_EQ(state.countedPerDraw, 7);
  // Recent draws count from 1 and archive draws from 0, so record 208, the newest of the recent
  // ones, has to equal the archive's last entry at archiveCount() - 1.
  EXPECT_EQ(history.recent(208), history.archive(history.archiveCount() - 1));
  EXPECT_TRUE(history.recent(core::kNextDrawRecord).empty());
  EXPECT_EQ(state.randomSet, core::generateRandomSet(testing::kSeed));
  // A set drops duplicates, so a size of 6 proves that no number was drawn twice.
  const std::set<int> distinct(state.randomSet.begin(), state.randomSet.end());
  EXPECT_EQ(distinct.size(), 6u);
  for (int n : state.randomSet) {
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 49);
  }
}

TEST(MainWindow, WithoutASeedTheRandomSetComesFromTheClock) {
  core::DrawHistory history = core::DrawHistory::builtIn();
  AppState state(history);
  platform::Application app(resources::program(), platform::Font::system());
  createMainWindow(app, state);
  // The state was given no seed source here, so createMainWindow must have installed one. The
  // numbers can't be predicted, which is why only their being distinct is checked.
  ASSERT_TRUE(state.randomSeed);
  const std::set<int> distinct(state.randomSet.begin(), state.randomSet.end());
  EXPECT_EQ(distinct.size(), 6u);
}

TEST(MainWindow, ElevenButtonsInTheirOrderWithoutOverlap) {
  ShellProgram p;
  const auto& buttons = p.main->buttons();
  // The order is not ascending: 1008, 1007 and 1006 run backwards.
  const std::vector<int> order = {1000, 1001, 1002, 1003, 1004, 1005,
                                  1008, 1007, 1006, 1009, 1010};
  ASSERT_EQ(buttons.size(), order.size());
  const platform::Rect client{0, 0, platform::kClientWidth, platform::kClientHeight};
  for (size_t i = 0; i < buttons.size(); ++i) {
    EXPECT_EQ(buttons[i].id, order[i]);
    // Clipping a rectangle to the client area leaves it unchanged only when it lies wholly inside.
    EXPECT_EQ(buttons[i].bounds.intersect(client), buttons[i].bounds) << buttons[i].caption;
    // Starting at i + 1 compares a pair once and never a button with itself.
    for (size_t j = i + 1; j < buttons.size(); ++j)
      EXPECT_TRUE(buttons[i].bounds.intersect(buttons[j].bounds).empty())
          << buttons[i].caption << " / " << buttons[j].caption;
  }
  EXPECT_EQ(p.main->button(cmd::ExitProgram)->bounds, (platform::Rect{259, 260, 379, 330}));
  EXPECT_EQ(p.main->button(cmd::FrequencyAnalyses)->bounds, (platform::Rect{10, 260, 239, 295}));
  EXPECT_EQ(p.main->button(cmd::RandomGenerator)->bounds, (platform::Rect{319, 400, 548, 435}));
}

TEST(MainWindow, PaintCopiesTheLogoAtItsPlace) {
  ShellProgram p;
  platform::RecordingDC dc;
  p.main->paint(dc);
  const auto& logo = resources::program().picture(kLogoPicture);
  ASSERT_EQ(dc.calls().size(), 1u);
  const auto& blit = dc.calls()[0];
  EXPECT_EQ(blit.kind, platform::DrawCall::Kind::Blit);
  EXPECT_EQ((platform::Point{blit.x1, blit.y1}), LogoPosition);
  // For a blit, x2 and y2 hold the width and height, not a second corner. With the logo at (255,
  // 60), a corner would be (385, 166).
  EXPECT_EQ(blit.x2, 130);
  EXPECT_EQ(blit.y2, 106);

  // On screen: the logo's pixels unchanged at (255, 60), grey all around it.
  const auto& pixels = p.main->pixels();
  for (auto [x, y] : {std::pair{0, 0}, {64, 52}, {129, 105}, {7, 99}})
    EXPECT_EQ(pixels.at(255 + x, 60 + y), logo.at(x, y)) << x << "," << y;
  // The first four points lie one pixel outside the logo on its left, right, top and bottom: 255 +
  // 130 = 385 and 60 + 106 = 166 are the first column and row past it.
  for (auto [x, y] : {std::pair{254, 60}, {385, 60}, {255, 59}, {300, 166}, {5, 5}})
    EXPECT_EQ(pixels.at(x, y), platform::Window::kBackground) << x << "," << y;
}

}  // namespace
}  // namespace kv::ui
