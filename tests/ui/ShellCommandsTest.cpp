// The shared command table through a whole in-process program: opening and leaving
// windows, ViewState, the grayed main menu, the shared settings and how each window
// kind is asked to redraw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellProgram.h"
#include "ui/Commands.h"
#include "ui/PaintedWindow.h"
#include "ui/views/PatternsView.h"
#include "ui/views/SkippingHabitView.h"

namespace kv::ui {
namespace {

using testing::ShellProgram;

// True only if About and all of 109 to 118 are in the expected state. A half-grayed menu therefore
// fails for both values of `expected`, and so does a window without a menu; a false result does
// not prove the opposite state.
bool mainMenuEnabled(const platform::Window& main, bool expected) {
  const platform::Menu* menu = main.menu();
  if (!menu || menu->enabled(cmd::About) != expected) return false;
  for (int id = 109; id <= 118; ++id)
    if (menu->enabled(id) != expected) return false;
  return true;
}

// What one main window button must lead to, and whether opening that window puts the shared time
// period back to 1.
struct OpenCase {
  int button;
  ViewState viewState;
  const char* title;
  bool resetsTimePeriod;
};

const OpenCase kOpenCases[] = {
    {1000, ViewState::FrequencyAnalyzer, "Frequency Analyzer", true},
    {1001, ViewState::RegressionAnalyzer, "Regression Analyzer", true},
    {1002, ViewState::ConjunctionAnalyzer, "Conjunction Analyzer", true},
    {1003, ViewState::OverdueChart, "'OVERDUE' Chart", true},
    {1004, ViewState::FrequencyChartDate, "Frequency Chart - Select Date", false},
    {1005, ViewState::Patterns, "Patterns", true},
    {1006, ViewState::EntryDate, "Enter New or Change Old Data - Select Date", false},
    {1007, ViewState::TrendGraphDate, "Archives - Trend Graph Select Date", false},
    {1008, ViewState::SkippingHabit, "Skipping Habit Table", true},
    {1009, ViewState::RandomGenerator, "Random Numbers Generator", false},
};

TEST(ShellCommands, EachMainButtonOpensItsWindowAndExitReturnsToTheMainWindow) {
  ShellProgram p;
  // One program runs through all the cases, so each Exit must restore the main window fully or the
  // next button press fails.
  for (const auto& c : kOpenCases) {
    SCOPED_TRACE(c.title);
    // 5 differs from the reset value 1, which makes a reset and an untouched period
    // distinguishable.
    p.state.timePeriod = 5;
    p.press(c.button);
    ASSERT_EQ(p.app.windowCount(), 2u);
    EXPECT_EQ(p.top().title(), c.title);
    EXPECT_EQ(p.top().parent(), p.main);
    EXPECT_EQ(viewOnTop(p.app), c.viewState);
    EXPECT_EQ(p.state.timePeriod, c.resetsTimePeriod ? 1 : 5);
    EXPECT_TRUE(mainMenuEnabled(*p.main, false));

    p.press(cmd::Exit);
    EXPECT_EQ(p.app.windowCount(), 1u);
    EXPECT_EQ(viewOnTop(p.app), ViewState::Main);
    EXPECT_TRUE(mainMenuEnabled(*p.main, true));
  }
}

TEST(ShellCommands, MainButtonsAndExitProgramDoNothingWhileAWindowIsOpen) {
  ShellProgram p;
  p.press(cmd::RegressionAnalyses);
  // The main window's buttons cannot be clicked now; their ids can still arrive.
  p.app.sendCommand(cmd::Patterns);
  // The same command ends the program further down, once the main window is on top again; here it
  // must be ignored.
  p.app.sendCommand(cmd::ExitProgram);
  EXPECT_EQ(p.app.windowCount(), 2u);
  EXPECT_EQ(viewOnTop(p.app), ViewState::RegressionAnalyzer);
  EXPECT_FALSE(p.app.quitting());

  p.press(cmd::Exit);
  p.press(cmd::ExitProgram);
  EXPECT_TRUE(p.app.quitting());
}

// The tested number stays within 1 to 49, so a step down from 1 gives 49 and a step up from 49
// gives 1.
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
    // Setting the start directly keeps the cases independent of the step before.
    p.state.testedNumber = static_cast<std::int16_t>(c.start);
    p.press(c.button);
    EXPECT_EQ(p.state.testedNumber, c.expected) << c.start << " button " << c.button;
  }
}

