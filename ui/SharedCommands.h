// The commands every window kind shares, so that a button id or menu command means the
// same in every window: the bonus and number settings, the two Exits, the periods and
// numbers of the menus, Ctrl+S, "Exit Program". A button that shows one under another
// caption is another object with its id and action (the wide bonus buttons of
// ui/ButtonRows.h).
#pragma once
#include <span>

#include "ui/Command.h"
#include "ui/Commands.h"

namespace kv::ui {

// What they do.
void exitProgram(AnalysisWindow& window, int id);
void includeBonus(AnalysisWindow& window, int id);
void excludeBonus(AnalysisWindow& window, int id);
void testedNumberDown(AnalysisWindow& window, int id);
void testedNumberUp(AnalysisWindow& window, int id);
void exitToMainWindow(AnalysisWindow& window, int id);
void exitToSelectionWindow(AnalysisWindow& window, int id);
void savePicture(AnalysisWindow& window, int id);
void choosePeriod(AnalysisWindow& window, int id);
void chooseTestedNumber(AnalysisWindow& window, int id);
// Opens the kind whose opener the id is, over the main window (ui/Shell.h).
void openKindFromMainWindow(AnalysisWindow& window, int id);
// The help or About dialog of the id (ui/Shell.h).
void showHelp(AnalysisWindow& window, int id);

using platform::Key;

inline constexpr Command kExitProgram{cmd::ExitProgram, "Exit Program", exitProgram};
inline constexpr Command kBonusIncluded{cmd::BonusIncluded, "Bonus # INCLUDED", includeBonus};
inline constexpr Command kBonusExcluded{cmd::BonusExcluded, "Bonus # EXCLUDED", excludeBonus};
inline constexpr Command kNumberDown{cmd::NumberDown, "Number DN", testedNumberDown};
inline constexpr Command kNumberUp{cmd::NumberUp, "Number UP", testedNumberUp};
// Esc does what the window's Exit button does.
inline constexpr Command kExit{cmd::Exit, "Exit", exitToMainWindow, Key::Escape};
inline constexpr Command kExitToSelection{cmd::ExitToSelection, "Exit", exitToSelectionWindow,
                                          Key::Escape};
inline constexpr Command kSavePicture{cmd::SavePicture, {}, savePicture};
inline constexpr Command kPeriods{cmd::TimePeriodFirst, {}, choosePeriod, {}, nullptr,
                                  cmd::TimePeriodLast};
inline constexpr Command kTestedNumbers{cmd::NumberFirst, {}, chooseTestedNumber, {}, nullptr,
                                        cmd::NumberLast};

// Looked up after a window's own commands.
std::span<const Command* const> sharedCommands();

}  // namespace kv::ui
