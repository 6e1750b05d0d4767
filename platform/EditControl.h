// A single-line edit control: its UTF-8 text, a caret moved a whole character at a time,
// and a view that scrolls sideways so the caret stays in sight. Text arrives typed through
// the window system's text input or pasted from the clipboard.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Font.h"
#include "platform/Look.h"
#include "platform/Window.h"

namespace kv::platform {

class EditControl {
 public:
  // bounds: the whole box, frame included (client pixels). A text never grows past
  // maxBytes, so a pasted file cannot flood the box.
  EditControl(const Rect& bounds, Font& font, size_t maxBytes = kDefaultMaxBytes);
  static constexpr size_t kDefaultMaxBytes = 4096;

  const Rect& bounds() const { return bounds_; }
  const std::string& text() const { return text_; }
  // Replaces the text; the caret goes to its end.
  void setText(std::string_view text);
  // The same, with the whole text selected (a name offered to be kept or typed over): what
  // is typed or pasted next replaces it, Backspace or Delete clears it, and a caret key or
  // a click drops the selection (Left to the start, Right to the end).
  void setSelectedText(std::string_view text);
  bool selected() const { return selected_; }
  size_t caret() const { return caret_; }  // a byte offset, at a character boundary

  // Taken: the key was the edit's, and the text is what it was.
  enum class Result { Ignored, Taken, Changed };
  // Left, Right, Home, End move the caret; Backspace and Delete remove the character before
  // or after it; Ctrl+V inserts `clipboard()`. Any other key is Ignored.
  Result key(Key key, KeyModifiers mods, const std::function<std::string()>& clipboard);
  // Inserts text at the caret: only its first line, control characters left out, as much
  // as fits maxBytes (whole characters). Changed when anything was inserted.
  Result insert(std::string_view text);
  // A press at client x: the caret goes to the character boundary nearest to it.
  void click(int x);

  void draw(const Canvas& canvas, bool focused) const;

 private:
  void scrollToCaret();
  int widthBetween(size_t from, size_t to) const;
  bool clearSelected();

  Rect bounds_;
  Font* font_;
  size_t maxBytes_;
  std::string text_;
  size_t caret_ = 0;
  size_t firstShown_ = 0;  // byte offset of the first character in view
  bool selected_ = false;  // the whole text
};

}  // namespace kv::platform
