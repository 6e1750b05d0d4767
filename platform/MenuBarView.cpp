// The working of the menu bar: layout, popups and submenus, mouse and keyboard.
#include "platform/MenuBarView.h"

#include <algorithm>

#include "platform/Translate.h"
#include "platform/Utf8.h"

namespace kv::platform {

// ---- layout -------------------------------------------------------------------------

// An item's text as the menu shows it: translated, in the font's Latin-1, kept until the
// language changes. Without a translator the text is taken as it is, byte for byte.
std::string_view MenuBarView::shownText(const std::string& text) {
  if (!translating()) return text;
  auto found = shown_.find(text);
  if (found == shown_.end()) found = shown_.emplace(text, displayText(tr(text))).first;
  return found->second;
}

void MenuBarView::sync(const Menu* menu, int version, Font& font) {
  if (menu == menu_ && version == version_ && font_ == &font &&
      language_ == translationVersion())
    return;
  menu_ = menu;
  language_ = translationVersion();
  version_ = version;
  font_ = &font;
  close();
  barItems_.clear();
  barLooks_.clear();
  shown_.clear();
  if (!menu) return;

  const auto& bar = menu->layout().bar;
  const int barBottom = kLook.menuBarHeight - 1;
  auto widthOf = [&](const MenuItemTemplate& item) {
    return font.textWidth(shownText(item.text)) + 2 * kLook.menuBarTextPad;
  };
  // Left items from the left edge; right-aligned ones packed against the right edge.
  int x = kLook.menuBarLeft;
  int rightTotal = 0;
  for (const auto& item : bar)
    if (item.rightAligned) rightTotal += widthOf(item);
  int rightX = kClientWidth - kLook.menuBarLeft - rightTotal;
  for (const auto& item : bar) {
    const int w = widthOf(item);
    int& at = item.rightAligned ? rightX : x;
    barItems_.push_back(&item);
    barLooks_.push_back({Rect{at, 0, at + w, barBottom}, shownText(item.text), false});
    at += w;
  }
}

std::vector<PopupEntryLook> MenuBarView::looksOf(const std::vector<MenuItemTemplate>& items) {
  std::vector<PopupEntryLook> looks;
  looks.reserve(items.size());
  for (const auto& item : items)
    looks.push_back({shownText(item.text), false, false, item.isPopup()});
  return looks;
}

namespace {

int popupHeight(size_t rows) { return 2 + static_cast<int>(rows) * kLook.popupItemHeight; }

}  // namespace

void MenuBarView::openPopup(int barIndex, int highlight) {
  levels_.clear();
  barIndex_ = barIndex;
  active_ = true;
  const MenuItemTemplate& item = *barItems_[barIndex];
  if (!item.isPopup()) return;
  Level level{&item.children, {}, highlight, looksOf(item.children)};
  const int w = popupWidth(*font_, level.looks);
  int left = barLooks_[barIndex].bounds.left;
  left = std::max(0, std::min(left, kClientWidth - kLook.popupShadow - w));
  level.bounds = {left, 0, left + w, popupHeight(item.children.size())};
  levels_.push_back(std::move(level));
}

void MenuBarView::openSubmenu(int highlight) {
  const Level& from = levels_.back();
  const MenuItemTemplate& item = highlightedItem();
  if (!item.isPopup()) return;
  Level level{&item.children, {}, highlight, looksOf(item.children)};
  const int w = popupWidth(*font_, level.looks);
  const int h = popupHeight(item.children.size());
  // To the right of the parent popup, overlapping its border; to the left if no room.
  int left = from.bounds.right - 3;
  if (left + w + kLook.popupShadow > kClientWidth) left = std::max(0, from.bounds.left - w + 3);
  int top = from.bounds.top + from.highlighted * kLook.popupItemHeight;
  top = std::max(0, std::min(top, kClientHeight - kLook.popupShadow - h));
  level.bounds = {left, top, left + w, top + h};
  levels_.push_back(std::move(level));
}

const MenuItemTemplate& MenuBarView::highlightedItem() const {
  const Level& level = levels_.back();
  return (*level.items)[static_cast<size_t>(level.highlighted)];
}

// ---- state --------------------------------------------------------------------------

void MenuBarView::close() {
  active_ = false;
  barIndex_ = -1;
  levels_.clear();
}

void MenuBarView::activate() {
  if (barItems_.empty()) return;
  levels_.clear();
  active_ = true;
  barIndex_ = 0;
}

int MenuBarView::choose(const MenuItemTemplate& item) {
  // A grayed item swallows the choice and the menu stays as it is.
  if (item.isPopup() || item.id <= 0 || !menu_->enabled(item.id)) return 0;
  close();
  return item.id;
}

void MenuBarView::moveBar(int step) {
  const int n = static_cast<int>(barItems_.size());
  const int next = (barIndex_ + step + n) % n;
  if (popupOpen())
    openPopup(next, 0);
  else
    barIndex_ = next;
}

// ---- mouse --------------------------------------------------------------------------

int MenuBarView::barItemAt(int x) const {
  for (size_t i = 0; i < barLooks_.size(); ++i) {
    const Rect& b = barLooks_[i].bounds;
    if (x >= b.left && x < b.right) return static_cast<int>(i);
  }
  return -1;
}

MenuBarView::Hit MenuBarView::hitPopup(int x, int y) const {
  for (int l = static_cast<int>(levels_.size()) - 1; l >= 0; --l) {
    const Level& level = levels_[static_cast<size_t>(l)];
    if (!level.bounds.contains(x, y)) continue;
    const int rows = static_cast<int>(level.items->size());
    const int row = std::clamp((y - level.bounds.top - 1) / kLook.popupItemHeight, 0, rows - 1);
    return {l, row};
  }
  return {};
}

int MenuBarView::pressBar(int x) {
  const int i = barItemAt(x);
  if (i < 0) {
    close();
    return 0;
  }
  // A second click on the open item closes its popup, as on the original.
  if (popupOpen() && barIndex_ == i) {
    close();
    return 0;
  }
  if (!barItems_[static_cast<size_t>(i)]->isPopup()) return choose(*barItems_[static_cast<size_t>(i)]);
  openPopup(i, -1);
  return 0;
}

bool MenuBarView::pressPopup(int x, int y) {
  const Hit hit = hitPopup(x, y);
  if (hit.level < 0) return false;
  levels_.resize(static_cast<size_t>(hit.level) + 1);
  levels_.back().highlighted = hit.row;
  if (highlightedItem().isPopup()) openSubmenu(-1);
  return true;
}

int MenuBarView::releasePopup(int x, int y) {
  const Hit hit = hitPopup(x, y);
  if (hit.level < 0) return 0;
  const Level& level = levels_[static_cast<size_t>(hit.level)];
  return choose((*level.items)[static_cast<size_t>(hit.row)]);
}

bool MenuBarView::hover(int x, int y) {
  if (!popupOpen()) return false;
  if (y < 0) {
    const int i = barItemAt(x);
    if (i < 0 || i == barIndex_) return false;
    openPopup(i, -1);
    return true;
  }
  const Hit hit = hitPopup(x, y);
  if (hit.level < 0) return false;
  Level& level = levels_[static_cast<size_t>(hit.level)];
  const bool sameRow = level.highlighted == hit.row;
  const bool deeperOpen = levels_.size() > static_cast<size_t>(hit.level) + 1;
  if (sameRow && deeperOpen) return false;
  const size_t levelsBefore = levels_.size();
  levels_.resize(static_cast<size_t>(hit.level) + 1);
  levels_.back().highlighted = hit.row;
  if (highlightedItem().isPopup()) openSubmenu(-1);
  return !sameRow || levels_.size() != levelsBefore;
}

// ---- keyboard -----------------------------------------------------------------------

int MenuBarView::key(Key key) {
  if (!active_) return 0;
  const bool open = popupOpen();
  auto step = [](Level& level, int by) {
    const int n = static_cast<int>(level.items->size());
    level.highlighted = level.highlighted < 0 ? (by > 0 ? 0 : n - 1) : (level.highlighted + by + n) % n;
  };
  switch (key) {
    case Key::Escape:
      if (levels_.size() > 1)
        levels_.pop_back();
      else if (open)
        levels_.clear();
      else
        close();
      return 0;
    case Key::Alt:
    case Key::F10:
      close();
      return 0;
    case Key::Left:
      if (levels_.size() > 1)
        levels_.pop_back();
      else
        moveBar(-1);
      return 0;
    case Key::Right:
      if (open && levels_.back().highlighted >= 0 && highlightedItem().isPopup())
        openSubmenu(0);
      else
        moveBar(+1);
      return 0;
    case Key::Down:
    case Key::Up:
      if (!open)
        openPopup(barIndex_, key == Key::Down ? 0 : -1);
      if (popupOpen() && (open || key == Key::Up)) step(levels_.back(), key == Key::Down ? 1 : -1);
      return 0;
    case Key::Return:
      if (!open) {
        if (!barItems_[static_cast<size_t>(barIndex_)]->isPopup())
          return choose(*barItems_[static_cast<size_t>(barIndex_)]);
        openPopup(barIndex_, 0);
        return 0;
      }
      if (levels_.back().highlighted < 0) return 0;
      if (highlightedItem().isPopup()) {
        openSubmenu(0);
        return 0;
      }
      return choose(highlightedItem());
    default:  // every other key is taken and does nothing
      return 0;
  }
}

// ---- drawing ------------------------------------------------------------------------

void MenuBarView::drawBar(const Canvas& canvas, int width) {
  for (size_t i = 0; i < barLooks_.size(); ++i)
    barLooks_[i].highlighted = active_ && static_cast<int>(i) == barIndex_;
  drawMenuBar(canvas, width, barLooks_);
}

void MenuBarView::drawPopups(const Canvas& canvas) {
  for (Level& level : levels_) {
    for (size_t i = 0; i < level.looks.size(); ++i) {
      const MenuItemTemplate& item = (*level.items)[i];
      level.looks[i].highlighted = static_cast<int>(i) == level.highlighted;
      level.looks[i].grayed = !item.isPopup() && !menu_->enabled(item.id);
    }
    drawPopup(canvas, level.bounds, level.looks);
  }
}

}  // namespace kv::platform
