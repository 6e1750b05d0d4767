// Opening and closing the windows that lie over the main window, keeping the main window's
// grayed menu items in step.
#include "ui/Navigation.h"

#include "ui/Commands.h"

namespace kv::ui {
namespace {

// The main window's menu items that belong to no window kind.
constexpr int kMainWindowItems[] = {cmd::About,
                                    cmd::OtherLanguage,
                                    cmd::BringUpToDate,
                                    cmd::ImportResultsFile,
                                    cmd::ExportDrawsFile,
                                    cmd::DownloadLatestResults,
                                    cmd::DrawsMenuHelp,
                                    cmd::DownloadHelp};

void setMainMenuItems(platform::Window& mainWindow, bool enabled) {
  platform::Menu* menu = mainWindow.menu();
  if (!menu) return;
  for (const int id : kMainWindowItems) menu->enable(id, enabled);
  for (const WindowKind& kind : windowKinds()) {
    if (kind.mainHelp.command != 0) menu->enable(kind.mainHelp.command, enabled);
    // The windows opened from a menu item rather than a button.
    if (kind.view != ViewState::Main && kind.parent == ViewState::Main && menu->has(kind.opener))
      menu->enable(kind.opener, enabled);
  }
}

}  // namespace

std::span<const int> mainWindowItems() { return kMainWindowItems; }

void grayMainMenu(platform::Window& mainWindow) { setMainMenuItems(mainWindow, false); }
void enableMainMenu(platform::Window& mainWindow) { setMainMenuItems(mainWindow, true); }

void openFromMainWindow(AnalysisWindow& receiver, const WindowKind& kind) {
  AppState& state = receiver.state();
  Application& app = receiver.app();
  auto* mainWindow = dynamic_cast<AnalysisWindow*>(app.mainWindow());
  if (viewOnTop(app) != ViewState::Main || !mainWindow) return;
  grayMainMenu(*mainWindow);
  app.createWindow(kind.open(app, *mainWindow, state));
}

void exitToMain(AnalysisWindow& window) {
  if (isSecondLevel(viewOnTop(window.app()))) return;
  if (window.parent()) enableMainMenu(*window.parent());
  window.close();
}

void exitToSelection(AnalysisWindow& window) {
  if (AnalysisWindow* selection = window.parentWindow()) selection->childExiting();
  window.close();
}

void endProgram(AnalysisWindow& receiver) {
  Application& app = receiver.app();
  if (viewOnTop(app) == ViewState::Main && app.mainWindow()) app.mainWindow()->close();
}

}  // namespace kv::ui
