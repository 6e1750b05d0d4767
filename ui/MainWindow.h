// The main window: the logo and the eleven buttons that open the program's functions.
// Building it prepares what every window shares (RecentDraws, the first random set and
// the shared settings).
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/AnalysisWindow.h"

namespace kv::ui {

// Where the logo sits in the main window's client area.
inline constexpr platform::Point LogoPosition{255, 60};
// The logo's picture among the application's resources.
inline constexpr std::string_view kLogoPicture = "BITMAP_1";

class MainWindow final : public AnalysisWindow {
 public:
  MainWindow(platform::Application& app, AppState& state);
  void paint(platform::DeviceContext& dc) override;
  // A results file dropped onto the window is offered for import.
  void onFileDrop(const std::string& path) override;

  // What its menu's own items do: the Draws menu, and the program in the other language.
  void bringUpToDate();
  void importResults();
  void exportDraws();
  void downloadResults();
  void switchLanguage();
};

// Its buttons, each opening a window kind (or ending the program), in the order they are
// created; the two columns step sideways around "Exit Program".
inline constexpr Command kFrequencyAnalyses{cmd::FrequencyAnalyses, "Frequency Analyses",
                                            openKindFromMainWindow};
inline constexpr Command kRegressionAnalyses{cmd::RegressionAnalyses, "Regression Analyses",
                                             openKindFromMainWindow};
inline constexpr Command kConjunctionAnalyses{cmd::ConjunctionAnalyses, "Conjunction Analyses",
                                              openKindFromMainWindow};
inline constexpr Command kOverdueChart{cmd::OverdueChart, "'OVERDUE' Chart",
                                       openKindFromMainWindow};
inline constexpr Command kFrequencyChart{cmd::FrequencyChart, "Frequency Chart",
                                         openKindFromMainWindow};
inline constexpr Command kPatterns{cmd::Patterns, "Patterns", openKindFromMainWindow};
inline constexpr Command kSkippingHabit{cmd::SkippingHabit, "Skipping Habit Table",
                                        openKindFromMainWindow};
inline constexpr Command kArchivesTrend{cmd::ArchivesTrend, "Archives and Trend Analyses",
                                        openKindFromMainWindow};
inline constexpr Command kEnterData{cmd::EnterData, "Enter New or Change Old Data",
                                    openKindFromMainWindow};
inline constexpr Command kRandomGenerator{cmd::RandomGenerator, "Random Generator",
                                          openKindFromMainWindow};
inline constexpr std::array<ButtonSpec, 11> kMainWindowButtons{{
    {&kFrequencyAnalyses, 10, 260, 229, 35},
    {&kRegressionAnalyses, 30, 295, 229, 35},
    {&kConjunctionAnalyses, 50, 330, 229, 35},
    {&kOverdueChart, 70, 365, 229, 35},
    {&kFrequencyChart, 90, 400, 229, 35},
    {&kPatterns, 399, 260, 229, 35},
    {&kSkippingHabit, 379, 295, 229, 35},
    {&kArchivesTrend, 359, 330, 229, 35},
    {&kEnterData, 339, 365, 229, 35},
    {&kRandomGenerator, 319, 400, 229, 35},
    {&kExitProgram, 259, 260, 120, 70},
}};
inline constexpr std::array<Command, 5> kMainWindowCommands{{
    {cmd::BringUpToDate, {}, runMember<&MainWindow::bringUpToDate>},
    {cmd::ImportResultsFile, {}, runMember<&MainWindow::importResults>},
    {cmd::ExportDrawsFile, {}, runMember<&MainWindow::exportDraws>},
    {cmd::DownloadLatestResults, {}, runMember<&MainWindow::downloadResults>},
    {cmd::OtherLanguage, {}, runMember<&MainWindow::switchLanguage>},
}};

// A seed from the clock, to the hundredth of a second.
std::uint64_t timeOfDaySeed();

// Builds the main window and hands it to the application as its first window.
MainWindow& createMainWindow(platform::Application& app, AppState& state);

}  // namespace kv::ui
