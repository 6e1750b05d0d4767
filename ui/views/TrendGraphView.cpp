// Temporary placeholder for the window of ViewState 12.
#include "ui/views/PlaceholderWindow.h"

namespace kv::ui {

WindowPtr makeTrendGraphWindow(Application& app, Window* parent, AppState& s) {
  return makePlaceholder(app, parent, s, 12, "Trend Graph", "menu_2", {
    {1011, "Bonus # INCLUDED", 7, 395, 153, 40},
    {1012, "Bonus # EXCLUDED", 160, 395, 153, 40},
    {1015, "Number DN", 313, 395, 106, 40},
    {1016, "Number UP", 419, 395, 106, 40},
    {1017, "Exit", 525, 395, 107, 40},
  });
}

}  // namespace kv::ui
