// A whole program in the test process for the shell tests: the built-in history, the
// shared values with a fixed random seed, the application and the main window (no files
// unless a test gives state.files).
#pragma once
#include <memory>

#include "core/DrawHistory.h"
#include "platform/Application.h"
#include "platform/Font.h"
#include "platform/Resources.h"
#include "tests/ui/FilesForTests.h"
#include "ui/AppState.h"
#include "ui/MainWindow.h"
#include "resources/ProgramResources.h"

namespace kv::ui::testing {

inline constexpr std::uint64_t kSeed = 20240611;

struct ShellProgram {
  core::DrawHistory history = core::DrawHistory::builtIn();
  AppState state{history};
  platform::Application app{resources::program(), platform::Font::system()};
  MainWindow* main = nullptr;
  // The routines of the program's files, for a test that sets state.files to them.
  FilesForTests files;

  ShellProgram() {
    state.randomSeed = [] { return kSeed; };
    main = &createMainWindow(app, state);
    app.paintPending();
  }

  // A click at client coordinates of the top window, as the mouse makes it.
  void click(int x, int y) {
    const int frameY = y + platform::Application::menuBarHeight();
    app.mouseDown(platform::MouseButton::Left, x, frameY);
    app.mouseUp(platform::MouseButton::Left, x, frameY);
    app.paintPending();
  }
  void press(int id) {
    app.pressButton(id);
    app.paintPending();
  }
  void choose(int id) {
    app.chooseMenu(id);
    app.paintPending();
  }
  platform::Window& top() { return *app.topWindow(); }
};

}  // namespace kv::ui::testing
