// Temporary placeholder for the window of ViewState 13.
#include "ui/views/PlaceholderWindow.h"

namespace kv::ui {

WindowPtr makeDataEntryWindow(Application& app, Window* parent, AppState& s) {
  return makePlaceholder(app, parent, s, 13, "Enter New Data", "menu_3", {
    {1000, "Save New Data and Exit", 353, 67, 279, 80},
    {1017, "Exit without Saving", 353, 356, 279, 80},
  });
}

}  // namespace kv::ui
