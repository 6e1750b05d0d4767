// Ctrl+S in any window: the window as the user sees it (menu bar and buttons included) is
// kept at once and written as a PNG picture where a Save As dialog says.
#pragma once
#include <string>
#include <string_view>

#include "ui/AnalysisWindow.h"

namespace kv::ui {

void saveWindowPicture(AnalysisWindow& window);

// The name the dialog offers: "korvalen.png" for the main window, else the title in small
// letters and dashes after "korvalen-" ("korvalen-overdue-chart.png").
std::string pictureFileName(std::string_view title);

}  // namespace kv::ui
