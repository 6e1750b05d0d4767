// The one window class of the program: every window kind shares its command table, so
// a button id or menu command means the same in every window. A kind adds its paint
// routine and, for a few kinds, mouse handlers and the routine of an internal command.
#pragma once
#include <string>
#include <string_view>

#include "platform/Application.h"
#include "platform/Window.h"
#include "ui/AppState.h"

namespace kv::ui {

// The chart area of every chart view, above its buttons.
inline constexpr platform::Rect ChartArea{3, 3, 637, 394};

class AnalysisWindow : public platform::Window {
 public:
  // Sets ViewState to `viewState` and loads the menu resource `menuName`.
  AnalysisWindow(platform::Application& app, platform::Window* parent, std::string title,
                 AppState& state, int viewState, std::string_view menuName);

  AppState& state() const { return state_; }
  int viewState() const { return viewState_; }

  // The shared command table.
  bool onCommand(int id) override;
  // Esc does what the window's Exit button does.
  bool onKey(platform::Key key) override;
  // The window manager's close button ends the program, as "Exit Program" does.
  void onCloseRequest() override;

  // The routines of the internal commands; a kind that has the part overrides one.
  virtual void refreshDatePanel() {}
  virtual void refreshPatterns() {}
  virtual void refreshSkipTable() {}
  virtual void applyEntryClick() {}

 protected:
  // After commands 101..106 and 601..649.
  void refreshAfterMenu();
  // After buttons 1011, 1012, 1015, 1016.
  void refreshAfterSetting();

 private:
  AppState& state_;
  int viewState_;
};

}  // namespace kv::ui
