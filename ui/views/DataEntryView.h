// The "Enter New Data" window (ViewState 13): the date and seven slots of the draw being
// entered or changed, and a 7 x 7 grid of numbers that left and right clicks pick from.
#pragma once
#include "core/DataEntry.h"
#include "ui/AnalysisWindow.h"

namespace kv::ui {

// Painting up to the application step: frames, hints, date, empty slots and the grid.
// Disarms the pending click (x = kClickRedrawOnly), so that the application step the
// window runs next redraws the entry without applying the click a second time.
void paintDataEntry(platform::DeviceContext& dc, const AppState& s, core::PendingClick& click);
// The application step: applies the pending click to the buffer, then writes the slots,
// the selection frames and the VALID / INVALID line.
void drawEntryClick(platform::DeviceContext& dc, core::EntryBuffer& buffer,
                    core::PendingClick& click);

class DataEntryWindow : public AnalysisWindow {
 public:
  DataEntryWindow(Application& app, AnalysisWindow* parent, AppState& s);

  void paint(platform::DeviceContext& dc) override;
  void onLeftButtonDown(int x, int y) override;
  void onRightButtonDown(int x, int y) override;
  // Its own Save button first, the shared table for the rest.
  bool onCommand(int id) override;
  // ApplyEntryClick: the last press, drawn at once through a device context of its own.
  void applyEntryClick() override;

  const core::EntryBuffer& buffer() const { return buffer_; }
  const core::PendingClick& pendingClick() const { return click_; }

 private:
  void press(int x, int y, core::ClickKind kind);
  void save();

  core::EntryBuffer buffer_;
  core::PendingClick click_;
};

}  // namespace kv::ui
