// The three date selection windows: a month calendar, the date and the seven numbers of
// the selected draw, buttons and menu items that step through the draws, and button 1020
// that opens the window working on the picked draw.
#pragma once
#include <optional>

#include "core/PublishedResults.h"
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

// The archive indices a date window's selection runs over: the whole archive, or for the
// entry window the last 208 draws and the draw to come.
struct DrawRange {
  int first = 0;
  int last = 0;
};
// The day of the shown month whose calendar cell holds the client point; nullopt outside
// the six week rows and on the blank cells before the first day and after the last.
std::optional<int> calendarDayAt(int x, int y, int year, int month);
// The draw of the range held on the day; nullopt when there was none.
std::optional<int> drawOnDay(const core::CalendarDate& day, DrawRange range);
// The last draw of the month before the given one, or the first draw of the month after;
// nullopt when the range has none there.
std::optional<int> lastDrawOfMonthBefore(int year, int month, DrawRange range);
std::optional<int> firstDrawOfMonthAfter(int year, int month, DrawRange range);

class DateSelectionWindow : public AnalysisWindow {
 public:
  DateWindowKind kind() const { return kind_; }

  void paint(DeviceContext& dc) override;
  bool onCommand(int id) override;
  void refreshDatePanel() override;
  void childExiting() override;
  // A click on a day of the calendar with a draw selects that draw.
  void onLeftButtonDown(int x, int y) override;
  // Left / Right one draw, Up / Down eight, Home / End the first / last draw, PageUp /
  // PageDown the last draw of the month before / the first of the month after.
  bool onKey(platform::Key key) override;

 protected:
  DateSelectionWindow(Application& app, AnalysisWindow* parent, AppState& s,
                      DateWindowKind kind);

 private:
  void navigate(int newSelection);
  void openSelected();
  DrawRange range() const;
  // Selects the draw at an archive index of the range.
  void select(int archiveIndex);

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
