// The "Draw Statistics" window: the draws of the chosen period counted by the make-up of
// their six numbers, each class beside what a fair draw gives.
#pragma once
#include "platform/DeviceContext.h"
#include "ui/AnalysisWindow.h"

namespace kv::ui {

class DrawStatisticsWindow : public AnalysisWindow {
 public:
  DrawStatisticsWindow(Application& app, AnalysisWindow* parent, AppState& s);
  void paint(platform::DeviceContext& dc) override;
};

void paintDrawStatistics(platform::DeviceContext& dc, const AppState& s);

}  // namespace kv::ui
