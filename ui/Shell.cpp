// Opening and closing the windows that lie over the main window and the date selection
// windows, keeping ViewState and the grayed menu items in step.
#include "ui/Shell.h"

#include <array>
#include <utility>

#include "ui/Commands.h"
#include "ui/views/Views.h"

namespace kv::ui {
namespace {

struct HelpDialog {
  int command;
  std::string_view dialog;
};

constexpr std::array<HelpDialog, 17> kDialogs{{
    {cmd::About, "About"},
    {109, "DIALOG_1"},
    {110, "DIALOG_2"},
    {111, "DIALOG_3"},
    {112, "DIALOG_4"},
    {113, "DIALOG_5"},
    {1131, "DIALOG_5a"},
    {1132, "DIALOG_5b"},
    {114, "DIALOG_6"},
    {115, "DIALOG_7"},
    {1151, "DIALOG_7a"},
    {1152, "DIALOG_7b"},
    {116, "DIALOG_8"},
    {1161, "DIALOG_8a"},
    {1162, "DIALOG_8b"},
    {117, "DIALOG_9"},
    {118, "DIALOG_0"},
}};

using MakeWindow = WindowPtr (*)(Application&, Window*, AppState&);

// Indexed by button id - 1000; the ids do not follow the order of the buttons on screen.
constexpr std::array<MakeWindow, 10> kOpeners{
    makeFrequencyAnalyzerWindow,   // 1000
    makeRegressionAnalyzerWindow,  // 1001
    makeConjunctionAnalyzerWindow, // 1002
    makeOverdueChartWindow,        // 1003
    makeFrequencyChartDateWindow,  // 1004
    makePatternsWindow,            // 1005
    makeEntryDateWindow,           // 1006
    makeTrendGraphDateWindow,      // 1007
    makeSkippingHabitWindow,       // 1008
    makeRandomGeneratorWindow,     // 1009
};

void setMainMenuItems(platform::Window& mainWindow, bool enabled) {
  platform::Menu* menu = mainWindow.menu();
  if (!menu) return;
  menu->enable(cmd::About, enabled);
  for (int id = cmd::HelpFirst; id <= cmd::HelpLast; ++id) menu->enable(id, enabled);
}

void setMenuItem(platform::Window* window, int id, bool enabled) {
  if (window && window->menu()) window->menu()->enable(id, enabled);
}

}  // namespace

std::string_view dialogForCommand(int id) {
  for (const auto& d : kDialogs)
    if (d.command == id) return d.dialog;
  return {};
}

void grayMainMenu(platform::Window& mainWindow) { setMainMenuItems(mainWindow, false); }
void enableMainMenu(platform::Window& mainWindow) { setMainMenuItems(mainWindow, true); }

void openFromMainWindow(AnalysisWindow& receiver, int buttonId) {
  AppState& state = receiver.state();
  Application& app = receiver.app();
  Window* mainWindow = app.mainWindow();
  if (state.viewState != 0 || !mainWindow) return;
  const int row = buttonId - cmd::FrequencyAnalyses;
  if (row < 0 || row >= static_cast<int>(kOpeners.size())) return;
  grayMainMenu(*mainWindow);
  app.createWindow(kOpeners[static_cast<size_t>(row)](app, mainWindow, state));
}

void exitToMain(AnalysisWindow& window) {
  AppState& state = window.state();
  if (state.viewState >= 11) return;
  if (window.parent()) enableMainMenu(*window.parent());
  state.viewState = 0;
  window.close();
}

void exitToSelection(AnalysisWindow& window) {
  AppState& state = window.state();
  Window* selection = window.parent();
  for (int id = cmd::GoBackFirst; id <= cmd::GoBackLast; ++id) setMenuItem(selection, id, true);
  for (int id = cmd::GoForwardFirst; id <= cmd::GoForwardLast; ++id)
    setMenuItem(selection, id, true);
  // Each window opened from a date selection window hands back to that window's number.
  constexpr std::array<std::pair<int, std::pair<int, int>>, 3> kBack{{
      {11, {5, 1131}},
      {12, {8, 1161}},
      {13, {7, 1151}},
  }};
  for (const auto& [from, to] : kBack) {
    if (state.viewState != from) continue;
    state.viewState = static_cast<std::int16_t>(to.first);
    setMenuItem(selection, to.second, true);
    break;
  }
  window.close();
}

}  // namespace kv::ui
