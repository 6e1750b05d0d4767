// The "Ticket Checker" window: the player's lines (up to ten), each checked against the
// draws of the chosen period, with the numbers the latest draw hit marked; and a 7 x 7 grid
// of numbers and an edit box to choose the six numbers of a new line or to change an old one.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/DeviceContext.h"
#include "platform/EditControl.h"
#include "ui/AnalysisWindow.h"
#include "ui/ButtonRows.h"

namespace kv::ui {

// The numbers being chosen (ascending, at most six) and the line of the table they belong
// to: -1 while a new line is chosen; what is wrong with the numbers typed, if anything.
struct TicketDraft {
  std::vector<int> numbers;
  int line = -1;
  std::string fault;
  friend bool operator==(const TicketDraft&, const TicketDraft&) = default;
};

// The whole window: latest draw, the table of lines with their counts, the grid, the draft.
void paintTicketChecker(platform::DeviceContext& dc, const AppState& s, const TicketDraft& draft);

// The edit box the numbers are typed in.
inline constexpr platform::Rect kTicketEditBounds{330, 306, 628, 328};

// Where a press at client (x, y) lands: the number of the grid (1..49), or the row of the
// table (0..9); 0 and -1 when it lands on neither.
int ticketGridNumberAt(int x, int y);
int ticketTableRowAt(int x, int y);

class TicketCheckerWindow : public AnalysisWindow {
 public:
  TicketCheckerWindow(Application& app, AnalysisWindow* parent, AppState& s);

  void paint(platform::DeviceContext& dc) override;
  void onLeftButtonDown(int x, int y) override;
  // Up and Down pick the line above or below the one chosen; Return adds the new line or
  // changes the chosen one; the editing keys go to the edit box.
  bool onKey(platform::Key key) override;
  // Typed numbers go into the edit box, and from there into the draft.
  bool onText(std::string_view text) override;

  const TicketDraft& draft() const { return draft_; }
  const platform::EditControl& edit() const { return edit_; }

  // What its buttons do.
  void addLine();
  void changeLine();
  void deleteLine();
  void newLine();

 private:
  void toggle(int number);
  void chooseLine(int line);
  // Writes the lines to the tickets file first and keeps them only when that worked.
  bool keep(std::vector<core::Ticket> lines);
  // The edit box shows the draft's numbers after a click or a change of line.
  void showDraft();
  void readTyped();
  void redraw();

  TicketDraft draft_;
  platform::EditControl edit_;
};

inline constexpr Command kAddLine{cmd::AddLine, "Add Line",
                                  runMember<&TicketCheckerWindow::addLine>};
inline constexpr Command kChangeLine{cmd::ChangeLine, "Change Line",
                                     runMember<&TicketCheckerWindow::changeLine>};
inline constexpr Command kDeleteLine{cmd::DeleteLine, "Delete Line",
                                     runMember<&TicketCheckerWindow::deleteLine>};
inline constexpr Command kNewLine{cmd::NewLine, "New Line",
                                  runMember<&TicketCheckerWindow::newLine>};
inline constexpr std::array<ButtonSpec, 5> kTicketCheckerButtons =
    fourAndExitRow(kAddLine, kChangeLine, kDeleteLine, kNewLine);

}  // namespace kv::ui
