// The shared command table through a whole in-process program: opening and leaving
// windows, ViewState, the grayed main menu, the shared settings and how each window
// kind is asked to redraw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellProgram.h"
#include "ui/Commands.h"
#include "ui/views/Views.h"

namespace kv::ui {
namespace {

using testing::ShellProgram;

bool mainMenuEnabled(const platform::Window& main, bool expected) {
  const platform::Menu* menu = main.menu();
  if (!menu || menu->enabled(cmd::About) != expected) return false;
  for (int id = cmd::HelpFirst; id <= cmd::HelpLast; ++id)
    if (menu->enabled(id) != expected) return false;
  return true;
}

struct OpenCase {
  int button;
  int viewState;
  const char* title;
  bool resetsTimePeriod;
};

const OpenCase kOpenCases[] = {
    {1000, 1, "Frequency Analyzer", true},
    {1001, 2, "Regression Analyzer", true},
    {1002, 3, "Conjunction Analyzer", true},
    {1003, 4, "'OVERDUE' Chart", true},
    {1004, 5, "Frequency Chart - Select Date", false},
    {1005, 6, "Patterns", true},
    {1006, 7, "Enter New or Change Old Data - Select Date", false},
    {1007, 8, "Archives - Trend Graph Select Date", false},
    {1008, 9, "Skipping Habit Table", true},
    {1009, 10, "Random Numbers Generator", false},
};

TEST(ShellCommands, EachMainButtonOpensItsWindowAndExitReturnsToTheMainWindow) {
  ShellProgram p;
  for (const auto& c : kOpenCases) {
    SCOPED_TRACE(c.title);
    p.state.timePeriod = 5;
    p.press(c.button);
    ASSERT_EQ(p.app.windowCount(), 2u);
    EXPECT_EQ(p.top().title(), c.title);
    EXPECT_EQ(p.top().parent(), p.main);
    EXPECT_EQ(p.state.viewState, c.viewState);
    EXPECT_EQ(p.state.timePeriod, c.resetsTimePeriod ? 1 : 5);
    EXPECT_TRUE(mainMenuEnabled(*p.main, false));

    p.press(cmd::Exit);
    EXPECT_EQ(p.app.windowCount(), 1u);
    EXPECT_EQ(p.state.viewState, 0);
    EXPECT_TRUE(mainMenuEnabled(*p.main, true));
  }
}

TEST(ShellCommands, MainButtonsAndExitProgramDoNothingWhileAWindowIsOpen) {
  ShellProgram p;
  p.press(cmd::RegressionAnalyses);
  // The main window's buttons cannot be clicked now; their ids can still arrive.
  p.app.sendCommand(cmd::Patterns);
  p.app.sendCommand(cmd::ExitProgram);
  EXPECT_EQ(p.app.windowCount(), 2u);
  EXPECT_EQ(p.state.viewState, 2);
  EXPECT_FALSE(p.app.quitting());

  p.press(cmd::Exit);
  p.press(cmd::ExitProgram);
  EXPECT_TRUE(p.app.quitting());
}

TEST(ShellCommands, NumberStepsWrapAroundAtBothEnds) {
  struct Case {
    int start;
    int button;
    int expected;
  };
  const Case cases[] = {
      {1, cmd::NumberDown, 49}, {2, cmd::NumberDown, 1},  {49, cmd::NumberDown, 48},
      {49, cmd::NumberUp, 1},   {48, cmd::NumberUp, 49},  {1, cmd::NumberUp, 2},
  };
  ShellProgram p;
  p.press(cmd::RegressionAnalyses);
  for (const auto& c : cases) {
    p.state.testedNumber = static_cast<std::int16_t>(c.start);
    p.press(c.button);
    EXPECT_EQ(p.state.testedNumber, c.expected) << c.start << " button " << c.button;
  }
}

TEST(ShellCommands, SettingsSurviveFromOneWindowToTheNext) {
  ShellProgram p;
  p.press(cmd::FrequencyAnalyses);
  p.press(cmd::BonusExcluded);
  p.choose(104);
  EXPECT_EQ(p.state.timePeriod, 4);
  p.press(cmd::Exit);

  p.press(cmd::RegressionAnalyses);
  EXPECT_EQ(p.state.countedPerDraw, 6);
  EXPECT_EQ(p.state.timePeriod, 1);
  p.choose(637);
  EXPECT_EQ(p.state.testedNumber, 37);
  p.press(cmd::Exit);

  p.press(cmd::SkippingHabit);
  EXPECT_EQ(p.state.testedNumber, 37);
  EXPECT_EQ(p.state.countedPerDraw, 6);
  p.press(cmd::BonusIncluded);
  EXPECT_EQ(p.state.countedPerDraw, 7);
  p.choose(106);
  EXPECT_EQ(p.state.timePeriod, 6);
}

struct SecondWindowCase {
  int selectionButton;
  int selectionState;
  WindowPtr (*make)(Application&, Window*, AppState&);
  int viewState;
  int helpItem;
};

const SecondWindowCase kSecondWindows[] = {
    {cmd::FrequencyChart, 5, makeFrequencyChartWindow, 11, 1131},
    {cmd::ArchivesTrend, 8, makeTrendGraphWindow, 12, 1161},
    {cmd::EnterData, 7, makeDataEntryWindow, 13, 1151},
};

// Opens the second window the way a date selection window does: its own items grayed,
// then the window of the selected date over it.
void openSecondWindow(ShellProgram& p, const SecondWindowCase& c) {
  p.press(c.selectionButton);
  platform::Window& selection = p.top();
  for (int id : {301, 302, 303, 304, 401, 402, 403, 404, c.helpItem})
    selection.menu()->enable(id, false);
  p.app.createWindow(c.make(p.app, &selection, p.state));
  p.app.paintPending();
}

TEST(ShellCommands, ExitToSelectionGivesTheSelectionWindowBackItsMenu) {
  for (const auto& c : kSecondWindows) {
    SCOPED_TRACE(c.viewState);
    ShellProgram p;
    openSecondWindow(p, c);
    ASSERT_EQ(p.state.viewState, c.viewState);
    platform::Window* selection = p.top().parent();

    // The main window's Exit does nothing in the windows opened from a selection.
    p.app.sendCommand(cmd::Exit);
    EXPECT_EQ(p.app.windowCount(), 3u);
    EXPECT_EQ(p.state.viewState, c.viewState);

    p.press(cmd::ExitToSelection);
    ASSERT_EQ(p.app.windowCount(), 2u);
    EXPECT_EQ(&p.top(), selection);
    EXPECT_EQ(p.state.viewState, c.selectionState);
    const platform::Menu* menu = selection->menu();
    for (int id : {301, 302, 303, 304, 401, 402, 403, 404, c.helpItem}) {
      if (menu->has(id)) {
        EXPECT_TRUE(menu->enabled(id)) << id;
      }
    }
    EXPECT_TRUE(menu->enabled(c.helpItem));
    EXPECT_TRUE(mainMenuEnabled(*p.main, false));

    p.press(cmd::Exit);
    EXPECT_EQ(p.state.viewState, 0);
    EXPECT_TRUE(mainMenuEnabled(*p.main, true));
  }
}

TEST(ShellCommands, EscapeIsTheExitButtonOfTheWindowOnTop) {
  ShellProgram p;
  p.app.keyDown(platform::Key::Escape);
  EXPECT_EQ(p.app.windowCount(), 1u);
  EXPECT_FALSE(p.app.quitting());

  openSecondWindow(p, kSecondWindows[0]);
  p.app.keyDown(platform::Key::Escape);
  EXPECT_EQ(p.state.viewState, 5);
  p.app.keyDown(platform::Key::Escape);
  EXPECT_EQ(p.state.viewState, 0);
  EXPECT_EQ(p.app.windowCount(), 1u);
  EXPECT_TRUE(mainMenuEnabled(*p.main, true));
}

TEST(ShellCommands, WindowManagerCloseEndsTheProgramFromAnyWindow) {
  ShellProgram p;
  openSecondWindow(p, kSecondWindows[1]);
  p.app.closeRequest();
  EXPECT_TRUE(p.app.quitting());
}

// A window kind that records which of its parts it was asked to redraw.
class RecordingWindow final : public AnalysisWindow {
 public:
  RecordingWindow(Application& app, Window* parent, AppState& s, int viewState,
                  std::vector<std::string>& log)
      : AnalysisWindow(app, parent, "Recording", s, viewState, "menu9"), log_(log) {}
  void paint(platform::DeviceContext&) override { log_.push_back("paint"); }
  void refreshDatePanel() override { log_.push_back("date panel"); }
  void refreshPatterns() override { log_.push_back("patterns"); }
  void refreshSkipTable() override { log_.push_back("skip table"); }
  void applyEntryClick() override { log_.push_back("entry click"); }

