// A whole program in one object: the draw history, the shared values, the application
// with its resources and font, and the main window on top. main() runs one with a
// backend; tests and benchmarks build as many as they like, with a history and seed of
// their choice.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/DrawHistory.h"
#include "app/WindowFiles.h"
#include "platform/Application.h"
#include "ui/AppState.h"
#include "ui/MainWindow.h"

namespace kv::app {

// The program's version, as --version and the About box show it.
std::string_view programVersion();
// The program's id on the desktop: the name of its desktop entry, icon and metainfo, and
// the class of its window, by which the desktop matches the window to the entry.
std::string_view desktopId();

class Program {
 public:
  // fixedSeed: every random set is drawn from this seed instead of the clock.
  // scale: pixels per layout pixel of every frame (a sharper picture on a large screen).
  explicit Program(core::DrawHistory history = core::DrawHistory::builtIn(),
                   std::optional<std::uint64_t> fixedSeed = std::nullopt, int scale = 1);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  platform::Application& app() { return app_; }
  ui::AppState& state() { return state_; }
  core::DrawHistory& history() { return history_; }
  // The files its windows read and write (AppState::files); a run gives it its draws file
  // and tickets file.
  WindowFiles& files() { return files_; }
  ui::MainWindow& mainWindow() { return *mainWindow_; }

 private:
  // Declared in this order so that the windows go before the state they refer to.
  core::DrawHistory history_;
  WindowFiles files_;
  ui::AppState state_;
  platform::Application app_;
  ui::MainWindow* mainWindow_;
};

}  // namespace kv::app
