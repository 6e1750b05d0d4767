// The main window: the logo and the eleven buttons that open the program's functions.
// Building it prepares what every window shares (RecentDraws, the first random set and
// the shared settings).
#pragma once
#include <cstdint>
#include <string>

#include "ui/AnalysisWindow.h"

namespace kv::ui {

// Where the logo sits in the main window's client area.
inline constexpr platform::Point LogoPosition{255, 60};

class MainWindow final : public AnalysisWindow {
 public:
  MainWindow(platform::Application& app, AppState& state);
  void paint(platform::DeviceContext& dc) override;
  // The Draws menu, then the shared command table.
  bool onCommand(int id) override;
  // A results file dropped onto the window is offered for import.
  void onFileDrop(const std::string& path) override;
};

// A seed from the clock, to the hundredth of a second.
std::uint64_t timeOfDaySeed();

// Builds the main window and hands it to the application as its first window.
MainWindow& createMainWindow(platform::Application& app, AppState& state);

}  // namespace kv::ui
