// Every help and About command's dialog, found in the kind table or among the main
// window's own items.
#include "ui/Shell.h"

#include "ui/Commands.h"

namespace kv::ui {

std::string_view dialogForCommand(int id) {
  if (id == cmd::About) return "About";
  if (id == cmd::DrawsMenuHelp) return "DIALOG_DRAWS";
  if (id == cmd::DownloadHelp) return "DIALOG_DOWNLOAD";
  for (const WindowKind& kind : windowKinds()) {
    if (kind.help.command == id) return kind.help.dialog;
    if (kind.mainHelp.command == id) return kind.mainHelp.dialog;
  }
  return {};
}

int helpCommandFor(ViewState view) {
  if (const int own = kindOf(view).help.command) return own;
  for (const WindowKind& kind : windowKinds())
    if (kind.mainHelp.command != 0) return kind.mainHelp.command;
  return 0;
}

}  // namespace kv::ui
