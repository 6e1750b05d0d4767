// A modal dialog box: built from a dialog template, as a message box from a caption and a
// text, or control by control in code; drawn over the window beneath. Its controls are
// static texts, push buttons, edit boxes and list boxes; the keyboard focus moves among
// the last three with Tab. What the controls do is told to the dialog's handler, which
// decides whether the dialog closes; without one, OK (id 1) and Cancel (id 2) close it.
// Esc always closes it. Coordinates are client pixels of the window beneath.
#pragma once
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/EditControl.h"
#include "platform/Font.h"
#include "platform/ListBox.h"
#include "platform/Look.h"
#include "platform/Resources.h"
#include "platform/Window.h"

namespace kv::platform {

// ${NAME} replaced by vars[NAME]; an unknown name stays as written.
std::string expandVariables(std::string_view text, const std::map<std::string, std::string>& vars);
// Breaks `text` at blanks into lines no wider than `width` (a word wider than a line is
// cut where it must); '\n' always breaks.
std::vector<std::string> wrapText(Font& font, std::string_view text, int width);

inline constexpr int kOkId = 1;
inline constexpr int kCancelId = 2;

// Something a control of a dialog did.
struct DialogEvent {
  enum class Kind {
    Pressed,           // a push button (clicked, Return or Space on it, Return in an edit box: OK)
    Activated,         // a list box row: double-clicked, or Return while the list has the focus
    SelectionChanged,  // a list box's selection moved (click or key)
    TextChanged,       // an edit box's text changed (typed, pasted or deleted)
  };
  Kind kind = Kind::Pressed;
  int id = 0;  // the control's id
};

class Dialog;
enum class DialogOutcome { Stay, Close };
// Called while the dialog is up; may change its controls, open further dialogs over it or
// close it through the application. Its answer closes the dialog or keeps it.
using DialogHandler = std::function<DialogOutcome(Dialog& dialog, const DialogEvent& event)>;

class Dialog {
 public:
  using Outcome = DialogOutcome;

  // Dialog units are 2 px both ways; the template's size is the client size. An ICON
  // control shows the application icon of `resources`.
  Dialog(const DialogTemplate& t, const Resources& resources,
         const std::map<std::string, std::string>& vars, Font& font);
  // A message box sized to its text, centred over the window, with OK, or OK and Cancel.
  static Dialog message(std::string_view caption, std::string_view text, Font& font,
                        bool withCancel = false);
  // An empty dialog whose client area is `client`, for controls added in code.
  Dialog(std::string caption, const Rect& client, Font& font);

  // Controls added in code; `at` is relative to the dialog's client area. Texts are UTF-8.
  void addText(int id, const Rect& at, std::string_view text, bool centred = false);
  void addButton(int id, const Rect& at, std::string caption);
  EditControl& addEdit(int id, const Rect& at);
  ListBox& addList(int id, const Rect& at);
  // A bar that fills from the left as work goes on (how far: setBar).
  void addBar(int id, const Rect& at);
  void setHandler(DialogHandler handler) { handler_ = std::move(handler); }

  // The controls by id (null: no such control of that kind).
  EditControl* edit(int id);
  ListBox* list(int id);
  // New words for a static text with an id, wrapped again in its rectangle.
  void setText(int id, std::string_view text);
  // How much of the bar with this id is filled, in thousandths (clamped to 0..1000).
  void setBar(int id, int thousandths);
  // The bar's filling in thousandths; -1 when there is no such bar.
  int bar(int id) const;
  // Gives the keyboard focus to the button, edit box or list box with this id.
  void focus(int id);
  // The id of the control holding the focus; 0 when none does.
  int focusedId() const;

  const std::string& caption() const { return caption_; }
  const Rect& client() const { return client_; }
  bool hasButton(int id) const;
  // The push button with this id, as if clicked.
  Outcome press(int id);
  Outcome mouseDown(int x, int y, int clicks = 1);
  Outcome mouseUp(int x, int y);
  // True when the move changed the look (a held button, a dragged thumb).
  bool mouseMove(int x, int y);
  // Rows to scroll the list box under (x, y); negative towards its top.
  void wheel(int x, int y, int rows);
  // A key; Ctrl+V in an edit box pastes what `clipboard` gives.
  Outcome key(Key key, KeyModifiers mods = {}, const std::function<std::string()>& clipboard = {});
  // Text typed through the window system, for the focused edit box.
  Outcome text(std::string_view typed);

  void draw(const Canvas& canvas) const;

  // The text lines of the dialog's static controls, in order (for tests).
  std::vector<std::string> textLines() const;

 private:
  struct Line {
    std::string text;
    int x = 0;
    int y = 0;
  };
  struct Item {
    DialogControl::Kind kind = DialogControl::Kind::Text;
    int id = -1;
    Rect bounds;
    std::string text;
    std::vector<Line> lines;
    bool pressed = false;
    std::optional<EditControl> edit;
    std::optional<ListBox> list;
    bool focusable() const {
      return kind == DialogControl::Kind::Button || kind == DialogControl::Kind::Edit ||
             kind == DialogControl::Kind::List;
    }
  };

  void placeText(DialogControl::Kind kind, int id, const Rect& bounds, std::string_view text);
  void placeButton(int id, const Rect& bounds, std::string text);
  Item& place(DialogControl::Kind kind, int id, const Rect& bounds);
  Rect fromClient(const Rect& at) const;
  void wrapLines(Item& item);
  Item* find(DialogControl::Kind kind, int id);
  int itemAt(int x, int y) const;
  Item* focusedItem();
  void moveFocus(int step);
  Outcome notify(DialogEvent::Kind kind, int id);
  Outcome listResult(const Item& item, ListBox::Result result);

  std::string caption_;
  Rect client_;
  Font* font_;
  const Resources* resources_ = nullptr;  // the icon's; none for a dialog built in code
  struct Bar {
    int id = 0;
    Rect bounds;
    int thousandths = 0;
  };
  std::vector<Bar> bars_;
  std::deque<Item> items_;  // a deque: controls handed out by reference stay where they are
  DialogHandler handler_;
  int focused_ = -1;   // index of the focused control
  int captured_ = -1;  // index of the button or list the mouse holds
};

}  // namespace kv::platform
