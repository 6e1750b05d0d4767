// The "Frequency Analyzer" window: a bar chart of how many times each number was drawn
// in the chosen period, with or without the bonus number.
#pragma once
#include "platform/DeviceContext.h"
#include "ui/AnalysisWindow.h"

namespace kv::ui {

class FrequencyAnalyzerWindow : public AnalysisWindow {
 public:
  FrequencyAnalyzerWindow(Application& app, AnalysisWindow* parent, AppState& s);
  void paint(platform::DeviceContext& dc) override;
};

void paintFrequencyAnalyzer(platform::DeviceContext& dc, const AppState& s);

}  // namespace kv::ui
