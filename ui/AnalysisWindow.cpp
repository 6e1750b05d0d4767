// The shared command table of every window kind: settings shared by all windows, the
// Exit buttons, the help dialogs and the internal redraw commands.
#include "ui/AnalysisWindow.h"

#include <utility>

#include "ui/Commands.h"
#include "ui/Shell.h"

namespace kv::ui {
namespace {

// The kinds that show a time period start from the first one each time they open.
bool resetsTimePeriod(int viewState) {
  switch (viewState) {
    case 1: case 2: case 3: case 4: case 6: case 9:
      return true;
    default:
      return false;
  }
}

bool between(int id, int first, int last) { return id >= first && id <= last; }

}  // namespace

AnalysisWindow::AnalysisWindow(platform::Application& app, platform::Window* parent,
                               std::string title, AppState& state, int viewState,
                               std::string_view menuName)
    : platform::Window(app, parent, std::move(title)), state_(state), viewState_(viewState) {
  setMenu(menuName);
  state_.viewState = static_cast<std::int16_t>(viewState);
  if (resetsTimePeriod(viewState)) state_.timePeriod = 1;
}

bool AnalysisWindow::onCommand(int id) {
  if (between(id, cmd::FrequencyAnalyses, cmd::RandomGenerator)) {
    openFromMainWindow(*this, id);
    return true;
  }
  switch (id) {
    case cmd::ExitProgram:
      if (state_.viewState == 0 && app().mainWindow()) app().mainWindow()->close();
      return true;
    case cmd::BonusIncluded:
    case cmd::BonusExcluded:
      state_.countedPerDraw = id == cmd::BonusIncluded ? 7 : 6;
      refreshAfterSetting();
      return true;
    case cmd::Exit:
      exitToMain(*this);
      return true;
    case cmd::NumberDown:
      state_.testedNumber =
          state_.testedNumber <= 1 ? std::int16_t{49} : static_cast<std::int16_t>(state_.testedNumber - 1);
      refreshAfterSetting();
      return true;
    case cmd::NumberUp:
      state_.testedNumber =
          state_.testedNumber >= 49 ? std::int16_t{1} : static_cast<std::int16_t>(state_.testedNumber + 1);
      refreshAfterSetting();
      return true;
    case cmd::ExitToSelection:
      exitToSelection(*this);
      return true;
    case cmd::RefreshDatePanel:
      refreshDatePanel();
      return true;
    case cmd::RefreshPatterns:
      refreshPatterns();
      return true;
    case cmd::RefreshSkipTable:
      refreshSkipTable();
      return true;
    case cmd::ApplyEntryClick:
      applyEntryClick();
      return true;
    default:
      break;
  }
  if (between(id, cmd::TimePeriodFirst, cmd::TimePeriodLast)) {
    state_.timePeriod = static_cast<std::int16_t>(id - 100);
    refreshAfterMenu();
    return true;
  }
  if (between(id, cmd::NumberFirst, cmd::NumberLast)) {
    state_.testedNumber = static_cast<std::int16_t>(id - 600);
    refreshAfterMenu();
    return true;
  }
  if (std::string_view dialog = dialogForCommand(id); !dialog.empty()) {
    app().runModal(dialog, *this);
    return true;
  }
  return false;
}

bool AnalysisWindow::onKey(platform::Key key) {
  if (key != platform::Key::Escape) return false;
  for (int exitButton : {cmd::Exit, cmd::ExitToSelection})
    if (button(exitButton)) return onCommand(exitButton);
  return false;
}

void AnalysisWindow::onCloseRequest() {
  if (platform::Window* mainWindow = app().mainWindow()) mainWindow->close();
}

void AnalysisWindow::refreshAfterMenu() {
  if (state_.viewState == 9)
    app().sendCommand(cmd::RefreshSkipTable);
  else
    invalidate(ChartArea, false);
}

void AnalysisWindow::refreshAfterSetting() {
  if (state_.viewState == 6)
    app().sendCommand(cmd::RefreshPatterns);
  else if (state_.viewState == 9)
    app().sendCommand(cmd::RefreshSkipTable);
  else
    invalidate(ChartArea, false);
}

}  // namespace kv::ui
