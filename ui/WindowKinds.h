// The window kinds of the program, in one table: which window lies over which, how it is
// opened, its title, menu and help. Adding a window kind means a ViewState, a row of the
// table (WindowKinds.cpp), the view file and its resources.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "ui/ButtonRows.h"
#include "ui/Command.h"

namespace kv::platform {
class Application;
class DeviceContext;
}

namespace kv::ui {

class AnalysisWindow;
struct AppState;
struct DateWindowConfig;

// ViewState, the program-wide value that says which window is on top; the numbers are
// the ones the program has always used.
enum class ViewState : std::int16_t {
  Main = 0,
  FrequencyAnalyzer = 1,
  RegressionAnalyzer = 2,
  ConjunctionAnalyzer = 3,
  OverdueChart = 4,
  FrequencyChartDate = 5,
  Patterns = 6,
  EntryDate = 7,
  TrendGraphDate = 8,
  SkippingHabit = 9,
  RandomGenerator = 10,
  FrequencyChart = 11,
  TrendGraph = 12,
  DataEntry = 13,
  DrawStatistics = 14,
  ObservedExpected = 15,
  PairsTriples = 16,
  TicketChecker = 17,
  LineGenerator = 18,
};
// One past the last ViewState: the number of rows of the table.
inline constexpr int kWindowKindCount = 19;

// A help command and the dialog resource it opens.
struct HelpItem {
  int command = 0;  // 0: none
  std::string_view dialog;
};

// Builds the window of a kind over `parent`, the window it is opened from.
using OpenWindow = std::unique_ptr<AnalysisWindow> (*)(platform::Application& app,
                                                       AnalysisWindow& parent, AppState& s);
// Draws a window of a kind from the shared values.
using PaintRoutine = void (*)(platform::DeviceContext& dc, const AppState& s);

struct WindowKind {
  ViewState view;
  std::string_view title;
  std::string_view menu;  // the menu resource
  // The window it lies over and the command of that window that opens it. The main
  // window lies over nothing: its parent is itself and its opener 0.
  ViewState parent;
  int opener;
  // The help item of its own menu, and its item in the main window's Help menu (grayed
  // with "About" while another window covers the main window).
  HelpItem help;
  HelpItem mainHelp;
  // Opening it starts TimePeriod from the first period again.
  bool resetsTimePeriod;
  OpenWindow open;  // null for the main window, which the program builds at start-up
  // A kind that only paints opens with painted<ViewState> (ui/PaintedWindow.h) and draws
  // with `paint`; the others leave it null.
  PaintRoutine paint = nullptr;
  // Its buttons (each one the command it sends), and its commands of menu items and keys
  // that are no button; the shared commands (ui/SharedCommands.h) come after these.
  std::span<const ButtonSpec> buttons = {};
  std::span<const Command> commands = {};
  // A date selection window opens with dateWindow<ViewState>
  // (ui/views/DateSelectionWindow.h): what it selects, where it starts, its prompt.
  const DateWindowConfig* dates = nullptr;
};

// Every kind, in ViewState order.
std::span<const WindowKind> windowKinds();
const WindowKind& kindOf(ViewState view);
// The kind that `command` opens over a window of kind `parent`; null if none.
const WindowKind* kindOpenedBy(ViewState parent, int command);
// A window opened from a date selection window rather than from the main window.
bool isSecondLevel(ViewState view);

}  // namespace kv::ui