 private:
  std::vector<std::string>& log_;
};

TEST(ShellCommands, SettingsRedrawThePartOfTheWindowThatShowsThem) {
  struct Case {
    int viewState;
    int command;
    const char* redraw;
  };
  const Case cases[] = {
      {9, 102, "skip table"},          {9, 649, "skip table"},
      {9, cmd::BonusExcluded, "skip table"}, {9, cmd::NumberUp, "skip table"},
      {6, cmd::BonusIncluded, "patterns"},   {6, cmd::BonusExcluded, "patterns"},
      {6, 103, "paint"},               {6, 605, "paint"},
      {1, cmd::BonusExcluded, "paint"},      {2, cmd::NumberDown, "paint"},
      {2, 610, "paint"},               {12, cmd::BonusIncluded, "paint"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "ViewState " << c.viewState << " command " << c.command);
    ShellProgram p;
    std::vector<std::string> log;
    auto& w = p.app.createWindow(
        std::make_unique<RecordingWindow>(p.app, p.main, p.state, c.viewState, log));
    p.app.paintPending();
    // A mark inside the chart area shows whether the repaint erased it.
    const platform::Color mark{1, 2, 3};
    w.pixels().set(100, 100, mark);
    log.clear();

    p.app.sendCommand(c.command);
    p.app.paintPending();
    EXPECT_EQ(log, std::vector<std::string>{c.redraw});
    EXPECT_EQ(w.pixels().at(100, 100), mark);
  }
}

TEST(ShellCommands, InternalCommandsRunTheRoutineOfTheWindowOnTop) {
  const std::pair<int, const char*> cases[] = {
      {cmd::RefreshDatePanel, "date panel"},
      {cmd::RefreshPatterns, "patterns"},
      {cmd::RefreshSkipTable, "skip table"},
      {cmd::ApplyEntryClick, "entry click"},
  };
  ShellProgram p;
  std::vector<std::string> log;
  p.app.createWindow(std::make_unique<RecordingWindow>(p.app, p.main, p.state, 1, log));
  p.app.paintPending();
  for (const auto& [id, routine] : cases) {
    log.clear();
    p.app.sendCommand(id);
    EXPECT_EQ(log, std::vector<std::string>{routine}) << id;
  }
}

}  // namespace
}  // namespace kv::ui
