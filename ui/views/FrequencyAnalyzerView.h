// The "Frequency Analyzer" window: a bar chart of how many times each number was drawn
// in the chosen period, with or without the bonus number.
#pragma once
#include "platform/DeviceContext.h"
#include "ui/AnalysisWindow.h"

namespace kv::ui {

void paintFrequencyAnalyzer(platform::DeviceContext& dc, const AppState& s);

}  // namespace kv::ui
