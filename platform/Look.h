// The Windows 3.x look in one place: every metric in one constexpr struct, the colours in
// one palette, and the painters of push buttons, the menu bar, popups and dialog frames.
// Each painter draws from a small state struct onto a canvas; none allocates.
#pragma once
#include <span>
#include <string_view>

#include "platform/Bitmap.h"
#include "platform/Font.h"
#include "platform/Geometry.h"

namespace kv::platform {

struct LookMetrics {
  int menuBarHeight = 20;      // the white bar, its black bottom line included
  int menuBarTextPad = 7;      // blank on each side of a bar item's text
  int menuBarLeft = 2;         // where the first bar item starts
  int popupItemHeight = 17;
  int popupTextLeft = 14;      // room for a check mark, as on the original
  int popupTextRight = 20;     // room for the submenu arrow
  int popupShadow = 2;         // dark band right of and below a popup
  int buttonBevel = 2;         // white/dark grey band inside a push button's frame
  int focusInset = 4;          // dotted focus rectangle inside the button frame
  int captionHeight = 18;      // dialog caption bar
  int dialogBorder = 4;        // modal frame: black line, 2 px face, black line
  int dialogButtonWidth = 80;  // a message box's OK button
  int dialogButtonHeight = 36;
  int messageBoxMaxTextWidth = 420;
  int messageBoxMargin = 16;
  int messageBoxButtonGap = 16;  // between OK and Cancel
  int editTextPad = 3;           // blank left of an edit box's text, inside its frame
  int listTextPad = 2;           // blank left of a list row's text
  int listRowExtra = 1;          // a list row is one text line and this much more
  int scrollBarWidth = 17;       // also the height of its arrow boxes and its thumb
};
inline constexpr LookMetrics kLook{};

struct Palette {
  Color face{192, 192, 192};
  Color shadow{128, 128, 128};
  Color highlight{255, 255, 255};
  Color frame{0, 0, 0};
  Color text{0, 0, 0};
  Color grayText{128, 128, 128};
  Color menu{255, 255, 255};
  Color selection{0, 0, 128};
  Color selectionText{255, 255, 255};
  Color caption{0, 0, 128};
  Color captionText{255, 255, 255};
  Color dialog{255, 255, 255};
};
inline constexpr Palette kPalette{};

// Where the look paints: a bitmap, the font, an offset added to every coordinate (the
// frame puts the client area below the menu bar) and the bitmap's pixels per layout
// pixel (the application's scale); every painter works in layout pixels.
struct Canvas {
  Bitmap& target;
  Font& font;
  int dx = 0;
  int dy = 0;
  int pixelScale = 1;
  Rect toTarget(const Rect& r) const { return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }
  int scale() const { return pixelScale; }
};

// Plain pixel helpers in layout pixels of a bitmap with `scale` pixels for each, clipped
// to the bitmap.
void fillRect(Bitmap& target, const Rect& r, Color c, int scale = 1);
void frameRect(Bitmap& target, const Rect& r, Color c, int scale = 1);
void dottedFrameRect(Bitmap& target, const Rect& r, Color c, int scale = 1);

struct ButtonLook {
  Rect bounds;
  std::string_view caption;
  bool pressed = false;
  bool focused = false;
};
void drawButton(const Canvas& canvas, const ButtonLook& button);

struct MenuBarEntryLook {
  Rect bounds;  // frame coordinates
  std::string_view text;
  bool highlighted = false;
};
void drawMenuBar(const Canvas& canvas, int width, std::span<const MenuBarEntryLook> entries);

struct PopupEntryLook {
  std::string_view text;
  bool highlighted = false;
  bool grayed = false;
  bool submenu = false;
};
// Width a popup needs for these texts.
int popupWidth(Font& font, std::span<const PopupEntryLook> entries);
void drawPopup(const Canvas& canvas, const Rect& bounds, std::span<const PopupEntryLook> entries);

struct DialogFrameLook {
  Rect client;  // the dialog's client area; caption and frame lie outside it
  std::string_view caption;
};
// The whole box, frame and caption included, for a dialog client rectangle.
Rect dialogOuter(const Rect& client);
void drawDialogFrame(const Canvas& canvas, const DialogFrameLook& dialog);

// Text with its top left at (x, y), clipped to `clip` (canvas coordinates).
void drawText(const Canvas& canvas, int x, int y, std::string_view text, Color c, const Rect& clip);

// A single-line edit box: black frame, white inside, the visible part of its text (already
// in the font's bytes) from editTextLeft, and the caret as a line caretOffset pixels right
// of that (< 0: no caret).
struct EditBoxLook {
  Rect bounds;
  std::string_view visibleText;
  int caretOffset = -1;
  bool selected = false;  // the text shown as selected: light on the selection colour
};
int editTextLeft(const Rect& bounds);
void drawEditBox(const Canvas& canvas, const EditBoxLook& edit);

// A vertical scroll bar: an arrow box at each end, a dithered track between them and a
// square thumb at thumbTop (a client y).
struct ScrollBarLook {
  Rect bounds;
  int thumbTop = 0;
};
void drawScrollBar(const Canvas& canvas, const ScrollBarLook& bar);

// The rows of a list box shown from its top: each is one text, the selected one inverted,
// the focused one with a dotted frame.
struct ListRowLook {
  std::string_view text;
  bool selected = false;
  bool focused = false;
};
// `rows` lie from the top of `area` (the frame's inside left of the scroll bar), rowHeight
// apart; the frame goes around `area` and the scroll bar (an empty bar: none is shown).
void drawListBox(const Canvas& canvas, const Rect& bounds, const Rect& area, int rowHeight,
                 std::span<const ListRowLook> rows, const ScrollBarLook& bar);

}  // namespace kv::platform
