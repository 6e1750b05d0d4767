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
namespace {

// In the order they are created; the two columns step sideways around "Exit Program".
constexpr ButtonSpec kButtons[] = {
    {cmd::FrequencyAnalyses, "Frequency Analyses", 10, 260, 229, 35},
    {cmd::RegressionAnalyses, "Regression Analyses", 30, 295, 229, 35},
    {cmd::ConjunctionAnalyses, "Conjunction Analyses", 50, 330, 229, 35},
    {cmd::OverdueChart, "'OVERDUE' Chart", 70, 365, 229, 35},
    {cmd::FrequencyChart, "Frequency Chart", 90, 400, 229, 35},
    {cmd::Patterns, "Patterns", 399, 260, 229, 35},
    {cmd::SkippingHabit, "Skipping Habit Table", 379, 295, 229, 35},
    {cmd::ArchivesTrend, "Archives and Trend Analyses", 359, 330, 229, 35},
    {cmd::EnterData, "Enter New or Change Old Data", 339, 365, 229, 35},
    {cmd::RandomGenerator, "Random Generator", 319, 400, 229, 35},
    {cmd::ExitProgram, "Exit Program", 259, 260, 120, 70},
};

}  // namespace

std::uint64_t timeOfDaySeed() {
  using namespace std::chrono;
  const auto now = system_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(duration_cast<milliseconds>(now).count() / 10);
}

MainWindow::MainWindow(platform::Application& app, AppState& state)
    : AnalysisWindow(app, nullptr, state, ViewState::Main) {
  addButtons(kButtons);
  app.setShortcut(platform::Key::S, {.ctrl = true}, cmd::SavePicture);
  app.setShortcut(platform::Key::G, {.ctrl = true}, cmd::GoToDate);
  if (!state.randomSeed) state.randomSeed = timeOfDaySeed;
  state.randomSet = core::generateRandomSet(state.randomSeed());
  state.testedNumber = 1;
  state.countedPerDraw = 7;
}

void MainWindow::paint(platform::DeviceContext& dc) {
  dc.bitBlt(LogoPosition.x, LogoPosition.y, platform::logoBitmap());
}

bool MainWindow::onCommand(int id) {
  switch (id) {
    case cmd::BringUpToDate: bringHistoryUpToDate(*this); return true;
    case cmd::ImportResultsFile: chooseResultsFile(*this); return true;
    case cmd::ExportDrawsFile: chooseExportFile(*this); return true;
    case cmd::OtherLanguage:
      if (state().switchLanguage) state().switchLanguage();
      invalidate(true);
      return true;
    case cmd::DownloadLatestResults: downloadLatestResults(*this); return true;
    default: return AnalysisWindow::onCommand(id);
  }
}

void MainWindow::onFileDrop(const std::string& path) { offerDroppedFile(*this, path); }

MainWindow& createMainWindow(platform::Application& app, AppState& state) {
  return static_cast<MainWindow&>(app.createWindow(std::make_unique<MainWindow>(app, state)));
}

}  // namespace kv::ui
