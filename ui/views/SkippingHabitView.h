// The skipping habit table (ViewState 9): how many times the tested number skipped 0..98
// draws, or 99 or more, between successive drawings, for the skips ending in the period.
#pragma once
#include "ui/AnalysisWindow.h"
#include "ui/Draw.h"

namespace kv::ui {

// The fixed grid: frame, headings, thin and thick lines, captions.
void paintSkipTableGrid(DeviceContext& dc);
// The table routine: recounts the skips and writes the cells, the
// tested number, the bonus word and the period caption.
void paintSkipTable(DeviceContext& dc, const AppState& s);

class SkippingHabitWindow : public AnalysisWindow {
 public:
  SkippingHabitWindow(Application& app, AnalysisWindow* parent, AppState& s);
  void paint(DeviceContext& dc) override;

 protected:
  // Every setting redraws the table at once, leaving the rest of the window alone.
  void refreshAfterMenu() override;
  void refreshAfterSetting() override;

 private:
  // The table at once, through a device context of its own.
  void redrawTable();
};

}  // namespace kv::ui
