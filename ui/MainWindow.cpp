// The main window and the start-up of the shared values, in the order the program has
// always done it: buttons, menu, ViewState, RecentDraws, random set, settings.
#include "ui/MainWindow.h"

#include <chrono>
#include <memory>

#include "platform/Resources.h"
#include "ui/Commands.h"
#include "ui/DownloadBox.h"
#include "ui/DrawsMenu.h"

namespace kv::ui {

std::uint64_t timeOfDaySeed() {
  using namespace std::chrono;
  const auto now = system_clock::now().time_since_epoch();
  // The integer division drops the last millisecond digit: 1234567 ms gives 123456, and two calls
  // within the same hundredth of a second give the same seed.
  return static_cast<std::uint64_t>(duration_cast<milliseconds>(now).count() / 10);
}

MainWindow::MainWindow(platform::Application& app, AppState& state)
    : AnalysisWindow(app, nullptr, state, ViewState::Main) {
  app.setShortcut(platform::Key::S, {.ctrl = true}, cmd::SavePicture);
  app.setShortcut(platform::Key::G, {.ctrl = true}, cmd::GoToDate);
  // A seed source already in the state is kept, so a caller can set one that makes the first
  // random set repeatable. The clock is put in before the next line, which calls the source.
  if (!state.randomSeed) state.randomSeed = timeOfDaySeed;
  state.randomSet = core::generateRandomSet(state.randomSeed());
  state.testedNumber = 1;
  state.countedPerDraw = 7;
}

void MainWindow::paint(platform::DeviceContext& dc) {
  dc.bitBlt(LogoPosition.x, LogoPosition.y, app().resources().picture(kLogoPicture));
}

void MainWindow::bringUpToDate() { bringHistoryUpToDate(*this); }
void MainWindow::importResults() { chooseResultsFile(*this); }
void MainWindow::exportDraws() { chooseExportFile(*this); }
void MainWindow::downloadResults() { downloadLatestResults(*this); }

void MainWindow::switchLanguage() {
  if (state().switchLanguage) state().switchLanguage();
  // The repaint is asked for after the switch, and also when the state holds no switch to call.
  invalidate(true);
}

void MainWindow::onFileDrop(const std::string& path) { offerDroppedFile(*this, path); }

MainWindow& createMainWindow(platform::Application& app, AppState& state) {
  // The application takes over the window; the unchecked cast relies on createWindow returning the
  // very window it was given.
  return static_cast<MainWindow&>(app.createWindow(std::make_unique<MainWindow>(app, state)));
}

}  // namespace kv::ui
