// Painters of the Windows 3.x look: 3-D push buttons, the white menu bar, popups with a
// shadow, and the modal frame with its dark blue caption bar.
#include "platform/Look.h"

#include <algorithm>

namespace kv::platform {

namespace {

// Paints buttons, menus, dialog frames, edit boxes and list boxes onto a bitmap out of filled
// rectangles, thin lines and clipped text. Two coordinate systems meet here: the look structures
// and drawText use canvas coordinates, while fillRect, frameRect and the line helpers take
// rectangles already shifted by canvas.toTarget. The scale is applied last, in the pixel helpers
// and drawText, so the painters count in layout pixels. They work from back to front, later fills
// covering earlier ones, so the order of their calls matters.
Rect inset(const Rect& r, int by) { return {r.left + by, r.top + by, r.right - by, r.bottom - by}; }

void hline(Bitmap& t, int s, int y, int x0, int x1, Color c) { fillRect(t, {x0, y, x1, y + 1}, c, s); }
void vline(Bitmap& t, int s, int x, int y0, int y1, Color c) { fillRect(t, {x, y0, x + 1, y1}, c, s); }

// Scaling the edges rather than the size keeps neighbours touching: at scale 2, {1, 0, 3, 2}
// becomes {2, 0, 6, 4}, and a rectangle that starts at x 3 starts at 6.
Rect scaled(const Rect& r, int s) { return {r.left * s, r.top * s, r.right * s, r.bottom * s}; }

}  // namespace

// ---- pixels -------------------------------------------------------------------------

void fillRect(Bitmap& target, const Rect& r, Color c, int scale) {
  target.fill(scale == 1 ? r : scaled(r, scale), c);
}

void frameRect(Bitmap& target, const Rect& r, Color c, int scale) {
  if (r.empty()) return;
  hline(target, scale, r.top, r.left, r.right, c);
  hline(target, scale, r.bottom - 1, r.left, r.right, c);
  vline(target, scale, r.left, r.top, r.bottom, c);
  vline(target, scale, r.right - 1, r.top, r.bottom, c);
}

void dottedFrameRect(Bitmap& target, const Rect& r, Color c, int scale) {
  if (r.empty()) return;
  const Rect bounds{0, 0, target.width() / scale, target.height() / scale};
  auto dot = [&](int x, int y) {
    // The parity of x + y picks every other pixel along a side and gives a shared corner the same
    // answer from both loops: (10, 20) is painted, (11, 20) is not. Pixels outside the target are
    // dropped first.
    if (!bounds.contains(x, y) || ((x + y) & 1) != 0) return;
    if (scale == 1)
      target.set(x, y, c);
    else
      fillRect(target, {x, y, x + 1, y + 1}, c, scale);
  };
  for (int x = r.left; x < r.right; ++x) {
    dot(x, r.top);
    dot(x, r.bottom - 1);
  }
  for (int y = r.top; y < r.bottom; ++y) {
    dot(r.left, y);
    dot(r.right - 1, y);
  }
}

void drawText(const Canvas& canvas, int x, int y, std::string_view text, Color c, const Rect& clip) {
  const int s = canvas.scale();
  // The offset is added before scaling, for the pen as for the clip: x 10 with dx 5 at scale 2
  // lands at 30. Coordinates that had already been through toTarget would be shifted twice.
  canvas.font.drawText(canvas.target, (x + canvas.dx) * s, (y + canvas.dy) * s, text, c,
                       scaled(canvas.toTarget(clip), s), s);
}

// ---- push buttons -------------------------------------------------------------------

void drawButton(const Canvas& canvas, const ButtonLook& button) {
  Bitmap& t = canvas.target;
  const int s = canvas.scale();
  const Rect r = canvas.toTarget(button.bounds);
  if (r.width() < 3 || r.height() < 3) return;
  fillRect(t, inset(r, 1), kPalette.face, s);
  // Black frame with the corner pixels left out: the rounded corners of the original.
  hline(t, s, r.top, r.left + 1, r.right - 1, kPalette.frame);
  hline(t, s, r.bottom - 1, r.left + 1, r.right - 1, kPalette.frame);
  vline(t, s, r.left, r.top + 1, r.bottom - 1, kPalette.frame);
  vline(t, s, r.right - 1, r.top + 1, r.bottom - 1, kPalette.frame);

  int shift = 0;
  if (button.pressed) {
    hline(t, s, r.top + 1, r.left + 1, r.right - 1, kPalette.shadow);
    vline(t, s, r.left + 1, r.top + 1, r.bottom - 1, kPalette.shadow);
    shift = 1;
  } else {
    // Each round moves one pixel inwards and shortens the lines, which mitres the corners: the
    // diagonal pixels at the lower left and upper right belong to the shadow, because the
    // highlight stops just short of them.
    for (int i = 0; i < kLook.buttonBevel; ++i) {
      hline(t, s, r.bottom - 2 - i, r.left + 1 + i, r.right - 1, kPalette.shadow);
      vline(t, s, r.right - 2 - i, r.top + 1 + i, r.bottom - 1, kPalette.shadow);
      hline(t, s, r.top + 1 + i, r.left + 1, r.right - 2 - i, kPalette.highlight);
      vline(t, s, r.left + 1 + i, r.top + 1, r.bottom - 2 - i, kPalette.highlight);
    }
  }

  const Rect b = button.bounds;
  const Rect inside = inset(b, kLook.buttonBevel + 1);
  const int textWidth = canvas.font.textWidth(button.caption);
  const int lineHeight = canvas.font.lineHeight();
  // A caption wider than the button gets a negative margin and loses both ends to the clip: 80
  // pixels of text in a button of 60 start 10 to the left of it.
  const int x = b.left + (b.width() - textWidth) / 2 + shift;
  const int y = b.top + (b.height() - lineHeight) / 2 + shift;
  drawText(canvas, x, y, button.caption, kPalette.text, inside);
  if (button.focused) {
    const Rect around = Rect{x - 2, y, x + textWidth + 2, y + lineHeight}.intersect(inside);
    dottedFrameRect(t, canvas.toTarget(around), kPalette.frame, s);
  }
}

// ---- menu bar and popups ------------------------------------------------------------

void drawMenuBar(const Canvas& canvas, int width, std::span<const MenuBarEntryLook> entries) {
  const int h = kLook.menuBarHeight;
  fillRect(canvas.target, canvas.toTarget({0, 0, width, h - 1}), kPalette.menu, canvas.scale());
  hline(canvas.target, canvas.scale(), canvas.dy + h - 1, canvas.dx, canvas.dx + width, kPalette.frame);
  const int textY = (h - 1 - canvas.font.lineHeight()) / 2;
  for (const MenuBarEntryLook& e : entries) {
    Color ink = kPalette.text;
    if (e.highlighted) {
      fillRect(canvas.target, canvas.toTarget(e.bounds), kPalette.selection, canvas.scale());
      ink = kPalette.selectionText;
    }
    drawText(canvas, e.bounds.left + kLook.menuBarTextPad, textY, e.text, ink, e.bounds);
  }
}

int popupWidth(Font& font, std::span<const PopupEntryLook> entries) {
  int widest = 0;
  for (const PopupEntryLook& e : entries) widest = std::max(widest, font.textWidth(e.text));
  // The 2 is the frame's left and right columns, which drawPopup leaves outside its rows. With no
  // entries, only the margins and the frame remain.
  return widest + kLook.popupTextLeft + kLook.popupTextRight + 2;
}

namespace {

// A small right-pointing triangle: a popup item that opens a submenu.
void drawSubmenuArrow(Bitmap& t, int s, int x, int centreY, Color c) {
  // Columns of 7, 5, 3 and 1 pixels, each centred on centreY: k = 0 covers centreY - 3 to centreY
  // + 3, k = 3 centreY alone.
  for (int k = 0; k < 4; ++k) vline(t, s, x + k, centreY - 3 + k, centreY + 4 - k, c);
}

}  // namespace

void drawPopup(const Canvas& canvas, const Rect& bounds, std::span<const PopupEntryLook> entries) {
  Bitmap& t = canvas.target;
  const int s = canvas.scale();
  const Rect r = canvas.toTarget(bounds);
  const int shadow = kLook.popupShadow;
  // The shadow lies outside bounds, popupShadow pixels below and to the right, so erasing a popup
  // takes a larger area than bounds. The lower strip owns the corner, and the one on the right
  // stops at r.bottom.
  fillRect(t, {r.left + shadow, r.bottom, r.right + shadow, r.bottom + shadow}, kPalette.shadow, s);
  fillRect(t, {r.right, r.top + shadow, r.right + shadow, r.bottom}, kPalette.shadow, s);
  fillRect(t, inset(r, 1), kPalette.menu, s);
  frameRect(t, r, kPalette.frame, s);

  const int itemH = kLook.popupItemHeight;
  const int textDy = (itemH - canvas.font.lineHeight()) / 2;
  int y = bounds.top + 1;
  // Rows are stacked without a check against bounds.bottom, so the caller's bounds need a height
  // of 2 plus popupItemHeight for each entry.
  for (const PopupEntryLook& e : entries) {
    const Rect row{bounds.left + 1, y, bounds.right - 1, y + itemH};
    Color ink = kPalette.text;
    if (e.highlighted) {
      fillRect(t, canvas.toTarget(row), kPalette.selection, s);
      ink = kPalette.selectionText;
    }
    // Comes after the highlight so that a grayed entry keeps its gray on the selection colour too;
    // the submenu arrow takes the same ink.
    if (e.grayed) ink = kPalette.grayText;
    drawText(canvas, row.left + kLook.popupTextLeft, y + textDy, e.text, ink, row);
    if (e.submenu)
      drawSubmenuArrow(t, s, r.right - 12, canvas.dy + y + itemH / 2, ink);
    y += itemH;
  }
}

// ---- dialog frames ------------------------------------------------------------------

Rect dialogOuter(const Rect& client) {
  // The top grows by the border, the caption and the single line beneath the caption: were the
  // border 4 and the caption 18, a client top of 100 would give 100 - 4 - 18 - 1 = 77.
  const int b = kLook.dialogBorder;
  return {client.left - b, client.top - b - kLook.captionHeight - 1, client.right + b,
          client.bottom + b};
}

void drawDialogFrame(const Canvas& canvas, const DialogFrameLook& dialog) {
  Bitmap& t = canvas.target;
  const int s = canvas.scale();
  const Rect outer = canvas.toTarget(dialogOuter(dialog.client));
  const Rect client = canvas.toTarget(dialog.client);
  fillRect(t, outer, kPalette.face, s);
  frameRect(t, outer, kPalette.frame, s);
  // An inset of the border less one puts this second line directly around the caption and the
  // client, one pixel outside both, so the fills below leave it whole.
  frameRect(t, inset(outer, kLook.dialogBorder - 1), kPalette.frame, s);

  const Rect caption{client.left, client.top - 1 - kLook.captionHeight, client.right, client.top - 1};
  fillRect(t, caption, kPalette.caption, s);
  hline(t, s, client.top - 1, client.left, client.right, kPalette.frame);
  fillRect(t, client, kPalette.dialog, s);

  // The system-menu box: a grey square with a bar, at the left of the caption.
  const int box = kLook.captionHeight;
  fillRect(t, {caption.left, caption.top, caption.left + box, caption.bottom}, kPalette.face, s);
  vline(t, s, caption.left + box, caption.top, caption.bottom, kPalette.frame);
  const int barTop = caption.top + box / 2 - 1;
  // Black outline, then white over all but its right and bottom edges: a bar with a shadow.
  frameRect(t, {caption.left + 3, barTop, caption.left + box - 2, barTop + 4}, kPalette.frame, s);
  fillRect(t, {caption.left + 3, barTop, caption.left + box - 3, barTop + 3}, kPalette.highlight, s);

  const Rect captionText{dialog.client.left + box + 1, dialog.client.top - 1 - kLook.captionHeight,
                         dialog.client.right, dialog.client.top - 1};
  const int w = canvas.font.textWidth(dialog.caption);
  // The title is centred in the room to the right of the system-menu box. The floor of 0 makes a
  // title that is too long keep its start and lose only its end to the clip.
  const int x = captionText.left + std::max(0, (captionText.width() - w) / 2);
  const int y = captionText.top + (captionText.height() - canvas.font.lineHeight()) / 2;
  drawText(canvas, x, y, dialog.caption, kPalette.captionText, captionText);
}

// ---- edit boxes, list boxes and scroll bars -----------------------------------------

int editTextLeft(const Rect& bounds) { return bounds.left + 1 + kLook.editTextPad; }

void drawEditBox(const Canvas& canvas, const EditBoxLook& edit) {
  Bitmap& t = canvas.target;
  const int s = canvas.scale();
  const Rect r = canvas.toTarget(edit.bounds);
  fillRect(t, inset(r, 1), kPalette.dialog, s);
  frameRect(t, r, kPalette.frame, s);
  const Rect inside = inset(edit.bounds, 1);
  const int lineHeight = canvas.font.lineHeight();
  const int x = editTextLeft(edit.bounds);
  const int y = edit.bounds.top + (edit.bounds.height() - lineHeight) / 2;
  Color ink = kPalette.text;
  if (edit.selected) {
    const int width = canvas.font.textWidth(edit.visibleText);
    fillRect(t, canvas.toTarget(Rect{x, y, x + width, y + lineHeight}.intersect(inside)),
             kPalette.selection, s);
    ink = kPalette.selectionText;
  }
  drawText(canvas, x, y, edit.visibleText, ink, inside);
  // A negative offset means no caret. Otherwise it counts pixels from the text's left edge, and
  // the caret is painted after the text so that neither the text nor the selection covers it.
  if (edit.caretOffset < 0) return;
  const int caretX = x + edit.caretOffset;
  fillRect(t, canvas.toTarget(Rect{caretX, y, caretX + 1, y + lineHeight}.intersect(inside)),
           kPalette.text, s);
}

namespace {

// A raised box of the scroll bar: face, white top and left, grey bottom and right.
void drawBevelBox(Bitmap& t, int s, const Rect& r) {
  fillRect(t, r, kPalette.face, s);
  hline(t, s, r.top, r.left, r.right - 1, kPalette.highlight);
  vline(t, s, r.left, r.top, r.bottom - 1, kPalette.highlight);
  hline(t, s, r.bottom - 1, r.left, r.right, kPalette.shadow);
  vline(t, s, r.right - 1, r.top, r.bottom, kPalette.shadow);
}

// A solid triangle of rows 1, 3, 5, 7 pixels wide, pointing up or down, centred in `box`.
void drawArrow(Bitmap& t, int s, const Rect& box, bool up, Color c) {
  constexpr int kRows = 4;
  const int cx = box.left + box.width() / 2;
  const int top = box.top + (box.height() - kRows) / 2;
  for (int i = 0; i < kRows; ++i) {
    // For the up arrow half runs from 0 to 3, for the down arrow from 3 to 0; a row is 2 * half +
    // 1 pixels wide, which gives 1, 3, 5 and 7 or the reverse.
    const int half = up ? i : kRows - 1 - i;
    hline(t, s, top + i, cx - half, cx + half + 1, c);
  }
}

}  // namespace

void drawScrollBar(const Canvas& canvas, const ScrollBarLook& bar) {
  Bitmap& t = canvas.target;
  const int s = canvas.scale();
  const Rect r = canvas.toTarget(bar.bounds);
  // ListBox::trackTop and mouseDown use the same rule; a change here alone would make presses miss
  // the painted boxes. Half the height is the limit so that the arrow boxes cannot overlap: a bar
  // 20 high with a width of 16 gets two boxes of 10 and no track.
  const int box = std::min(kLook.scrollBarWidth, r.height() / 2);
  const Rect track{r.left, r.top + box, r.right, r.bottom - box};
  const Rect area = track.intersect({0, 0, t.width() / s, t.height() / s});
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      fillRect(t, {x, y, x + 1, y + 1}, ((x + y) & 1) ? kPalette.face : kPalette.highlight, s);
  const Rect upBox{r.left, r.top, r.right, r.top + box};
  const Rect downBox{r.left, r.bottom - box, r.right, r.bottom};
  drawBevelBox(t, s, {upBox.left, upBox.top, upBox.right, upBox.bottom - 1});
  hline(t, s, upBox.bottom - 1, upBox.left, upBox.right, kPalette.frame);
  drawArrow(t, s, upBox, true, kPalette.text);
  drawBevelBox(t, s, {downBox.left, downBox.top + 1, downBox.right, downBox.bottom});
  hline(t, s, downBox.top, downBox.left, downBox.right, kPalette.frame);
  drawArrow(t, s, downBox, false, kPalette.text);
  // thumbTop is in canvas coordinates and needs the offset that r already has. The thumb is
  // painted after the track so that it covers the checkerboard.
  const int top = bar.thumbTop + canvas.dy;
  const Rect thumb{r.left, top, r.right, top + box};
  hline(t, s, thumb.top, thumb.left, thumb.right, kPalette.frame);
  hline(t, s, thumb.bottom - 1, thumb.left, thumb.right, kPalette.frame);
  drawBevelBox(t, s, {thumb.left, thumb.top + 1, thumb.right, thumb.bottom - 1});
}

void drawListBox(const Canvas& canvas, const Rect& bounds, const Rect& area, int rowHeight,
                 std::span<const ListRowLook> rows, const ScrollBarLook& bar) {
  Bitmap& t = canvas.target;
  const int s = canvas.scale();
  fillRect(t, canvas.toTarget(area), kPalette.dialog, s);
  frameRect(t, canvas.toTarget(bounds), kPalette.frame, s);
  const int textDy = (rowHeight - canvas.font.lineHeight()) / 2;
  int y = area.top;
  for (const ListRowLook& row : rows) {
    // The cut matters in a box lower than one row, where ListBox::visibleRows still reports one
    // and the row would run over the frame.
    const Rect cell = Rect{area.left, y, area.right, y + rowHeight}.intersect(area);
    Color ink = kPalette.text;
    if (row.selected) {
      fillRect(t, canvas.toTarget(cell), kPalette.selection, s);
      ink = kPalette.selectionText;
    }
    drawText(canvas, area.left + kLook.listTextPad, y + textDy, row.text, ink, cell);
    if (row.focused)
      dottedFrameRect(t, canvas.toTarget(cell),
                      row.selected ? kPalette.selectionText : kPalette.frame, s);
    y += rowHeight;
  }
  // Empty bounds mean that there is no bar. Otherwise the row area has stopped one pixel short of
  // the bar, and the black line drawn next fills that column.
  if (bar.bounds.empty()) return;
  vline(t, s, canvas.dx + bar.bounds.left - 1, canvas.dy + bounds.top, canvas.dy + bounds.bottom,
        kPalette.frame);
  drawScrollBar(canvas, bar);
}

}  // namespace kv::platform
