// The trend graph (ViewState 12): the drawing frequency of the tested number over up to
// 600 draws from the draw picked in the "Archives - Trend Graph Select Date" window.
#pragma once
#include "ui/AnalysisWindow.h"
#include "ui/Draw.h"

namespace kv::ui {

// The whole graph, traced afresh from the archive from SelectedDraw on.
void paintTrendGraph(DeviceContext& dc, const AppState& s);

}  // namespace kv::ui
