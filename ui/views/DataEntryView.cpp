// The data entry window. A press is stored and, inside the grid, applied at once by the
// application step; painting ends with the same step after disarming the press, so a
// repaint shows the buffer again without applying the press twice.
#include "ui/views/DataEntryView.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "core/DrawHistory.h"
#include "ui/Commands.h"
#include "ui/Draw.h"
#include "ui/Navigation.h"

namespace kv::ui {

namespace {

using core::EntryBuffer;
using core::PendingClick;

constexpr int kBonusSlot = 7;

int gridColumn(int n) { return (n - 1) / 7; }
int gridRow(int n) { return (n - 1) % 7; }

void drawSelectionFrame(DeviceContext& dc, int n, Color colour) {
  const int c = gridColumn(n);
  const int r = gridRow(n);
  drawFrame(dc, 41 * c + 47, 39 * r + 146, 41 * c + 73, 39 * r + 172, 4, colour);
}

void drawHints(DeviceContext& dc) {
  dc.setTextColor(colour::DarkBlue);
  dc.textOut(373, 174, "Use  Left Mouse Button  to  Select  or", 38);
  dc.textOut(373, 194, "Deselect  Numbers.    Unwanted  Old", 35);
  dc.textOut(373, 214, "Numbers Should be First Deselected.", 35);
  dc.textOut(373, 273, "Use  Right  Mouse  Button  to  Select", 37);
  dc.textOut(373, 293, "New  Bonus  Number.    Deselecting", 34);
  dc.textOut(373, 313, "Old Bonus Number is  Unnecessary.", 33);
  dc.textOut(41, 7, "Enter New Data for:", 19);
}

void drawSlotBox(DeviceContext& dc, int slot) {
  if (slot == kBonusSlot)
    drawBox(dc, 287, 67, 325, 103, 3, colour::Magenta);
  else
    drawBox(dc, 41 * slot, 67, 41 * slot + 38, 103, 3, colour::Red);
}

void drawSlotBoxes(DeviceContext& dc) {
  for (int i = 1; i <= kBonusSlot; ++i) drawSlotBox(dc, i);
}

int slotTextX(int slot) { return slot == kBonusSlot ? 293 : 41 * slot + 6; }

void drawNumberGrid(DeviceContext& dc) {
  for (int r = 0; r <= 6; ++r) {
    for (int c = 0; c <= 6; ++c) {
      const int n = 7 * c + r + 1;
      drawFrame(dc, 41 * c + 41, 39 * r + 141, 41 * c + 78, 39 * r + 176, 3,
                colour::DarkBlue);
      dc.setTextColor(colour::DarkBlue);
      dc.textOut(41 * c + 52, 39 * r + 151, numberText(n, 2), 2);
    }
  }
}

void drawSlotValues(DeviceContext& dc, const EntryBuffer& buffer) {
  for (int i = 1; i <= 7; ++i) {
    const std::string text = numberText(buffer.at(i), 3) + " ";
    dc.setTextColor(i == kBonusSlot ? colour::Yellow : colour::Blue);
    dc.textOut(slotTextX(i), 77, text, 4);
  }
}

void drawFilledSlotFrames(DeviceContext& dc, const EntryBuffer& buffer) {
  for (int i = 1; i <= 7; ++i) {
    const int n = buffer.at(i);
    if (n == 0) continue;
    drawSelectionFrame(dc, n, i == kBonusSlot ? colour::Magenta : colour::Red);
  }
}

}  // namespace

void paintDataEntry(DeviceContext& dc, const AppState& s, PendingClick& click) {
  dc.setBkColor(colour::BackgroundGrey);
  drawFrame(dc, 1, 1, 636, 438, 3, colour::Red);
  drawBox(dc, 355, 158, 630, 246, 5, colour::Red);
  drawBox(dc, 355, 257, 630, 345, 5, colour::Magenta);
  click.x = core::kClickRedrawOnly;
  drawHints(dc);
  const std::string& date = s.dates.drawDateText;
  dc.setTextColor(colour::Yellow);
  dc.textOut(80, 33, date, static_cast<int>(date.size()));
  drawSlotBoxes(dc);
  drawNumberGrid(dc);
}

core::EntryFrameChange drawEntryClick(DeviceContext& dc, EntryBuffer& buffer, PendingClick& click) {
  const core::EntryFrameChange change = core::applyClick(buffer, click);
  drawEntryChange(dc, buffer, change);
  return change;
}

void drawEntryChange(DeviceContext& dc, const EntryBuffer& buffer,
                     const core::EntryFrameChange& change) {
  dc.setBkColor(colour::BackgroundGrey);
  if (change.erased != 0) drawSelectionFrame(dc, change.erased, colour::BackgroundGrey);
  if (change.marked != 0)
    drawSelectionFrame(dc, change.marked,
                       change.markedIsBonus ? colour::Magenta : colour::Red);
  drawSlotValues(dc, buffer);
  drawFilledSlotFrames(dc, buffer);
  if (core::entryValid(buffer)) {
    dc.setTextColor(colour::Blue);
    dc.textOut(62, 114, "    Data is VALID and CAN be Saved   ", 37);
  } else {
    dc.setTextColor(colour::Red);
    dc.textOut(65, 114, "Data is INVALID and CAN'T be Saved", 34);
  }
}

// The slot's box is drawn afresh first: the caret is wider than the blank it replaces.
void drawTypedNumber(DeviceContext& dc, const EntryBuffer& buffer, int slot,
                     std::string_view digits, bool refused) {
  dc.setBkColor(colour::BackgroundGrey);
  drawSlotBox(dc, slot);
  if (digits.empty()) {
    drawSlotValues(dc, buffer);
    return;
  }
  const std::string text = std::string(3 - std::min<size_t>(digits.size(), 3), ' ') +
                           std::string(digits) + "_";
  dc.setTextColor(refused ? colour::Red : colour::Black);
  dc.textOut(slotTextX(slot), 77, text, static_cast<int>(text.size()));
}

DataEntryWindow::DataEntryWindow(Application& app, AnalysisWindow* parent,
                                 AppState& s)
    : AnalysisWindow(app, parent, s, ViewState::DataEntry),
      buffer_(s.history.recent(s.entryDraw)) {}

void DataEntryWindow::paint(platform::DeviceContext& dc) {
  paintDataEntry(dc, state(), click_);
  applyClick();
  if (!typed_.empty()) showTyped();
}

void DataEntryWindow::onLeftButtonDown(int x, int y) { press(x, y, core::ClickKind::Regular); }

void DataEntryWindow::onRightButtonDown(int x, int y) { press(x, y, core::ClickKind::Bonus); }

void DataEntryWindow::press(int x, int y, core::ClickKind kind) {
  click_ = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), kind};
  if (!core::insideEntryGrid(x, y)) return;
  // The click may fill or empty the slot the digits were typed for.
  dropTyped();
  applyClick();
}

