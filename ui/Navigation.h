// Going from window to window: which windows open over the main window and when, the two
// kinds of Exit and the end of the program, keeping the main window's grayed menu items
// in step with the windows over it. (The windows themselves lie on the application's
// stack; this is the program's rule for walking it.)
#pragma once
#include <span>

#include "ui/AnalysisWindow.h"

namespace kv::ui {

// The main window's menu items that belong to no window kind ("About", the Draws menu and
// its help): enabled only while the main window is on top.
std::span<const int> mainWindowItems();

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
// "Exit Program": ends the program, only from the main window.
void endProgram(AnalysisWindow& receiver);

}  // namespace kv::ui
