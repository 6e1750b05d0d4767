// The "Regression Analyzer" window: the tested number's drawings over the past 208 draws
// as bars, with one regression line and one row of values per period.
#pragma once
#include "platform/DeviceContext.h"
#include "ui/AnalysisWindow.h"

namespace kv::ui {

void paintRegressionAnalyzer(platform::DeviceContext& dc, const AppState& s);

}  // namespace kv::ui
