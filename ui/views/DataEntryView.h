// The "Enter New Data" window (ViewState 13): the date and seven slots of the draw being
// entered or changed, and a 7 x 7 grid of numbers that left and right clicks pick from.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/DataEntry.h"
#include "ui/AnalysisWindow.h"

namespace kv::ui {

// Painting up to the application step: frames, hints, date, empty slots and the grid.
// Disarms the pending click (x = kClickRedrawOnly), so that the application step the
// window runs next redraws the entry without applying the click a second time.
void paintDataEntry(platform::DeviceContext& dc, const AppState& s, core::PendingClick& click);
// The application step: applies the pending click to the buffer, then writes the slots,
// the selection frames and the VALID / INVALID line. Returns what the click changed.
core::EntryFrameChange drawEntryClick(platform::DeviceContext& dc, core::EntryBuffer& buffer,
                                      core::PendingClick& click);
// The same step for a change made from the keyboard.
void drawEntryChange(platform::DeviceContext& dc, const core::EntryBuffer& buffer,
                     const core::EntryFrameChange& change);
// The digits typed for a slot (1..7), drawn in it with a caret: black while they are
// typed, red once the number was refused. No digits: the slot's value again.
void drawTypedNumber(platform::DeviceContext& dc, const core::EntryBuffer& buffer, int slot,
                     std::string_view digits, bool refused);

class DataEntryWindow : public AnalysisWindow {
 public:
  DataEntryWindow(Application& app, AnalysisWindow* parent, AppState& s);

  void paint(platform::DeviceContext& dc) override;
  void onLeftButtonDown(int x, int y) override;
  void onRightButtonDown(int x, int y) override;
  // Digits type the number for the next slot (the six regular numbers, then the bonus
  // number); a blank adds it.
  bool onText(std::string_view text) override;
  // Space and Return add the typed number; Backspace takes back a typed digit, or else the
  // number entered last.
  bool onKey(platform::Key key) override;

  const core::EntryBuffer& buffer() const { return buffer_; }
  const core::PendingClick& pendingClick() const { return click_; }
  const std::string& typedDigits() const { return typed_; }

  // Its button "Save New Data and Exit".
  void save();

 private:
  void press(int x, int y, core::ClickKind kind);
  // The last press, applied and drawn at once through a device context of its own.
  void applyClick();
  // False when nothing was typed.
  bool addTyped();
  void takeBack();
  void showTyped();
  void dropTyped();
  void noteChange(const core::EntryFrameChange& change);

  core::EntryBuffer buffer_;
  core::PendingClick click_;
  std::string typed_;  // at most two digits
  bool typedRefused_ = false;
  // The numbers put into the entry in this window, oldest first: Backspace takes them back.
  std::vector<int> entered_;
};

inline constexpr Command kSaveEntry{cmd::SaveEntry, "Save New Data and Exit",
                                    runMember<&DataEntryWindow::save>};
inline constexpr Command kExitWithoutSaving{cmd::ExitToSelection, "Exit without Saving",
                                            exitToSelectionWindow, platform::Key::Escape};
inline constexpr std::array<ButtonSpec, 2> kDataEntryButtons{{
    {&kSaveEntry, 353, 67, 279, 80},
    {&kExitWithoutSaving, 353, 356, 279, 80},
}};

}  // namespace kv::ui
