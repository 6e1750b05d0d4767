// The list box: rows, selection, scrolling and the scroll bar's geometry.
#include "platform/ListBox.h"

#include <algorithm>

#include "platform/Utf8.h"

namespace kv::platform {

// Keeps a list's rows, selection and scroll position, and turns keys and mouse presses into
// changes of them. The geometry methods build on one another: maxTop decides whether barBounds is
// empty, and rowArea, trackTop and thumbTop follow from it, so drawing and hit testing share the
// same numbers. Keys and row clicks go through moveTo to select, while presses on the bar scroll
// and leave the selection alone. A thumb drag runs from mouseDown through mouseMove to mouseUp,
// with dragOffset_ as its state.
ListBox::ListBox(const Rect& bounds, Font& font) : bounds_(bounds), font_(&font) {}

void ListBox::setItems(std::vector<std::string> items) {
  items_ = std::move(items);
  shown_.clear();
  shown_.reserve(items_.size());
  for (const std::string& item : items_) shown_.push_back(displayText(item));
  selected_ = -1;
  top_ = 0;
  dragOffset_ = -1;
}

// ---- geometry -----------------------------------------------------------------------

// The bar shows only while there is something to scroll, as in the classic list box.
Rect ListBox::barBounds() const {
  if (maxTop() == 0) return {};
  return {bounds_.right - 1 - kLook.scrollBarWidth, bounds_.top + 1, bounds_.right - 1,
          bounds_.bottom - 1};
}

Rect ListBox::rowArea() const {
  // The column inside the frame, left of the bar's black edge line.
  const Rect bar = barBounds();
  return {bounds_.left + 1, bounds_.top + 1, bar.empty() ? bounds_.right - 1 : bar.left - 1,
          bounds_.bottom - 1};
}

int ListBox::rowHeight() const { return font_->lineHeight() + kLook.listRowExtra; }

// The 2 is the frame's top and bottom lines: a box 102 high with rows of 16 holds 100 / 16 = 6.
// The floor of 1 keeps paging and scrolling working in a box lower than one row.
int ListBox::visibleRows() const { return std::max(1, (bounds_.height() - 2) / rowHeight()); }

int ListBox::maxTop() const { return std::max(0, static_cast<int>(items_.size()) - visibleRows()); }

int ListBox::trackTop() const {
  return barBounds().top + std::min(kLook.scrollBarWidth, barBounds().height() / 2);
}

int ListBox::trackLength() const {
  const int box = std::min(kLook.scrollBarWidth, barBounds().height() / 2);
  // Both arrow boxes and the thumb's own height come off: a bar 148 high with boxes of 16 leaves
  // 148 - 48 = 100, so at maxTop the thumb just touches the lower arrow box.
  return std::max(0, barBounds().height() - 2 * box - box);  // room the thumb's top moves in
}

int ListBox::thumbTop() const {
  if (maxTop() == 0) return 0;  // no bar
  return trackTop() + trackLength() * top_ / maxTop();
}

// ---- selection and scrolling --------------------------------------------------------

void ListBox::scroll(int rows) { top_ = std::clamp(top_ + rows, 0, maxTop()); }

void ListBox::select(int index) {
  selected_ = index >= 0 && index < static_cast<int>(items_.size()) ? index : -1;
  if (selected_ < 0) return;
  if (selected_ < top_) top_ = selected_;
  // Scrolls just far enough to make the row the last whole one: with 5 rows in view, selecting row
  // 7 from top 0 gives 7 - 5 + 1 = 3.
  if (selected_ >= top_ + visibleRows()) top_ = selected_ - visibleRows() + 1;
  top_ = std::clamp(top_, 0, maxTop());
}

ListBox::Result ListBox::moveTo(int index) {
  // std::clamp needs a low bound no greater than its high one, and an empty list would give it a
  // high of -1.
  if (items_.empty()) return Result::Taken;
  const int before = selected_;
  select(std::clamp(index, 0, static_cast<int>(items_.size()) - 1));
  return selected_ == before ? Result::Taken : Result::SelectionChanged;
}

ListBox::Result ListBox::key(Key key) {
  const int page = std::max(1, visibleRows() - 1);
  const int last = static_cast<int>(items_.size()) - 1;
  switch (key) {
    case Key::Up:
      return moveTo(selected_ < 0 ? 0 : selected_ - 1);
    case Key::Down:
      return moveTo(selected_ < 0 ? 0 : selected_ + 1);
    case Key::PageUp:
      return moveTo(selected_ < 0 ? 0 : selected_ - page);
    case Key::PageDown:
      return moveTo(selected_ < 0 ? page : selected_ + page);
    case Key::Home:
      return moveTo(0);
    case Key::End:
      return moveTo(last);
    case Key::Return:
      return selected_ >= 0 ? Result::Activated : Result::Taken;
    default:
      return Result::Ignored;
  }
}

// ---- mouse --------------------------------------------------------------------------

ListBox::Result ListBox::mouseDown(int x, int y, int clicks) {
  const Rect bar = barBounds();
  if (bar.contains(x, y)) {
    const int box = std::min(kLook.scrollBarWidth, bar.height() / 2);
    const int thumb = thumbTop();
    if (y < bar.top + box)
      scroll(-1);
    else if (y >= bar.bottom - box)
      scroll(1);
    else if (y < thumb)
      scroll(-std::max(1, visibleRows() - 1));
    else if (y >= thumb + box)
      scroll(std::max(1, visibleRows() - 1));
    else
      dragOffset_ = y - thumb;
    return Result::Taken;
  }
  const Rect area = rowArea();
  if (!area.contains(x, y)) return Result::Ignored;
  const int row = top_ + (y - area.top) / rowHeight();
  if (row >= static_cast<int>(items_.size()) || row >= top_ + visibleRows()) return Result::Taken;
  // The first press of a double click has already selected the row, so a second press that lands
  // on another row just selects that one.
  if (clicks >= 2 && row == selected_) return Result::Activated;
  return moveTo(row);
}

bool ListBox::mouseMove(int, int y) {
  if (dragOffset_ < 0 || trackLength() == 0) return false;
  const int along = std::clamp(y - dragOffset_ - trackTop(), 0, trackLength());
  const int before = top_;
  // Adding half the track length rounds to the nearest row: with a track of 100 and a maxTop of
  // 10, 34 pixels along gives 390 / 100 = 3 and 35 gives 4.
  top_ = (along * maxTop() + trackLength() / 2) / trackLength();
  return top_ != before;
}

void ListBox::mouseUp() { dragOffset_ = -1; }

// ---- drawing ------------------------------------------------------------------------

void ListBox::draw(const Canvas& canvas, bool focused) const {
  std::vector<ListRowLook> rows;
  const int end = std::min(static_cast<int>(items_.size()), top_ + visibleRows());
  // With nothing selected, the focus frame falls on the top row in view.
  const int focusRow = selected_ >= 0 ? selected_ : top_;
  for (int i = top_; i < end; ++i)
    rows.push_back({shown_[static_cast<size_t>(i)], i == selected_, focused && i == focusRow});
  drawListBox(canvas, bounds_, rowArea(), rowHeight(), rows, {barBounds(), thumbTop()});
}

}  // namespace kv::platform
