// The three date selection windows: a month calendar, the date and the seven numbers of
// the selected draw, buttons and menu items that step through the draws, and button 1020
// that opens the window working on the picked draw.
#pragma once
#include <optional>

#include "ui/AnalysisWindow.h"
#include "ui/Draw.h"

namespace kv::ui {

enum class DateWindowKind {
  FrequencyChart,  // SelectedDraw over the archive, opens the frequency chart
  Entry,           // EntryDraw over RecentDraws 1..209, opens data entry
  TrendGraph,      // SelectedDraw over the archive, opens the trend graph
};

// Frames, heading, prompt, the calendar ruling and the number boxes.
void paintDateWindowFrame(DeviceContext& dc, DateWindowKind kind);
// The date panel: weekday row, date line, month title, month grid with the selected day
// framed in red, and the seven numbers. Rewrites the shared date texts of `s`.
void paintDatePanel(DeviceContext& dc, AppState& s, DateWindowKind kind);

// The selection after a navigation command, kept within its limits; nullopt when the
// command does not move that selection.
std::optional<int> stepArchiveSelection(int command, int selectedDraw, int archiveCount);
std::optional<int> stepEntrySelection(int command, int entryDraw);

class DateSelectionWindow : public AnalysisWindow {
 public:
  DateWindowKind kind() const { return kind_; }

  void paint(DeviceContext& dc) override;
  bool onCommand(int id) override;
  void refreshDatePanel() override;
  void childExiting() override;

 protected:
  DateSelectionWindow(Application& app, AnalysisWindow* parent, AppState& s,
                      DateWindowKind kind);

 private:
  void navigate(int newSelection);
  void openSelected();

  DateWindowKind kind_;
};

class FrequencyChartDateWindow final : public DateSelectionWindow {
 public:
  FrequencyChartDateWindow(Application& app, AnalysisWindow* parent, AppState& s)
      : DateSelectionWindow(app, parent, s, DateWindowKind::FrequencyChart) {}
};

class EntryDateWindow final : public DateSelectionWindow {
 public:
  EntryDateWindow(Application& app, AnalysisWindow* parent, AppState& s)
      : DateSelectionWindow(app, parent, s, DateWindowKind::Entry) {}
};

class TrendGraphDateWindow final : public DateSelectionWindow {
 public:
  TrendGraphDateWindow(Application& app, AnalysisWindow* parent, AppState& s)
      : DateSelectionWindow(app, parent, s, DateWindowKind::TrendGraph) {}
};

}  // namespace kv::ui
