// The window's command lookup and the shared commands: settings shared by all windows,
// the Exit buttons, the periods and numbers of the menus, the help dialogs.
#include "ui/AnalysisWindow.h"

#include <array>
#include <string>

#include "ui/Commands.h"
#include "ui/Navigation.h"
#include "ui/Shell.h"
#include "ui/WindowPicture.h"

namespace kv::ui {
namespace {

// Turns the command ids and keys that reach a window into actions. onCommand tries the window's
// own buttons and commands, then this shared table, then the main window's openers and the help
// dialogs; onKey searches the window's own row and handles F1 itself. The setting handlers write
// to the AppState that the windows share and then ask their window for a redraw through a virtual
// method. The covered flag feeds the availability tests, and the menu items must be updated
// whenever it changes.
constexpr std::array<const Command*, 10> kShared{
    &kExitProgram, &kBonusIncluded, &kBonusExcluded, &kExit,    &kNumberDown,
    &kNumberUp,    &kExitToSelection, &kSavePicture, &kPeriods, &kTestedNumbers,
};

// Runs the command unless it may not run now, when it does nothing.
void run(const Command& command, AnalysisWindow& window, int id) {
  // A command without a test may run at any time. The test is needed here as well as in the menu,
  // because a key reaches this point without passing a grayed item.
  if (command.enabled && !command.enabled(window)) return;
  // The id goes along so that a command answering a range can tell which item was chosen.
  command.run(window, id);
}

}  // namespace

// ---- The shared commands -----------------------------------------------------------------

std::span<const Command* const> sharedCommands() { return kShared; }

void exitProgram(AnalysisWindow& window, int /*id*/) { endProgram(window); }

void includeBonus(AnalysisWindow& window, int /*id*/) {
  window.state().countedPerDraw = 7;
  window.refreshAfterSetting();
}

void excludeBonus(AnalysisWindow& window, int /*id*/) {
  window.state().countedPerDraw = 6;
  window.refreshAfterSetting();
}

// The tested number steps round: below 1 is 49, above 49 is 1.
void testedNumberDown(AnalysisWindow& window, int /*id*/) {
  std::int16_t& n = window.state().testedNumber;
  // The comparison is <= so that a value below 1 also lands on 49; 1 becomes 49 and 30 becomes 29.
  n = n <= 1 ? std::int16_t{49} : static_cast<std::int16_t>(n - 1);
  window.refreshAfterSetting();
}

void testedNumberUp(AnalysisWindow& window, int /*id*/) {
  std::int16_t& n = window.state().testedNumber;
  n = n >= 49 ? std::int16_t{1} : static_cast<std::int16_t>(n + 1);
  window.refreshAfterSetting();
}

void exitToMainWindow(AnalysisWindow& window, int /*id*/) { exitToMain(window); }

void exitToSelectionWindow(AnalysisWindow& window, int /*id*/) { exitToSelection(window); }

void savePicture(AnalysisWindow& window, int /*id*/) { saveWindowPicture(window); }

void choosePeriod(AnalysisWindow& window, int id) {
  // Ids run in step with the periods: 103 gives 103 - 101 + 1 = 3. Nothing is range-checked here,
  // so the command must answer no ids beyond the periods.
  window.state().timePeriod = static_cast<std::int16_t>(id - cmd::TimePeriodFirst + 1);
  window.refreshAfterMenu();
}

void chooseTestedNumber(AnalysisWindow& window, int id) {
  // Works as for the periods: 601 gives number 1 and 649 gives 49.
  window.state().testedNumber = static_cast<std::int16_t>(id - cmd::NumberFirst + 1);
  window.refreshAfterMenu();
}

void openKindFromMainWindow(AnalysisWindow& window, int id) {
  if (const WindowKind* kind = kindOpenedBy(ViewState::Main, id)) openFromMainWindow(window, *kind);
}

void showHelp(AnalysisWindow& window, int id) {
  if (std::string_view dialog = dialogForCommand(id); !dialog.empty())
    window.app().runModal(dialog, window);
}

// ---- The window ----------------------------------------------------------------------------

AnalysisWindow::AnalysisWindow(Application& app, AnalysisWindow* parent, AppState& state,
                               ViewState view)
    : platform::Window(app, parent, std::string(kindOf(view).title)),
      parentWindow_(parent),
      state_(state),
      view_(view) {
  const WindowKind& kind = kindOf(view);
  setMenu(kind.menu);
  // The period lives in the shared state, so opening such a window also discards the choice made
  // in an earlier one.
  if (kind.resetsTimePeriod) state_.timePeriod = 1;
  // A button carries its command's id, which is how a press finds its way back through commandFor.
  for (const ButtonSpec& b : kind.buttons)
    addButton(b.command->id, std::string(b.command->caption), b.x, b.y, b.width, b.height);
}

// The window's own row comes first, so its entry wins over a shared one with the same id, as the
// wide bonus buttons do over the plain ones. The result points into the tables and must not be
// deleted.
const Command* AnalysisWindow::commandFor(int id) const {
  const WindowKind& kind = kindOf(view_);
  for (const ButtonSpec& b : kind.buttons)
    if (b.command->answers(id)) return b.command;
  for (const Command& c : kind.commands)
    if (c.answers(id)) return &c;
  for (const Command* c : kShared)
    if (c->answers(id)) return c;
  return nullptr;
}

// Shared commands are not searched, so the key of one, such as Exit, works where the kind lists it
// among its buttons or commands.
const Command* AnalysisWindow::commandForKey(platform::Key key) const {
  const WindowKind& kind = kindOf(view_);
  for (const ButtonSpec& b : kind.buttons)
    if (b.command->key == key) return b.command;
  for (const Command& c : kind.commands)
    if (c.key == key) return &c;
  return nullptr;
}

bool AnalysisWindow::onCommand(int id) {
  if (const Command* command = commandFor(id)) {
    // An unavailable command still counts as handled: run does nothing, and the id is not passed
    // on to the openers or help dialogs.
    run(*command, *this, id);
    return true;
  }
  // Looks among the main window's openers whatever kind this window is, so its menu can offer them
  // too.
  if (kindOpenedBy(ViewState::Main, id)) {
    openKindFromMainWindow(*this, id);
    return true;
  }
  if (!dialogForCommand(id).empty()) {
    showHelp(*this, id);
    return true;
  }
  return false;
}

bool AnalysisWindow::onKey(platform::Key key) {
  if (key == platform::Key::F1) {
    const int help = helpCommandFor(view_);
    const platform::Menu* m = menu();
    // Going through onCommand gives F1 the same effect as the menu item, and a missing or grayed
    // item makes it do nothing. The key is consumed either way.
    if (m && m->has(help) && m->enabled(help)) onCommand(help);
    return true;
  }
  const Command* command = commandForKey(key);
  if (!command) return false;
  run(*command, *this, command->id);
  return true;
}

void AnalysisWindow::onCloseRequest() {
  if (platform::Window* mainWindow = app().mainWindow()) mainWindow->close();
}

void AnalysisWindow::openCovering(const WindowKind& kind) {
  // Must be set before showCommandStates, because availability tests such as whileUncovered read
  // it.
  covered_ = true;
  showCommandStates();
  app().createWindow(kind.open(app(), *this, state_));
}

// Undoes openCovering. The flag is cleared nowhere else, so a covering window that left without
// this call would keep the commands gray.
void AnalysisWindow::childExiting() {
  covered_ = false;
  showCommandStates();
}

void AnalysisWindow::showCommandStates() {
  platform::Menu* m = menu();
  if (!m) return;
  auto show = [&](const Command& c) {
    if (!c.enabled) return;
    // With id 101 and lastId 106 this covers six items; std::max still gives one pass when lastId
    // is below id.
    for (int id = c.id; id <= std::max(c.id, c.lastId); ++id) m->enable(id, c.enabled(*this));
  };
  const WindowKind& kind = kindOf(view_);
  for (const ButtonSpec& b : kind.buttons) show(*b.command);
  for (const Command& c : kind.commands) show(c);
}

void AnalysisWindow::refreshAfterMenu() { invalidate(ChartArea, false); }

void AnalysisWindow::refreshAfterSetting() { invalidate(ChartArea, false); }

ViewState viewOnTop(const Application& app) {
  // The cast gives null both for an empty stack and for a top window of another class, and both
  // count as the main window.
  const auto* top = dynamic_cast<const AnalysisWindow*>(app.topWindow());
  return top ? top->view() : ViewState::Main;
}

bool whileUncovered(const AnalysisWindow& window) { return !window.covered(); }

}  // namespace kv::ui
