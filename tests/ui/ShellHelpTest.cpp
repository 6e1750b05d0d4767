// Every help item of every menu, and "About Korvalen", opens its dialog with its exact
// caption; OK and Esc close it, and nothing beneath takes input while it is up.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ShellProgram.h"
#include "ui/Commands.h"
#include "ui/Shell.h"
#include "ui/WindowKinds.h"
#include "resources/ProgramResources.h"

namespace kv::ui {
namespace {

using testing::ShellProgram;

// Runs the shell in-process and checks which dialog each help command opens. This table maps
// command ids to captions; the one further down pairs a way of opening each window with the help
// ids its menu must hold. The first test walks both: it opens a window, reads the ids from its
// menu, chooses each one and compares the caption. The second checks the same ids against the
// dialog resources without opening a window. The last two cover what is blocked while a dialog or
// a second window is up.
const std::map<int, std::string> kCaptions = {
    {12, "About "},
    {109, "Frequency Analyses Help"},
    {110, "Regression Analyses Help"},
    {111, "Conjunction Analyses Help"},
    {112, "'OVERDUE' Chart Analyses Help"},
    {113, "Frequency Chart Help"},
    {1131, "Frequency Chart - Select Date Help"},
    {1132, "Frequency Chart Help"},
    {114, "'PATTERNS' Analyses Help"},
    {115, "Enter New or Change Old Data Help"},
    {1151, "Enter New or Change Old Data - Select Date Help"},
    {1152, "Enter New or Change Old Data Help"},
    {116, "Archives and Trend Graph Help"},
    {1161, "Archives and Trend Graph - Select Date Help"},
    {1162, "Trend Graph Help"},
    {117, "Skipping Habit Table Help"},
    {118, "Random Number Generator Help"},
    {119, "Draws Menu Help"},
    {120, "Ticket Checker Help"},
    {121, "Draw Statistics Help"},
    {122, "Observed and Expected Help"},
    {123, "Pairs and Triples Help"},
    {124, "Download Latest Results Help"},
    {125, "Line Generator Help"},
};

// The command items of the "About" and right-aligned "Help" popups of a menu (but the
// About popup's item that switches the language, which opens no dialog).
std::vector<int> helpItems(const platform::Menu& menu) {
  std::vector<int> ids;
  for (const auto& popup : menu.layout().bar) {
    // A right-aligned popup counts whatever its text, while "About" is found by its text alone.
    // Ids come out in bar order, then item order, so 12 leads the main window's list; nested
    // popups are passed over, not searched.
    if (!popup.rightAligned && popup.text != "About") continue;
    for (const auto& item : popup.children)
      if (!item.isPopup() && item.id != cmd::OtherLanguage) ids.push_back(item.id);
  }
  return ids;
}

// One way to reach a window from a new program showing only the main window. expectedItems is
// compared in order, so moving a menu item fails the test just as removing it does.
struct WindowPath {
  const char* name;
  std::function<void(ShellProgram&)> open;
  std::vector<int> expectedItems;
};

std::function<void(ShellProgram&)> pressing(int button) {
  // The id is captured by value because the closure is kept in a static table and runs long after
  // this call has returned.
  return [button](ShellProgram& p) { p.press(button); };
}

std::function<void(ShellProgram&)> choosing(int command) {
  return [command](ShellProgram& p) {
    p.app.chooseMenu(command);
    p.app.paintPending();
  };
}

std::function<void(ShellProgram&)> secondWindow(int button, ViewState second) {
  return [button, second](ShellProgram& p) {
    p.press(button);
    // The second window is built straight from its kind, with the window just opened as its parent
    // argument, so no date has to be chosen first. The press must come before: p.top() has to be
    // an AnalysisWindow here, or the cast throws.
    p.app.createWindow(
        kindOf(second).open(p.app, dynamic_cast<AnalysisWindow&>(p.top()), p.state));
    p.app.paintPending();
  };
}

const std::vector<WindowPath>& paths() {
  static const std::vector<WindowPath> all = {
      {"main", [](ShellProgram&) {},
       {12, 109, 110, 111, 112, 113, 114, 117, 116, 115, 118, 119, 120, 121, 122, 123, 124, 125}},
      {"frequency analyzer", pressing(1000), {109}},
      {"regression analyzer", pressing(1001), {110}},
      {"conjunction analyzer", pressing(1002), {111}},
      {"overdue chart", pressing(1003), {112}},
      {"frequency chart date", pressing(1004), {1131}},
      {"patterns", pressing(1005), {114}},
      {"entry date", pressing(1006), {1151}},
      {"trend graph date", pressing(1007), {1161}},
      {"skipping habit", pressing(1008), {117}},
      {"random generator", pressing(1009), {118}},
      {"frequency chart", secondWindow(1004, ViewState::FrequencyChart), {1132}},
      {"trend graph", secondWindow(1007, ViewState::TrendGraph), {1162}},
      {"data entry", secondWindow(1006, ViewState::DataEntry), {1152}},
      {"draw statistics", choosing(212), {121}},
      {"observed and expected", choosing(213), {122}},
      {"pairs and triples", choosing(214), {123}},
      {"ticket checker", choosing(211), {120}},
      {"line generator", choosing(215), {125}},
  };
  return all;
}

TEST(ShellHelp, EveryHelpItemOpensItsDialogAndOkOrEscapeClosesIt) {
  for (const auto& path : paths()) {
    SCOPED_TRACE(path.name);
    ShellProgram p;
    path.open(p);
    platform::Window& window = p.top();
    ASSERT_NE(window.menu(), nullptr);
    // Stops on a missing, extra or moved item, so the loop below can use expectedItems as the
    // menu's real contents.
    ASSERT_EQ(helpItems(*window.menu()), path.expectedItems);
    const ViewState viewState = viewOnTop(p.app);
    // OK and Esc take turns. The main window's 18 items use both (12 by OK, 109 by Esc, 110 by
    // OK); the other paths have one item each and so use OK.
    bool closeWithOk = true;
    for (int id : path.expectedItems) {
      SCOPED_TRACE(id);
      ASSERT_TRUE(p.app.chooseMenu(id));
      p.app.paintPending();
      ASSERT_TRUE(p.app.modalActive());
      EXPECT_EQ(p.app.modalCaption(), kCaptions.at(id));
      if (closeWithOk)
        EXPECT_TRUE(p.app.pressButton(1));
      else
        p.app.keyDown(platform::Key::Escape);
      closeWithOk = !closeWithOk;
      EXPECT_FALSE(p.app.modalActive());
      // Compares addresses: the very same window must be back on top, not another one of its kind.
      EXPECT_EQ(&p.top(), &window);
      EXPECT_EQ(viewOnTop(p.app), viewState);
    }
  }
}

TEST(ShellHelp, EveryHelpCommandNamesADialogOfTheResources) {
  const auto& resources = resources::program();
  // Two pairs share a caption but not their texts: each command has a dialog of its own.
  std::set<const platform::DialogTemplate*> distinct;
  for (const auto& [id, caption] : kCaptions) {
    const std::string_view name = dialogForCommand(id);
    ASSERT_FALSE(name.empty()) << id;
    // Template addresses are collected because captions cannot tell 113 from 1132, both "Frequency
    // Chart Help". If two commands led to one template, the set would end up smaller than the
    // table.
    distinct.insert(resources.dialog(name));
    const auto* dialog = resources.dialog(name);
    ASSERT_NE(dialog, nullptr) << name;
    EXPECT_EQ(dialog->caption, caption) << name;
  }
  EXPECT_EQ(distinct.size(), kCaptions.size());
  // Ids that are not help commands must give an empty name, among them 1130 and 1133, which lie
  // just outside 1131 and 1132.
  for (int notHelp : {11, 101, 198, 201, 301, 601, 1000, 1130, 1133})
    EXPECT_TRUE(dialogForCommand(notHelp).empty()) << notHelp;
}

TEST(ShellHelp, NothingBeneathADialogTakesInput) {
  ShellProgram p;
  p.choose(cmd::About);
  ASSERT_TRUE(p.app.modalActive());
  // "Frequency Analyses" and "Patterns" of the main window lie outside the About box.
  p.click(20, 270);
  p.click(600, 270);
  EXPECT_FALSE(p.app.pressButton(cmd::FrequencyAnalyses));
  p.app.keyDown(platform::Key::Tab);
  EXPECT_EQ(p.app.windowCount(), 1u);
  EXPECT_EQ(viewOnTop(p.app), ViewState::Main);
  EXPECT_FALSE(p.app.quitting());
  EXPECT_TRUE(p.app.modalActive());

  p.app.keyDown(platform::Key::Escape);
  EXPECT_FALSE(p.app.modalActive());
  // The same click as before, now with no dialog up. That it opens the analyzer proves the earlier
  // one was stopped by the dialog and did not simply miss the button.
  p.click(20, 270);
  EXPECT_EQ(viewOnTop(p.app), ViewState::FrequencyAnalyzer);
}

TEST(ShellHelp, MainMenuHelpIsGrayedWhileAWindowIsOpen) {
  ShellProgram p;
  p.press(cmd::OverdueChart);
  // The main window's items cannot be reached from the window on top, and are grayed.
  EXPECT_FALSE(p.main->menu()->enabled(cmd::About));
  EXPECT_FALSE(p.app.chooseMenu(cmd::About));
  EXPECT_FALSE(p.app.modalActive());
  // The open window's own help stays available.
  EXPECT_TRUE(p.app.chooseMenu(112));
  EXPECT_TRUE(p.app.modalActive());
}

}  // namespace
}  // namespace kv::ui
