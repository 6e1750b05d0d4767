// The menu and dialog resources the windows look up by name: each kind's menu and help
// dialogs from the kind table, the dialogs of the main window's own commands and those a
// window opens by itself. The program checks its resources hold them all when it starts.
#pragma once
#include <string_view>
#include <vector>

namespace kv::ui {

std::vector<std::string_view> requiredMenus();
std::vector<std::string_view> requiredDialogs();

}  // namespace kv::ui
