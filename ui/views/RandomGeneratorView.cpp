// Temporary placeholder for the window of ViewState 10.
#include "ui/views/PlaceholderWindow.h"

namespace kv::ui {

WindowPtr makeRandomGeneratorWindow(Application& app, Window* parent, AppState& s) {
  return makePlaceholder(app, parent, s, 10, "Random Numbers Generator", "menu0", {
    {1019, "Generate New Random Numbers", 7, 386, 410, 50},
    {1013, "Exit", 417, 386, 215, 50},
  });
}

}  // namespace kv::ui
