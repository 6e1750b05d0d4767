/*
 * Gathers the names of menus and dialogs from the kind table and the main window's items.
 */
#include "ui/RequiredResources.h"

#include <algorithm>

#include "ui/Navigation.h"
#include "ui/Shell.h"
#include "ui/WindowKinds.h"
#include "ui/views/LineGeneratorView.h"

namespace kv::ui {

std::vector<std::string_view> requiredMenus() {
  std::vector<std::string_view> names;
  for (const WindowKind& kind : windowKinds()) names.push_back(kind.menu);
  return names;
}

std::vector<std::string_view> requiredDialogs() {
  std::vector<std::string_view> names{kLineSettingsDialog};
  for (const int id : mainWindowItems()) names.push_back(dialogForCommand(id));
  for (const WindowKind& kind : windowKinds()) {
    names.push_back(kind.help.dialog);
    names.push_back(kind.mainHelp.dialog);
  }
  // Rows without a help dialog and items without one gave empty names. Sorting must precede
  // unique, which drops only neighbouring repeats, such as a dialog named as both help and
  // mainHelp.
  std::erase(names, std::string_view());
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

}  // namespace kv::ui
