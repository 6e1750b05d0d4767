// A modal dialog box: built from a dialog template (or as a message box from a caption and
// a text), laid out once, drawn over the window beneath, and closed by its OK button,
// Enter or Esc. Coordinates are client pixels of the window beneath.
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Font.h"
#include "platform/Look.h"
#include "platform/Resources.h"
#include "platform/Window.h"

namespace kv::platform {

// ${NAME} replaced by vars[NAME]; an unknown name stays as written.
std::string expandVariables(std::string_view text, const std::map<std::string, std::string>& vars);
// Breaks `text` at blanks into lines no wider than `width` (a word wider than a line is
// cut where it must); '\n' always breaks.
std::vector<std::string> wrapText(Font& font, std::string_view text, int width);

class Dialog {
 public:
  // Dialog units are 2 px both ways; the template's size is the client size.
  Dialog(const DialogTemplate& t, const std::map<std::string, std::string>& vars, Font& font);
  // A message box sized to its text, centred over the window, with one OK button.
  static Dialog message(std::string_view caption, std::string_view text, Font& font);

  enum class Outcome { Stay, Close };

  const std::string& caption() const { return caption_; }
  const Rect& client() const { return client_; }
  bool hasButton(int id) const;
  // The push button with this id, as if clicked: OK (id 1) closes the box.
  Outcome press(int id);
  Outcome mouseDown(int x, int y);
  Outcome mouseUp(int x, int y);
  // True when the held button changed its look.
  bool mouseMove(int x, int y);
  Outcome key(Key key);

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
  };

  Dialog(std::string caption, const Rect& client) : caption_(std::move(caption)), client_(client) {}
  void addText(DialogControl::Kind kind, int id, const Rect& bounds, std::string text, Font& font);
  void addButton(int id, const Rect& bounds, std::string text);
  int buttonAt(int x, int y) const;

  std::string caption_;
  Rect client_;
  std::vector<Item> items_;
  int focused_ = -1;   // index of the focused button
  int captured_ = -1;  // index of the button the mouse holds
};

}  // namespace kv::platform
