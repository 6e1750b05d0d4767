// The program's help around its windows: the dialog of each help and About command, and
// the help F1 gives in each kind of window.
#pragma once
#include <string_view>

#include "ui/WindowKinds.h"

namespace kv::ui {

// The dialog resource that a help or About command opens; empty for any other id.
std::string_view dialogForCommand(int id);
// The help command that F1 gives in a window of the kind: the help item of its menu, or
// in the main window the first item of its Help menu.
int helpCommandFor(ViewState view);

}  // namespace kv::ui
