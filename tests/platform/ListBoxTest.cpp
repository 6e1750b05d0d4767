// The list box: the keys that move its selection, clicks on rows and on every part of the
// scroll bar, dragging the thumb, the double click, and a bar only while there is more.
#include <gtest/gtest.h>

#include "WindowTestSupport.h"
#include "platform/ListBox.h"

namespace kv::platform::testing {
namespace {

using Result = ListBox::Result;

// Ten rows of 13 px (the test font's 12 px line and one more) inside a 1 px frame.
constexpr Rect kBox{0, 0, 120, 132};
constexpr int kRow = 13;
constexpr int kBarX = 110;  // inside the scroll bar
constexpr int kTrackTop = 1 + 17;
// How far the thumb can travel: the 130 px inside the frame less two arrows and the thumb itself,
// 17 px each, which leaves 79.
constexpr int kTrackLength = 130 - 3 * 17;

std::vector<std::string> rows(int n) {
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) out.push_back("row " + std::to_string(i));
  return out;
}

struct ListFixture {
  CellFont font;
  ListBox list{kBox, font};
  // Of the 30 rows 10 are in view, so the top row can be 20 at most.
  explicit ListFixture(int n = 30) { list.setItems(rows(n)); }
  // The middle of a row counted from the top of the view, whatever is scrolled: row 2 gives 1 + 26
  // + 6 = 33.
  int rowY(int visibleRow) const { return 1 + visibleRow * kRow + kRow / 2; }
};

TEST(ListBox, KeysMoveTheSelectionAndKeepItInView) {
  struct Step {
    Key key;
    Result result;
    int selected, top;
  };
  // Each step continues from the one before. A page is 9 rows, one less than the view, and the
  // view moves only as far as the selection needs: PageDown from 10 selects 19 and the top becomes
  // 19 - 9 = 10, while PageUp from 29 selects 20, already in sight, and the top stays.
  const Step steps[] = {
      {Key::Return, Result::Taken, -1, 0},  // nothing to activate yet
      {Key::Down, Result::SelectionChanged, 0, 0},
      {Key::Up, Result::Taken, 0, 0},
      {Key::PageDown, Result::SelectionChanged, 9, 0},
      {Key::Down, Result::SelectionChanged, 10, 1},
      {Key::PageDown, Result::SelectionChanged, 19, 10},
      {Key::End, Result::SelectionChanged, 29, 20},
      {Key::Down, Result::Taken, 29, 20},
      {Key::PageDown, Result::Taken, 29, 20},
      {Key::PageUp, Result::SelectionChanged, 20, 20},
      {Key::Up, Result::SelectionChanged, 19, 19},
      {Key::Home, Result::SelectionChanged, 0, 0},
      {Key::PageUp, Result::Taken, 0, 0},
      {Key::Return, Result::Activated, 0, 0},
      {Key::Left, Result::Ignored, 0, 0},
  };
  ListFixture f;
  for (const Step& s : steps) {
    EXPECT_EQ(f.list.key(s.key), s.result) << static_cast<int>(s.key);
    EXPECT_EQ(f.list.selected(), s.selected) << static_cast<int>(s.key);
    EXPECT_EQ(f.list.topRow(), s.top) << static_cast<int>(s.key);
  }
  ListFixture empty(0);
  // With no rows the key is still the list's own, but nothing can be selected.
  EXPECT_EQ(empty.list.key(Key::Down), Result::Taken);
  EXPECT_EQ(empty.list.selected(), -1);
}

TEST(ListBox, ClicksSelectRowsAndTheSecondClickOfADoubleClickActivates) {
  ListFixture f;
  // Scrolled by 5, the third visible row is row 7.
  f.list.scroll(5);
  EXPECT_EQ(f.list.mouseDown(20, f.rowY(2), 1), Result::SelectionChanged);
  EXPECT_EQ(f.list.selected(), 7);
  EXPECT_EQ(f.list.mouseDown(20, f.rowY(2), 2), Result::Activated);
  EXPECT_EQ(f.list.mouseDown(20, f.rowY(3), 2), Result::SelectionChanged)
      << "a double click that lands on another row only selects it";
  EXPECT_EQ(f.list.selected(), 8);
  EXPECT_EQ(f.list.mouseDown(20, f.rowY(3), 1), Result::Taken);
  EXPECT_EQ(f.list.mouseDown(kBox.right + 5, f.rowY(3), 1), Result::Ignored);

  ListFixture few(3);
  EXPECT_EQ(few.list.mouseDown(20, few.rowY(5), 1), Result::Taken) << "below the last row";
  EXPECT_EQ(few.list.selected(), -1);
  EXPECT_EQ(few.list.mouseDown(kBarX, few.rowY(1), 1), Result::SelectionChanged)
      << "with nothing to scroll there is no bar: the rows reach the frame";
}

TEST(ListBox, TheScrollBarScrollsByRowsAndPagesAndItsThumbDrags) {
  ListFixture f;
  EXPECT_EQ(f.list.mouseDown(kBarX, kBox.bottom - 5, 1), Result::Taken);  // down arrow
  EXPECT_EQ(f.list.topRow(), 1);
  f.list.mouseDown(kBarX, 5, 1);  // up arrow
  EXPECT_EQ(f.list.topRow(), 0);
  // A click on the track moves by a page of 9 rows, toward the side of the thumb it falls on.
  f.list.mouseDown(kBarX, kTrackTop + kTrackLength, 1);  // the track below the thumb
  EXPECT_EQ(f.list.topRow(), 9);
  f.list.mouseDown(kBarX, kTrackTop + 1, 1);  // the track above it
  EXPECT_EQ(f.list.topRow(), 0);
  EXPECT_EQ(f.list.selected(), -1) << "scrolling selects nothing";

  // Pressed in the thumb's middle, moved to the end of the track and beyond.
  f.list.mouseDown(kBarX, kTrackTop + 8, 1);
  // Half of 79 is 39 px, and 39 / 79 of the 20 possible top rows is 9.9, rounded to 10. The
  // distance counts from where the thumb was pressed, so it does not jump to the pointer.
  f.list.mouseMove(kBarX, kTrackTop + 8 + kTrackLength / 2);
  EXPECT_EQ(f.list.topRow(), 10);
  f.list.mouseMove(kBarX, 1000);
  EXPECT_EQ(f.list.topRow(), 20);
  f.list.mouseUp();
  f.list.mouseMove(kBarX, kTrackTop);
  EXPECT_EQ(f.list.topRow(), 20) << "the drag ended with the release";

  // Scrolling too far either way stops at the first or last possible top row.
  f.list.scroll(-100);
  EXPECT_EQ(f.list.topRow(), 0);
  f.list.scroll(100);
  EXPECT_EQ(f.list.topRow(), 20);
  f.list.setItems(rows(2));
  EXPECT_EQ(f.list.topRow(), 0) << "new rows start at the top";
}

TEST(ListBox, SelectedRowIsInvertedAndTheBarShowsOnlyWhenNeeded) {
  ListFixture f;
  f.list.select(12);
  Bitmap b(kBox.width(), kBox.height(), {9, 9, 9});
  f.list.draw(Canvas{b, f.font}, false);
  EXPECT_EQ(f.list.topRow(), 3);
  // x = 60 lies to the right of the text, as "row 12" takes 36 px, so the row's background is what
  // is compared.
  EXPECT_EQ(b.at(60, f.rowY(9)), kPalette.selection) << "row 12 is the last one in view";
  EXPECT_EQ(b.at(60, f.rowY(8)), kPalette.dialog);
  // Counted from the right edge: 1 px of frame, 17 px of bar, then this line. Without a bar the
  // same column is plain background, as checked below.
  EXPECT_EQ(b.at(kBox.right - 19, 60), kPalette.frame) << "the bar's edge line";

  ListFixture few(3);
  Bitmap c(kBox.width(), kBox.height(), {9, 9, 9});
  few.list.draw(Canvas{c, few.font}, false);
  EXPECT_EQ(c.at(kBox.right - 19, 60), kPalette.dialog);
  EXPECT_EQ(c.at(kBox.right - 1, 60), kPalette.frame);
}

}  // namespace
}  // namespace kv::platform::testing
