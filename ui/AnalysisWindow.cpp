// The shared command table of every window kind: settings shared by all windows, the
// Exit buttons and the help dialogs.
#include "ui/AnalysisWindow.h"

#include <string>

#include "ui/Commands.h"
#include "ui/Shell.h"
#include "ui/WindowPicture.h"

namespace kv::ui {
namespace {

bool between(int id, int first, int last) { return id >= first && id <= last; }

}  // namespace

AnalysisWindow::AnalysisWindow(Application& app, AnalysisWindow* parent, AppState& state,
                               ViewState view)
    : platform::Window(app, parent, std::string(kindOf(view).title)),
      parentWindow_(parent),
      state_(state),
      view_(view) {
  const WindowKind& kind = kindOf(view);
  setMenu(kind.menu);
  if (kind.resetsTimePeriod) state_.timePeriod = 1;
}

void AnalysisWindow::addButtons(std::span<const ButtonSpec> buttons) {
  for (const ButtonSpec& b : buttons)
    addButton(b.id, std::string(b.caption), b.x, b.y, b.width, b.height);
}

bool AnalysisWindow::onCommand(int id) {
  if (const WindowKind* kind = kindOpenedBy(ViewState::Main, id)) {
    openFromMainWindow(*this, *kind);
    return true;
  }
  switch (id) {
    case cmd::ExitProgram:
      if (viewOnTop(app()) == ViewState::Main && app().mainWindow()) app().mainWindow()->close();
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
    case cmd::SavePicture:
      saveWindowPicture(*this);
      return true;
    default:
      break;
  }
  if (between(id, cmd::TimePeriodFirst, cmd::TimePeriodLast)) {
    state_.timePeriod = static_cast<std::int16_t>(id - cmd::TimePeriodFirst + 1);
    refreshAfterMenu();
    return true;
  }
  if (between(id, cmd::NumberFirst, cmd::NumberLast)) {
    state_.testedNumber = static_cast<std::int16_t>(id - cmd::NumberFirst + 1);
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
  if (key == platform::Key::F1) {
    const int help = helpCommandFor(view_);
    const platform::Menu* m = menu();
    if (m && m->has(help) && m->enabled(help)) onCommand(help);
    return true;
  }
  if (key != platform::Key::Escape) return false;
  for (int exitButton : {cmd::Exit, cmd::ExitToSelection})
    if (button(exitButton)) return onCommand(exitButton);
  return false;
}

void AnalysisWindow::onCloseRequest() {
  if (platform::Window* mainWindow = app().mainWindow()) mainWindow->close();
}

void AnalysisWindow::refreshAfterMenu() { invalidate(ChartArea, false); }

void AnalysisWindow::refreshAfterSetting() { invalidate(ChartArea, false); }

ViewState viewOnTop(const Application& app) {
  const auto* top = dynamic_cast<const AnalysisWindow*>(app.topWindow());
  return top ? top->view() : ViewState::Main;
}

}  // namespace kv::ui
