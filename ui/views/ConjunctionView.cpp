// Temporary placeholder for the window of ViewState 3.
#include "ui/views/PlaceholderWindow.h"

namespace kv::ui {

WindowPtr makeConjunctionAnalyzerWindow(Application& app, Window* parent, AppState& s) {
  return makePlaceholder(app, parent, s, 3, "Conjunction Analyzer", "menu3", {
    {1011, "Bonus # INCLUDED", 7, 395, 223, 40},
    {1012, "Bonus # EXCLUDED", 230, 395, 223, 40},
    {1013, "Exit", 453, 395, 179, 40},
  });
}

}  // namespace kv::ui
