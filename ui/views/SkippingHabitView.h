// The skipping habit table (ViewState 9): how many times the tested number skipped 0..98
// draws, or 99 or more, between successive drawings, for the skips ending in the period.
#pragma once
#include "ui/AnalysisWindow.h"
#include "ui/Draw.h"
#include "ui/views/Views.h"

namespace kv::ui {

// The fixed grid: frame, headings, thin and thick lines, captions.
void paintSkipTableGrid(DeviceContext& dc);
// The table routine (RefreshSkipTable): recounts the skips and writes the cells, the
// tested number, the bonus word and the period caption.
void paintSkipTable(DeviceContext& dc, const AppState& s);

class SkippingHabitWindow final : public AnalysisWindow {
 public:
  SkippingHabitWindow(Application& app, Window* parent, AppState& s);
  void paint(DeviceContext& dc) override;
  void refreshSkipTable() override;
};

}  // namespace kv::ui
