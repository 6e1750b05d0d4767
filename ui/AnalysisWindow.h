// The one window class of the program: every window kind shares its command table, so
// a button id or menu command means the same in every window. A kind adds its paint
// routine and, where it has them, mouse handlers and its own way of redrawing after a
// setting changes.
#pragma once
#include <span>

#include "platform/Application.h"
#include "platform/Window.h"
#include "ui/AppState.h"
#include "ui/ButtonRows.h"
#include "ui/WindowKinds.h"

namespace kv::ui {

using platform::Application;

// The chart area of every chart view, above its buttons.
inline constexpr platform::Rect ChartArea{3, 3, 637, 394};

class AnalysisWindow : public platform::Window {
 public:
  // Takes the title and menu of `view` from the kind table and sets ViewState to it.
  AnalysisWindow(Application& app, AnalysisWindow* parent, AppState& state, ViewState view);

  AppState& state() const { return state_; }
  ViewState view() const { return view_; }
  // The window this one was opened from (null for the main window).
  AnalysisWindow* parentWindow() const { return parentWindow_; }

  // The shared command table.
  bool onCommand(int id) override;
  // Esc does what the window's Exit button does; F1 opens the window's help, as its
  // menu's help item does.
  bool onKey(platform::Key key) override;
  // The window manager's close button ends the program, as "Exit Program" does.
  void onCloseRequest() override;

  // The window opened from this one leaves through its Exit (button 1017): a kind that
  // grayed its menu items when it opened the window takes them and ViewState back.
  virtual void childExiting() {}

 protected:
  // Creates the buttons of the table in its order.
  void addButtons(std::span<const ButtonSpec> buttons);

  // Redraws what a TimePeriod or TestedNumber menu command changed (commands 101..106
  // and 601..649); the whole chart area unless the kind knows better.
  virtual void refreshAfterMenu();
  // Redraws what a bonus or number button changed (buttons 1011, 1012, 1015, 1016).
  virtual void refreshAfterSetting();

 private:
  AnalysisWindow* parentWindow_;
  AppState& state_;
  ViewState view_;
};

// ViewState: the kind of the window on top of the stack, so it never disagrees with it
// (the main window's while no window is open).
ViewState viewOnTop(const Application& app);

}  // namespace kv::ui