TEST(ShellCommands, SettingsSurviveFromOneWindowToTheNext) {
  ShellProgram p;
  p.press(cmd::FrequencyAnalyses);
  p.press(cmd::BonusExcluded);
  // Period items are 100 plus the period, so 104 selects 4; number items are 600 plus the number,
  // so 637 below selects 37.
  p.choose(104);
  EXPECT_EQ(p.state.timePeriod, 4);
  p.press(cmd::Exit);

  p.press(cmd::RegressionAnalyses);
  EXPECT_EQ(p.state.countedPerDraw, 6);
  // Opening the regression window resets the period chosen before, while the bonus setting, and
  // later the tested number, carry over.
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

// A date selection window with the window it leads to; `helpItem` is the help entry in the
// selection window's own menu.
struct SecondWindowCase {
  int selectionButton;
  ViewState selectionState;
  ViewState viewState;
  int helpItem;
};

const SecondWindowCase kSecondWindows[] = {
    {cmd::FrequencyChart, ViewState::FrequencyChartDate, ViewState::FrequencyChart, 1131},
    {cmd::ArchivesTrend, ViewState::TrendGraphDate, ViewState::TrendGraph, 1161},
    {cmd::EnterData, ViewState::EntryDate, ViewState::DataEntry, 1151},
};

// Opens the second window the way a date selection window does: its own items grayed,
// then the window of the selected date over it.
void openSecondWindow(ShellProgram& p, const SecondWindowCase& c) {
  // Leaves three windows open: main, selection and the second one on top. The cast to a reference
  // throws if the button opened something other than an AnalysisWindow, which fails the test at
  // once.
  p.press(c.selectionButton);
  auto& selection = dynamic_cast<AnalysisWindow&>(p.top());
  for (int id : {301, 302, 303, 304, 401, 402, 403, 404, c.helpItem})
    selection.menu()->enable(id, false);
  // The selection window is passed as the parent, and that link is what the tests follow to find
  // it again.
  p.app.createWindow(kindOf(c.viewState).open(p.app, selection, p.state));
  p.app.paintPending();
}

TEST(ShellCommands, ExitToSelectionGivesTheSelectionWindowBackItsMenu) {
  for (const auto& c : kSecondWindows) {
    SCOPED_TRACE(kindOf(c.viewState).title);
    ShellProgram p;
    openSecondWindow(p, c);
    ASSERT_EQ(viewOnTop(p.app), c.viewState);
    // Kept before the second window closes, to show that the very same selection window comes back
    // and not a new one.
    platform::Window* selection = p.top().parent();

    // The main window's Exit does nothing in the windows opened from a selection.
    p.app.sendCommand(cmd::Exit);
    // Main, selection and second window are all still there.
    EXPECT_EQ(p.app.windowCount(), 3u);
    EXPECT_EQ(viewOnTop(p.app), c.viewState);

    p.press(cmd::ExitToSelection);
    ASSERT_EQ(p.app.windowCount(), 2u);
    EXPECT_EQ(&p.top(), selection);
    EXPECT_EQ(viewOnTop(p.app), c.selectionState);
    const platform::Menu* menu = selection->menu();
    // The list covers the items of all the selection windows, and a given menu may lack some, so
    // only those it has are checked.
    for (int id : {301, 302, 303, 304, 401, 402, 403, 404, c.helpItem}) {
      if (menu->has(id)) {
        EXPECT_TRUE(menu->enabled(id)) << id;
      }
    }
    // Checked without the has() test, so that the loop above cannot pass merely by skipping every
    // id.
    EXPECT_TRUE(menu->enabled(c.helpItem));
    // Leaving the second window must not wake the main menu, because the selection window is still
    // open over it.
    EXPECT_TRUE(mainMenuEnabled(*p.main, false));

    p.press(cmd::Exit);
    EXPECT_EQ(viewOnTop(p.app), ViewState::Main);
    EXPECT_TRUE(mainMenuEnabled(*p.main, true));
  }
}

// In the main window Escape neither closes nor quits. Above it, each press closes one window:
// first the chart, back to its date selection, then that selection, back to the main window.
TEST(ShellCommands, EscapeIsTheExitButtonOfTheWindowOnTop) {
  ShellProgram p;
  p.app.keyDown(platform::Key::Escape);
  EXPECT_EQ(p.app.windowCount(), 1u);
  EXPECT_FALSE(p.app.quitting());

  openSecondWindow(p, kSecondWindows[0]);
  p.app.keyDown(platform::Key::Escape);
  EXPECT_EQ(viewOnTop(p.app), ViewState::FrequencyChartDate);
  p.app.keyDown(platform::Key::Escape);
  EXPECT_EQ(viewOnTop(p.app), ViewState::Main);
  EXPECT_EQ(p.app.windowCount(), 1u);
  EXPECT_TRUE(mainMenuEnabled(*p.main, true));
}

// Unlike the ExitProgram command, which is ignored while another window is open, a close request
// quits even with three windows open.
TEST(ShellCommands, WindowManagerCloseEndsTheProgramFromAnyWindow) {
  ShellProgram p;
  openSecondWindow(p, kSecondWindows[1]);
  p.app.closeRequest();
  EXPECT_TRUE(p.app.quitting());
}

// A window of the given kind that records when it is painted.
template <class Kind>
class Recording final : public Kind {
 public:
  // `kind`: the ViewState of a window that only paints.
  template <class... Kind_>
  Recording(Application& app, AnalysisWindow* parent, AppState& s, std::vector<std::string>& log,
            Kind_... kind)
      : Kind(app, parent, s, kind...), log_(log) {}
  // Draws nothing, so any pixel that changes was changed outside paint(), by an erase or by a
  // command drawing directly.
  void paint(platform::DeviceContext&) override { log_.push_back("paint"); }

 private:
  // Refers to the test's own vector, so the test can clear the log and read later entries through
  // the same object.
  std::vector<std::string>& log_;
};

using MakeRecording = std::unique_ptr<AnalysisWindow> (*)(Application&, AnalysisWindow*,
                                                           AppState&, std::vector<std::string>&);

// Each instance is a plain function that fits MakeRecording, which lets the case table hold
// different window classes in one column.
template <class Kind>
std::unique_ptr<AnalysisWindow> recording(Application& app, AnalysisWindow* parent, AppState& s,
                                          std::vector<std::string>& log) {
  return std::make_unique<Recording<Kind>>(app, parent, s, log);
}

// The view is a template argument because a function pointer cannot carry a value along; it
// reaches PaintedWindow as the last constructor argument.
template <ViewState View>
std::unique_ptr<AnalysisWindow> recordingPainted(Application& app, AnalysisWindow* parent,
                                                 AppState& s, std::vector<std::string>& log) {
  return std::make_unique<Recording<PaintedWindow>>(app, parent, s, log, View);
}

// Walks the bounds of `before`, so `after` must be at least as large.
int changedPixels(const platform::Bitmap& before, const platform::Bitmap& after) {
  int changed = 0;
  for (int y = 0; y < before.height(); ++y)
    for (int x = 0; x < before.width(); ++x) changed += before.at(x, y) != after.at(x, y);
  return changed;
}

// A setting either asks for a paint of the chart area without erasing it, or (the skip
// table, the patterns grid) draws its part at once, with no paint at all.
TEST(ShellCommands, SettingsRedrawThePartOfTheWindowThatShowsThem) {
  // `atOnce` tells the two ways of redrawing apart: true when the command itself changes the
  // pixels, false when it leaves one paint pending.
  struct Case {
    MakeRecording make;
    int command;
    bool atOnce;
  };
  const MakeRecording skipTable = recording<SkippingHabitWindow>;
  const MakeRecording patterns = recording<PatternsWindow>;
  // The patterns window appears with both: the bonus setting is drawn at once, while a new period
  // (103) or number (605) goes through a paint.
  const Case cases[] = {
      {skipTable, 102, true},
      {skipTable, 649, true},
      {skipTable, cmd::BonusExcluded, true},
      {skipTable, cmd::NumberUp, true},
      {patterns, cmd::BonusIncluded, true},
      {patterns, cmd::BonusExcluded, true},
      {patterns, 103, false},
      {patterns, 605, false},
      {recordingPainted<ViewState::FrequencyAnalyzer>, cmd::BonusExcluded, false},
      {recordingPainted<ViewState::RegressionAnalyzer>, cmd::NumberDown, false},
      {recordingPainted<ViewState::RegressionAnalyzer>, 610, false},
      {recordingPainted<ViewState::TrendGraph>, cmd::BonusIncluded, false},
  };
  for (const auto& c : cases) {
    // A fresh program per case keeps a setting made by one command from affecting the next.
    ShellProgram p;
    std::vector<std::string> log;
    auto& w = p.app.createWindow(c.make(p.app, p.main, p.state, log));
    SCOPED_TRACE(::testing::Message() << w.title() << " command " << c.command);
    // Uses up the first paint of the new window, so that only the command's own effect is
    // measured.
    p.app.paintPending();
    // A mark inside the chart area shows whether the repaint erased it.
    const platform::Color mark{1, 2, 3};
    w.pixels().set(100, 100, mark);
    // Copied after the mark is set, so the mark itself does not count as a change.
    const platform::Bitmap before = w.pixels();
    log.clear();

    p.app.sendCommand(c.command);
    if (c.atOnce) {
      // Checked before paintPending(), which would clear a pending request and hide it.
      EXPECT_FALSE(w.needsPaint());
      EXPECT_GT(changedPixels(before, w.pixels()), 0);
    }
    p.app.paintPending();
    // Exactly one paint, or none: a command that draws at once must not ask for a paint as well.
    EXPECT_EQ(log, c.atOnce ? std::vector<std::string>{} : std::vector<std::string>{"paint"});
    // The mark survives both ways: a requested paint did not erase the background first, and
    // direct drawing stayed off this pixel.
    EXPECT_EQ(w.pixels().at(100, 100), mark);
  }
}

}  // namespace
}  // namespace kv::ui
