// The "Patterns" window (ViewState 6): the past two years' draws as a grid of marks, one
// column per draw and one row per number, with the indicated number in yellow.
#pragma once
#include <cstdint>

#include "ui/AnalysisWindow.h"

namespace kv::ui {

// No click waiting for the grid routine.
inline constexpr std::int16_t kNoPatternsClick = -1;

// The fixed parts: frame, column ticks and captions.
void paintPatternsFixedParts(platform::DeviceContext& dc);
// The grid routine: turns a pending click into the TestedNumber (and clears it), then
// writes the bonus caption and the indicated number and redraws every mark.
void drawPatternsGrid(platform::DeviceContext& dc, AppState& s, std::int16_t& pendingClickY);

class PatternsWindow : public AnalysisWindow {
 public:
  PatternsWindow(Application& app, AnalysisWindow* parent, AppState& s);

  void paint(platform::DeviceContext& dc) override;
  void onLeftButtonDown(int x, int y) override;

 protected:
  // The bonus buttons recolour the grid at once.
  void refreshAfterSetting() override;

 private:
  // The grid at once, through a device context of its own.
  void redrawGrid();

  std::int16_t pendingClickY_ = kNoPatternsClick;
};

}  // namespace kv::ui
