// Temporary placeholders for the three date selection windows (ViewState 5, 7, 8).
#include "ui/views/PlaceholderWindow.h"

namespace kv::ui {

WindowPtr makeFrequencyChartDateWindow(Application& app, Window* parent, AppState& s) {
  return makePlaceholder(app, parent, s, 5, "Frequency Chart - Select Date", "menu5",
                         {{1020, "View Chart", 318, 310, 310, 60},
                          {1013, "Exit", 318, 370, 310, 60},
                          {1021, "1 Draw Back", 10, 310, 150, 40},
                          {1023, "8 Draws Back", 10, 350, 150, 40},
                          {1025, "First Entered Draw", 10, 390, 150, 40},
                          {1022, "1 Draw Ahead", 160, 310, 150, 40},
                          {1024, "8 Draws Ahead", 160, 350, 150, 40},
                          {1026, "Last Entered Draw", 160, 390, 150, 40}});
}

WindowPtr makeEntryDateWindow(Application& app, Window* parent, AppState& s) {
  return makePlaceholder(app, parent, s, 7, "Enter New or Change Old Data - Select Date", "menu7",
                         {{1020, "Enter/Change Data", 318, 310, 310, 60},
                          {1013, "Exit", 318, 370, 310, 60},
                          {1021, "1 Draw Back", 10, 310, 150, 40},
                          {1023, "8 Draws Back", 10, 350, 150, 40},
                          {1022, "1 Draw Ahead", 160, 310, 150, 40},
                          {1024, "8 Draws Ahead", 160, 350, 150, 40},
                          {1026, "Last Entered Draw", 10, 390, 300, 40}});
}

WindowPtr makeTrendGraphDateWindow(Application& app, Window* parent, AppState& s) {
  return makePlaceholder(app, parent, s, 8, "Archives - Trend Graph Select Date", "menu8",
                         {{1020, "View Graph", 318, 310, 310, 60},
                          {1013, "Exit", 318, 370, 310, 60},
                          {1021, "1 Draw Back", 10, 310, 150, 40},
                          {1023, "8 Draws Back", 10, 350, 150, 40},
                          {1025, "First Entered Draw", 10, 390, 150, 40},
                          {1022, "1 Draw Ahead", 160, 310, 150, 40},
                          {1024, "8 Draws Ahead", 160, 350, 150, 40},
                          {1026, "Last Entered Draw", 160, 390, 150, 40}});
}

}  // namespace kv::ui
