// The "Random Numbers Generator" window: the current random set in ascending order as
// large dot-matrix digits in six coloured boxes, and a button for a new set.
#pragma once
#include "platform/DeviceContext.h"
#include "ui/AnalysisWindow.h"

namespace kv::ui {

class RandomGeneratorWindow : public AnalysisWindow {
 public:
  RandomGeneratorWindow(Application& app, AnalysisWindow* parent, AppState& s);
  void paint(platform::DeviceContext& dc) override;
  bool onCommand(int id) override;
};

void paintRandomGenerator(platform::DeviceContext& dc, AppState& s);

}  // namespace kv::ui
