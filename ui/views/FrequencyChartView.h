// The frequency chart (ViewState 11): how often each number was drawn from the first
// archive draw up to the draw picked in the "Frequency Chart - Select Date" window.
#pragma once
#include "ui/AnalysisWindow.h"
#include "ui/Draw.h"

namespace kv::ui {

// The whole chart, counted afresh from the archive up to SelectedDraw.
void paintFrequencyChart(DeviceContext& dc, const AppState& s);

class FrequencyChartWindow : public AnalysisWindow {
 public:
  FrequencyChartWindow(Application& app, AnalysisWindow* parent, AppState& s);
  void paint(DeviceContext& dc) override;
};

}  // namespace kv::ui
