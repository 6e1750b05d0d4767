// The data entry window. A press is stored and, inside the grid, applied at once by the
// application step; painting ends with the same step after disarming the press, so a
// repaint shows the buffer again without applying the press twice.
#include "ui/views/DataEntryView.h"

#include <optional>
#include <string>
#include <utility>

#include "core/DrawHistory.h"
#include "ui/Commands.h"
#include "ui/Draw.h"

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

void drawSlotBoxes(DeviceContext& dc) {
  for (int i = 1; i <= 6; ++i) drawBox(dc, 41 * i, 67, 41 * i + 38, 103, 3, colour::Red);
  drawBox(dc, 287, 67, 325, 103, 3, colour::Magenta);
}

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
    if (i == kBonusSlot) {
      dc.setTextColor(colour::Yellow);
      dc.textOut(293, 77, text, 4);
    } else {
      dc.setTextColor(colour::Blue);
      dc.textOut(41 * i + 6, 77, text, 4);
    }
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

void drawEntryClick(DeviceContext& dc, EntryBuffer& buffer, PendingClick& click) {
  dc.setBkColor(colour::BackgroundGrey);
  const core::EntryFrameChange change = core::applyClick(buffer, click);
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

DataEntryWindow::DataEntryWindow(Application& app, AnalysisWindow* parent,
                                 AppState& s)
    : AnalysisWindow(app, parent, s, ViewState::DataEntry),
      buffer_(s.history.recent(s.entryDraw)) {
  constexpr ButtonSpec kButtons[] = {
      {cmd::SaveEntry, "Save New Data and Exit", 353, 67, 279, 80},
      {cmd::ExitToSelection, "Exit without Saving", 353, 356, 279, 80},
  };
  addButtons(kButtons);
}

void DataEntryWindow::paint(platform::DeviceContext& dc) {
  paintDataEntry(dc, state(), click_);
  applyEntryClick();
}

void DataEntryWindow::onLeftButtonDown(int x, int y) { press(x, y, core::ClickKind::Regular); }

void DataEntryWindow::onRightButtonDown(int x, int y) { press(x, y, core::ClickKind::Bonus); }

void DataEntryWindow::press(int x, int y, core::ClickKind kind) {
  click_ = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), kind};
  if (core::insideEntryGrid(x, y)) app().sendCommand(cmd::ApplyEntryClick);
}

void DataEntryWindow::applyEntryClick() {
  auto dc = getDC();
  drawEntryClick(*dc, buffer_, click_);
}

bool DataEntryWindow::onCommand(int id) {
  if (id != cmd::SaveEntry) return AnalysisWindow::onCommand(id);
  save();
  return true;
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
  if (s.persist) {
    if (const std::optional<std::string> error = s.persist(updated)) {
      app().messageBox("Save failed", *error);
      return;
    }
  }
  s.history = std::move(updated);
  // A new draw is now the latest entered one: the date window shows it.
  if (s.entryDraw == core::kNextDrawRecord) s.entryDraw = core::kRingSize;
  AnalysisWindow::onCommand(cmd::ExitToSelection);
}

}  // namespace kv::ui