void DataEntryWindow::applyClick() {
  auto dc = getDC();
  noteChange(drawEntryClick(*dc, buffer_, click_));
}

// ---- the keyboard ---------------------------------------------------------------------

bool DataEntryWindow::onText(std::string_view text) {
  bool taken = false;
  for (const char ch : text) {
    if (ch == ' ') {
      taken = addTyped() || taken;  // a blank ends a typed number, as Space does
    } else if (ch >= '0' && ch <= '9' && typed_.size() < 2 && core::nextTypedSlot(buffer_)) {
      typed_ += ch;
      typedRefused_ = false;
      showTyped();
      taken = true;
    }
  }
  return taken;
}

bool DataEntryWindow::onKey(platform::Key key) {
  switch (key) {
    case platform::Key::Space:
    case platform::Key::Return:
      return addTyped();
    case platform::Key::Backspace:
      takeBack();
      return true;
    default:
      return AnalysisWindow::onKey(key);
  }
}

bool DataEntryWindow::addTyped() {
  if (typed_.empty()) return false;
  const std::optional<int> slot = core::nextTypedSlot(buffer_);
  const core::TypedResult result = core::addTypedNumber(buffer_, std::stoi(typed_));
  auto dc = getDC();
  if (result.outcome != core::TypedNumber::Added || !slot) {
    typedRefused_ = true;
    if (slot) drawTypedNumber(*dc, buffer_, *slot, typed_, true);
    return true;
  }
  typed_.clear();
  typedRefused_ = false;
  drawTypedNumber(*dc, buffer_, *slot, typed_, false);
  drawEntryChange(*dc, buffer_, result.change);
  noteChange(result.change);
  return true;
}

// The number entered last in this window; for numbers that were there when it opened,
// the bonus number first, then the regular numbers from the last slot.
void DataEntryWindow::takeBack() {
  if (!typed_.empty()) {
    typed_.pop_back();
    typedRefused_ = false;
    showTyped();
    return;
  }
  int n = entered_.empty() ? 0 : entered_.back();
  for (int i = 7; i >= 1 && n == 0; --i) n = buffer_.at(i);
  const core::EntryFrameChange change = core::takeBackNumber(buffer_, n);
  if (change.erased == 0) return;
  auto dc = getDC();
  drawEntryChange(*dc, buffer_, change);
  noteChange(change);
}

void DataEntryWindow::showTyped() {
  const std::optional<int> slot = core::nextTypedSlot(buffer_);
  if (!slot) return;
  auto dc = getDC();
  drawTypedNumber(*dc, buffer_, *slot, typed_, typedRefused_);
}

void DataEntryWindow::dropTyped() {
  if (typed_.empty()) return;
  typed_.clear();
  typedRefused_ = false;
  showTyped();
}

void DataEntryWindow::noteChange(const core::EntryFrameChange& change) {
  if (change.erased != 0) std::erase(entered_, change.erased);
  if (change.marked != 0) {
    std::erase(entered_, change.marked);
    entered_.push_back(change.marked);
  }
}

// The draws file is written first, from a copy of the stores: the stores change only
// when the file holds the new draw, so a failed write loses nothing and the entry stays
// on screen to be saved again.
void DataEntryWindow::save() {
  if (!core::entryValid(buffer_)) return;
  AppState& s = state();
  // A full history takes no new draw; say so rather than close as if it had been saved.
  if (s.entryDraw == core::kNextDrawRecord && s.history.archiveFull()) {
    app().messageBox("Save failed", "The history holds " + std::to_string(core::kMaxArchiveCount) +
                                        " draws, the most Korvalen can keep; the new draw was"
                                        " not saved.");
    return;
  }
  core::DrawHistory updated = s.history;
  updated.saveEntry(s.entryDraw, buffer_);
  if (s.files) {
    if (const std::optional<std::string> error = s.files->saveDraws(updated)) {
      app().messageBox("Save failed", *error);
      return;
    }
  }
  s.history = std::move(updated);
  // A new draw is now the latest entered one: the date window shows it.
  if (s.entryDraw == core::kNextDrawRecord) s.entryDraw = core::kRingSize;
  exitToSelection(*this);
}

}  // namespace kv::ui
