// The handlers of the shared command table that belong to no single view: opening a
// window from the main window, the two kinds of Exit, and the dialog of each help command.
#pragma once
#include <span>
#include <string_view>

#include "ui/AnalysisWindow.h"

namespace kv::ui {

// The main window's menu items that belong to no window kind ("About", the Draws menu and
// its help): enabled only while the main window is on top.
std::span<const int> mainWindowItems();

// The dialog resource that a help or About command opens; empty for any other id.
std::string_view dialogForCommand(int id);
// The help command that F1 gives in a window of the kind: the help item of its menu, or
// in the main window the first item of its Help menu.
int helpCommandFor(ViewState view);

// Grays (or enables again) the main window's own menu items ("About", the Draws menu and its
// help), its help item of every kind and the menu items that open a window.
void grayMainMenu(platform::Window& mainWindow);
void enableMainMenu(platform::Window& mainWindow);

// The opener of a kind that lies over the main window (buttons 1000..1009): opens it over
// the main window, only while the main window is on top (ViewState Main).
void openFromMainWindow(AnalysisWindow& receiver, const WindowKind& kind);

// Button 1013: back to the main window (not from the windows opened by a date selection).
void exitToMain(AnalysisWindow& window);
// Button 1017: back to the date selection window that opened this one.
void exitToSelection(AnalysisWindow& window);

}  // namespace kv::ui
