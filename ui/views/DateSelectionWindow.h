// The three date selection windows: a month calendar, the date and the seven numbers of
// the selected draw, buttons and menu items that step through the draws, and button 1020
// that opens the window working on the picked draw.
#pragma once
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "core/PublishedResults.h"
#include "ui/AnalysisWindow.h"
#include "ui/Commands.h"
#include "ui/Draw.h"

namespace kv::ui {

// The archive indices a date window's selection runs over: the whole archive, or for the
// entry window the last 208 draws and the draw to come.
struct DrawRange {
  int first = 0;
  int last = 0;
};

// The draw a date window selects, and how: SelectedDraw over the whole archive, or
// EntryDraw over RecentDraws 1..209 (the last 208 draws and the draw to come).
struct DrawSelection {
  int AppState::*value;
  // The selection after a navigation command; nullopt when the command does not move it.
  std::optional<int> (*step)(int command, const AppState& s);
  // The archive indices it runs over.
  DrawRange (*range)(const core::DrawHistory& history);
  // The value of the selection at an archive index of the range.
  int (*valueAt)(int archiveIndex, const core::DrawHistory& history);
  core::DrawDate (*date)(const AppState& s);
  const core::DrawRecord& (*record)(const AppState& s);
};
extern const DrawSelection kArchiveSelection;
extern const DrawSelection kEntrySelection;

// What one date window is, beside its row of the kind table: what it selects, where the
// selection starts when it opens, its prompt and whether its menu has the archive steps
// ("Go Back" / "Go Forward", grayed with the help item while its second window is open).
struct DateWindowConfig {
  const DrawSelection& selection;
  int (*start)(const core::DrawHistory& history);
  std::string_view prompt;
  int promptX;
  bool hasArchiveSteps;
};
extern const DateWindowConfig kFrequencyChartDates;
extern const DateWindowConfig kEntryDates;
extern const DateWindowConfig kTrendGraphDates;

// The button that opens the window of the picked draw, Exit and the six steps.
constexpr std::array<ButtonSpec, 8> archiveDateButtons(std::string_view openCaption) {
  return {{
      {cmd::OpenSelected, openCaption, 318, 310, 310, 60},
      {cmd::Exit, "Exit", 318, 370, 310, 60},
      {cmd::OneDrawBack, "1 Draw Back", 10, 310, 150, 40},
      {cmd::EightDrawsBack, "8 Draws Back", 10, 350, 150, 40},
      {cmd::FirstEnteredDraw, "First Entered Draw", 10, 390, 150, 40},
      {cmd::OneDrawAhead, "1 Draw Ahead", 160, 310, 150, 40},
      {cmd::EightDrawsAhead, "8 Draws Ahead", 160, 350, 150, 40},
      {cmd::LastEnteredDraw, "Last Entered Draw", 160, 390, 150, 40},
  }};
}
inline constexpr std::array<ButtonSpec, 8> kFrequencyChartDateButtons =
    archiveDateButtons("View Chart");
inline constexpr std::array<ButtonSpec, 8> kTrendGraphDateButtons = archiveDateButtons("View Graph");
// The entry window has no "First Entered Draw": its "Last Entered Draw" takes the row.
inline constexpr std::array<ButtonSpec, 7> kEntryDateButtons{{
    {cmd::OpenSelected, "Enter/Change Data", 318, 310, 310, 60},
    {cmd::Exit, "Exit", 318, 370, 310, 60},
    {cmd::OneDrawBack, "1 Draw Back", 10, 310, 150, 40},
    {cmd::EightDrawsBack, "8 Draws Back", 10, 350, 150, 40},
    {cmd::OneDrawAhead, "1 Draw Ahead", 160, 310, 150, 40},
    {cmd::EightDrawsAhead, "8 Draws Ahead", 160, 350, 150, 40},
    {cmd::LastEnteredDraw, "Last Entered Draw", 10, 390, 300, 40},
}};

// Frames, heading, prompt, the calendar ruling and the number boxes.
void paintDateWindowFrame(DeviceContext& dc, const DateWindowConfig& config);
// The date panel: weekday row, date line, month title, month grid with the selected day
// framed in red, and the seven numbers. Rewrites the shared date texts of `s`.
void paintDatePanel(DeviceContext& dc, AppState& s, const DrawSelection& selection);

// The selection after a navigation command, kept within its limits; nullopt when the
// command does not move that selection.
std::optional<int> stepArchiveSelection(int command, int selectedDraw, int archiveCount);
std::optional<int> stepEntrySelection(int command, int entryDraw);

// The day of the shown month whose calendar cell holds the client point; nullopt outside
// the six week rows and on the blank cells before the first day and after the last.
std::optional<int> calendarDayAt(int x, int y, int year, int month);
// The draw of the range held on the day; nullopt when there was none.
std::optional<int> drawOnDay(const core::CalendarDate& day, DrawRange range);
// The last draw of the month before the given one, or the first draw of the month after;
// nullopt when the range has none there.
std::optional<int> lastDrawOfMonthBefore(int year, int month, DrawRange range);
std::optional<int> firstDrawOfMonthAfter(int year, int month, DrawRange range);

// A date selection window, built from its row of the kind table (its buttons and its
// DateWindowConfig).
class DateSelectionWindow final : public AnalysisWindow {
 public:
  DateSelectionWindow(Application& app, AnalysisWindow* parent, AppState& s, ViewState view);

  void paint(DeviceContext& dc) override;
  bool onCommand(int id) override;
  void childExiting() override;
  // A click on a day of the calendar with a draw selects that draw.
  void onLeftButtonDown(int x, int y) override;
  // Left / Right one draw, Up / Down eight, Home / End the first / last draw, PageUp /
  // PageDown the last draw of the month before / the first of the month after.
  bool onKey(platform::Key key) override;

 private:
  const DrawSelection& selection() const { return config_.selection; }
  void navigate(int newSelection);
  void redrawPanel();
  void openSelected();
  DrawRange range() const;
  // Selects the draw at an archive index of the range.
  void select(int archiveIndex);

  const DateWindowConfig& config_;
};

// The opener of a date window's row of the kind table.
template <ViewState View>
std::unique_ptr<AnalysisWindow> dateWindow(Application& app, AnalysisWindow& parent, AppState& s) {
  return std::make_unique<DateSelectionWindow>(app, &parent, s, View);
}

}  // namespace kv::ui
