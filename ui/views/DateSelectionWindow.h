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
  core::Date (*date)(const AppState& s);
  const core::DrawRecord& (*record)(const AppState& s);
};
extern const DrawSelection kArchiveSelection;
extern const DrawSelection kEntrySelection;

// What one date window is, beside its buttons and commands in its row of the kind table:
// what it selects, where the selection starts when it opens, and its prompt.
struct DateWindowConfig {
  const DrawSelection& selection;
  int (*start)(const core::DrawHistory& history);
  std::string_view prompt;
  int promptX;
};
extern const DateWindowConfig kFrequencyChartDates;
extern const DateWindowConfig kEntryDates;
extern const DateWindowConfig kTrendGraphDates;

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
std::optional<int> drawOnDay(const core::Date& day, DrawRange range);
// The last draw of the month before the given one, or the first draw of the month after;
// nullopt when the range has none there.
std::optional<int> lastDrawOfMonthBefore(int year, int month, DrawRange range);
std::optional<int> firstDrawOfMonthAfter(int year, int month, DrawRange range);

// A date selection window, built from its row of the kind table (its buttons, its
// commands and its DateWindowConfig). Its commands work only while the window it opened
// is not open over it: that window reads the selection.
class DateSelectionWindow final : public AnalysisWindow {
 public:
  DateSelectionWindow(Application& app, AnalysisWindow* parent, AppState& s, ViewState view);

  void paint(DeviceContext& dc) override;
  // A click on a day of the calendar with a draw selects that draw.
  void onLeftButtonDown(int x, int y) override;

  // What its commands do: a step of the buttons and the Go Back / Go Forward items,
  // Home (the first draw of the range), PageUp / PageDown (the last draw of the month
  // before, the first of the month after), Ctrl+G and button 1020.
  void step(int command);
  void selectFirst();
  void monthBefore();
  void monthAfter();
  void goToDate();
  void openSelected();

 private:
  const DrawSelection& selection() const { return config_.selection; }
  void navigate(int newSelection);
  void redrawPanel();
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

// ---- Their buttons and commands ----------------------------------------------------------

using platform::Key;

// A command of the menu or the keys, which works only while the window is not covered.
constexpr Command dateCommand(int id, Command::Action run, std::optional<Key> key = std::nullopt,
                              int lastId = 0) {
  return {id, {}, run, key, whileUncovered, lastId};
}
inline constexpr auto kStep = runMember<&DateSelectionWindow::step>;

inline constexpr Command kOneDrawBack{cmd::OneDrawBack, "1 Draw Back", kStep, Key::Left,
                                     whileUncovered};
inline constexpr Command kEightDrawsBack{cmd::EightDrawsBack, "8 Draws Back", kStep, Key::Up,
                                        whileUncovered};
inline constexpr Command kFirstEnteredDraw{cmd::FirstEnteredDraw, "First Entered Draw", kStep, {},
                                           whileUncovered};
inline constexpr Command kOneDrawAhead{cmd::OneDrawAhead, "1 Draw Ahead", kStep, Key::Right,
                                      whileUncovered};
inline constexpr Command kEightDrawsAhead{cmd::EightDrawsAhead, "8 Draws Ahead", kStep, Key::Down,
                                         whileUncovered};
inline constexpr Command kLastEnteredDraw{cmd::LastEnteredDraw, "Last Entered Draw", kStep,
                                          Key::End, whileUncovered};
inline constexpr Command kViewChart{cmd::OpenSelected, "View Chart",
                                    runMember<&DateSelectionWindow::openSelected>, {},
                                    whileUncovered};
inline constexpr Command kViewGraph{cmd::OpenSelected, "View Graph",
                                    runMember<&DateSelectionWindow::openSelected>, {},
                                    whileUncovered};
inline constexpr Command kEnterChangeData{cmd::OpenSelected, "Enter/Change Data",
                                          runMember<&DateSelectionWindow::openSelected>, {},
                                          whileUncovered};

// The button that opens the window of the picked draw, Exit and the six steps.
constexpr std::array<ButtonSpec, 8> archiveDateButtons(const Command& open) {
  return {{
      {&open, 318, 310, 310, 60},
      {&kExit, 318, 370, 310, 60},
      {&kOneDrawBack, 10, 310, 150, 40},
      {&kEightDrawsBack, 10, 350, 150, 40},
      {&kFirstEnteredDraw, 10, 390, 150, 40},
      {&kOneDrawAhead, 160, 310, 150, 40},
      {&kEightDrawsAhead, 160, 350, 150, 40},
      {&kLastEnteredDraw, 160, 390, 150, 40},
  }};
}
inline constexpr std::array<ButtonSpec, 8> kFrequencyChartDateButtons =
    archiveDateButtons(kViewChart);
inline constexpr std::array<ButtonSpec, 8> kTrendGraphDateButtons = archiveDateButtons(kViewGraph);
// The entry window has no "First Entered Draw": its "Last Entered Draw" takes the row.
inline constexpr std::array<ButtonSpec, 7> kEntryDateButtons{{
    {&kEnterChangeData, 318, 310, 310, 60},
    {&kExit, 318, 370, 310, 60},
    {&kOneDrawBack, 10, 310, 150, 40},
    {&kEightDrawsBack, 10, 350, 150, 40},
    {&kOneDrawAhead, 160, 310, 150, 40},
    {&kEightDrawsAhead, 160, 350, 150, 40},
    {&kLastEnteredDraw, 10, 390, 300, 40},
}};

// The keys and Ctrl+G of every date window, and its help item (grayed while covered).
constexpr std::array<Command, 5> dateCommands(int help) {
  return {{
      dateCommand(0, runMember<&DateSelectionWindow::selectFirst>, Key::Home),
      dateCommand(0, runMember<&DateSelectionWindow::monthBefore>, Key::PageUp),
      dateCommand(0, runMember<&DateSelectionWindow::monthAfter>, Key::PageDown),
      dateCommand(cmd::GoToDate, runMember<&DateSelectionWindow::goToDate>),
      dateCommand(help, showHelp),
  }};
}
// And the archive windows' "Go Back" and "Go Forward" items.
constexpr std::array<Command, 7> archiveDateCommands(int help) {
  const std::array<Command, 5> common = dateCommands(help);
  return {{common[0], common[1], common[2], common[3], common[4],
           dateCommand(cmd::GoBackFirst, kStep, {}, cmd::GoBackLast),
           dateCommand(cmd::GoForwardFirst, kStep, {}, cmd::GoForwardLast)}};
}
inline constexpr std::array<Command, 7> kFrequencyChartDateCommands =
    archiveDateCommands(cmd::FrequencyChartDateHelp);
inline constexpr std::array<Command, 5> kEntryDateCommands = dateCommands(cmd::EntryDateHelp);
inline constexpr std::array<Command, 7> kTrendGraphDateCommands =
    archiveDateCommands(cmd::TrendGraphDateHelp);

}  // namespace kv::ui
