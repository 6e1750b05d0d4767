// Temporary placeholder for the window of ViewState 4.
#include "ui/views/PlaceholderWindow.h"

namespace kv::ui {

WindowPtr makeOverdueChartWindow(Application& app, Window* parent, AppState& s) {
  return makePlaceholder(app, parent, s, 4, "'OVERDUE' Chart", "menu4", {
    {1011, "Bonus  Numbers  INCLUDED", 7, 395, 250, 40},
    {1012, "Bonus  Numbers  EXCLUDED", 257, 395, 250, 40},
    {1013, "Exit", 507, 395, 125, 40},
  });
}

}  // namespace kv::ui
