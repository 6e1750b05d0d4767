// The single-line edit control: caret movement, deletion, insertion and its sideways view.
#include "platform/EditControl.h"

#include <algorithm>

#include "platform/Utf8.h"

namespace kv::platform {

namespace {

// The room for text inside the frame, the caret's pixel included.
int textRoom(const Rect& bounds) { return bounds.right - 1 - editTextLeft(bounds) - 1; }

// The first line of `text` with its control characters (tabs, escapes, DEL) left out.
std::string printable(std::string_view text) {
  const size_t end = text.find_first_of("\r\n");
  std::string out;
  for (const char c : text.substr(0, end))
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) out.push_back(c);
  return out;
}

}  // namespace

EditControl::EditControl(const Rect& bounds, Font& font, size_t maxBytes)
    : bounds_(bounds), font_(&font), maxBytes_(maxBytes) {}

void EditControl::setText(std::string_view text) {
  text_.clear();
  caret_ = 0;
  firstShown_ = 0;
  selected_ = false;
  insert(text);
}

void EditControl::setSelectedText(std::string_view text) {
  setText(text);
  selected_ = !text_.empty();
}

// The selected text goes; true when there was one.
bool EditControl::clearSelected() {
  if (!selected_) return false;
  setText("");
  return true;
}

int EditControl::widthBetween(size_t from, size_t to) const {
  return font_->textWidth(displayText(std::string_view(text_).substr(from, to - from)));
}

void EditControl::scrollToCaret() {
  if (caret_ < firstShown_) firstShown_ = caret_;
  const int room = textRoom(bounds_);
  // Room left at the end after a deletion shows more of the start again.
  while (firstShown_ > 0) {
    const size_t previous = previousCharacter(text_, firstShown_);
    if (widthBetween(previous, text_.size()) > room) break;
    firstShown_ = previous;
  }
  // Widths add up character by character: the font has no kerning.
  for (int width = widthBetween(firstShown_, caret_); width > room;) {
    const size_t next = nextCharacter(text_, firstShown_);
    width -= widthBetween(firstShown_, next);
    firstShown_ = next;
  }
}

EditControl::Result EditControl::key(Key key, KeyModifiers mods,
                                     const std::function<std::string()>& clipboard) {
  if (mods.ctrl) {
    if (key != Key::V || !clipboard) return Result::Ignored;
    return insert(clipboard()) == Result::Changed ? Result::Changed : Result::Taken;
  }
  if (selected_ && (key == Key::Backspace || key == Key::Delete)) {
    clearSelected();
    return Result::Changed;
  }
  if (selected_ && (key == Key::Left || key == Key::Right || key == Key::Home || key == Key::End)) {
    selected_ = false;
    caret_ = key == Key::Left || key == Key::Home ? 0 : text_.size();
    scrollToCaret();
    return Result::Taken;
  }
  const size_t before = caret_;
  switch (key) {
    case Key::Left:
      if (caret_ > 0) caret_ = previousCharacter(text_, caret_);
      break;
    case Key::Right:
      if (caret_ < text_.size()) caret_ = nextCharacter(text_, caret_);
      break;
    case Key::Home:
      caret_ = 0;
      break;
    case Key::End:
      caret_ = text_.size();
      break;
    case Key::Backspace:
      if (caret_ == 0) return Result::Taken;
      caret_ = previousCharacter(text_, caret_);
      text_.erase(caret_, before - caret_);
      scrollToCaret();
      return Result::Changed;
    case Key::Delete:
      if (caret_ == text_.size()) return Result::Taken;
      text_.erase(caret_, nextCharacter(text_, caret_) - caret_);
      scrollToCaret();
      return Result::Changed;
    default:
      return Result::Ignored;
  }
  scrollToCaret();
  return Result::Taken;
}

EditControl::Result EditControl::insert(std::string_view text) {
  std::string piece = printable(text);
  // Whole characters only, up to the limit.
  size_t fits = 0;
  while (fits < piece.size()) {
    const size_t next = nextCharacter(piece, fits);
    if (text_.size() + next > maxBytes_) break;
    fits = next;
  }
  if (piece.empty()) return Result::Ignored;
  if (clearSelected()) return insert(piece);
  piece.resize(fits);
  if (piece.empty()) return Result::Ignored;
  text_.insert(caret_, piece);
  caret_ += piece.size();
  scrollToCaret();
  return Result::Changed;
}

void EditControl::click(int x) {
  selected_ = false;
  const int offset = x - editTextLeft(bounds_);
  const int room = textRoom(bounds_);
  size_t at = firstShown_;
  for (int left = 0; at < text_.size();) {
    const size_t next = nextCharacter(text_, at);
    const int right = left + widthBetween(at, next);
    // Past the middle of a character puts the caret after it, if it is in view.
    if (offset < (left + right + 1) / 2 || right > room) break;
    at = next;
    left = right;
  }
  caret_ = at;
  scrollToCaret();
}

void EditControl::draw(const Canvas& canvas, bool focused) const {
  const std::string shown = displayText(std::string_view(text_).substr(firstShown_));
  drawEditBox(canvas,
              {bounds_, shown, focused ? widthBetween(firstShown_, caret_) : -1, focused && selected_});
}

}  // namespace kv::platform
