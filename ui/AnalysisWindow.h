// The one window class of the program. A window's buttons and commands come from its
// kind's row of the table (ui/WindowKinds.cpp) and the shared commands
// (ui/SharedCommands.h): a command id or key that arrives is looked up there. A kind adds
// its paint routine and, where it has them, mouse handlers and its own way of redrawing
// after a setting changes.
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
  // Takes the title, menu and buttons of `view` from the kind table and sets ViewState to
  // it.
  AnalysisWindow(Application& app, AnalysisWindow* parent, AppState& state, ViewState view);

  AppState& state() const { return state_; }
  ViewState view() const { return view_; }
  // The window this one was opened from (null for the main window).
  AnalysisWindow* parentWindow() const { return parentWindow_; }

  // Runs the window's command with the id (its kind's, else a shared one, else an opener
  // of the main window or a help or About item); false when it has none.
  bool onCommand(int id) override;
  // The key of one of the window's commands runs it (Esc: its Exit button); F1 opens the
  // window's help, as its menu's help item does.
  bool onKey(platform::Key key) override;
  // The window manager's close button ends the program, as "Exit Program" does.
  void onCloseRequest() override;

  // Opens the window of `kind` over this one (a window opened from a date selection
  // window): while it is open this window is covered and its commands with an
  // availability are grayed.
  void openCovering(const WindowKind& kind);
  bool covered() const { return covered_; }
  // The window opened with openCovering leaves through its Exit (button 1017).
  void childExiting();

  // Redraws what a TimePeriod or TestedNumber menu command changed (commands 101..106
  // and 601..649); the whole chart area unless the kind knows better.
  virtual void refreshAfterMenu();
  // Redraws what a bonus or number button changed (buttons 1011, 1012, 1015, 1016).
  virtual void refreshAfterSetting();

 private:
  // The command of the window that answers the id, or has the key; null if none.
  const Command* commandFor(int id) const;
  const Command* commandForKey(platform::Key key) const;
  // Grays or enables the menu items of the commands that have an availability.
  void showCommandStates();

  AnalysisWindow* parentWindow_;
  AppState& state_;
  ViewState view_;
  bool covered_ = false;
};

// ViewState: the kind of the window on top of the stack, so it never disagrees with it
// (the main window's while no window is open).
ViewState viewOnTop(const Application& app);

// The availability of the commands that work only while their window is not covered by
// the window it opened (a date selection window's while its second window is open).
bool whileUncovered(const AnalysisWindow& window);

}  // namespace kv::ui
