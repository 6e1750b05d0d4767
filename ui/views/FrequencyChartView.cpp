// Temporary placeholder for the window of ViewState 11.
#include "ui/views/PlaceholderWindow.h"

namespace kv::ui {

WindowPtr makeFrequencyChartWindow(Application& app, Window* parent, AppState& s) {
  return makePlaceholder(app, parent, s, 11, "Frequency Chart", "menu_1", {
    {1011, "Bonus INCL", 373, 396, 95, 40},
    {1012, "Bonus EXCL", 468, 396, 95, 40},
    {1017, "Exit", 563, 396, 70, 40},
  });
}

}  // namespace kv::ui
