// A list box: one column of UTF-8 texts, at most one selected, with a vertical scroll bar
// (arrow boxes, a track to page with, a thumb to drag). Keys and the mouse move the
// selection; a double click or Return activates the selected row.
#pragma once
#include <string>
#include <vector>

#include "platform/Font.h"
#include "platform/Look.h"
#include "platform/Window.h"

namespace kv::platform {

class ListBox {
 public:
  // bounds: the whole box, frame and scroll bar included (client pixels).
  ListBox(const Rect& bounds, Font& font);

  const Rect& bounds() const { return bounds_; }
  // New rows: nothing selected, scrolled to the top.
  void setItems(std::vector<std::string> items);
  const std::vector<std::string>& items() const { return items_; }
  int selected() const { return selected_; }  // -1: none
  // Selects row `index` (-1: none) and scrolls it into view.
  void select(int index);
  int topRow() const { return top_; }
  // Rows that fit the box whole.
  int visibleRows() const;

  enum class Result { Ignored, Taken, SelectionChanged, Activated };
  // Up, Down, PageUp, PageDown, Home, End move the selection; Return activates it.
  Result key(Key key);
  // A left press: on a row selects it (clicks 2 on the selected row activates it); on the
  // scroll bar scrolls by a row (arrows) or a page (track), or starts dragging the thumb.
  Result mouseDown(int x, int y, int clicks);
  // While the thumb is dragged: true when the rows in view changed.
  bool mouseMove(int x, int y);
  void mouseUp();
  // Rows to scroll: negative towards the top.
  void scroll(int rows);

  void draw(const Canvas& canvas, bool focused) const;

 private:
  Rect rowArea() const;
  Rect barBounds() const;
  int rowHeight() const;
  int maxTop() const;
  // The thumb's top (client y) while the bar shows.
  int thumbTop() const;
  int trackTop() const;
  int trackLength() const;
  Result moveTo(int index);

  Rect bounds_;
  Font* font_;
  std::vector<std::string> items_;
  std::vector<std::string> shown_;  // items_ in the font's bytes
  int selected_ = -1;
  int top_ = 0;
  int dragOffset_ = -1;  // while the thumb is dragged: the press's y within the thumb
};

}  // namespace kv::platform
