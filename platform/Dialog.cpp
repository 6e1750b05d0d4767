// Modal dialogs from templates and message boxes: layout, input and drawing.
#include "platform/Dialog.h"

#include <algorithm>

#include "platform/Translate.h"
#include "platform/Utf8.h"

namespace kv::platform {

namespace {

// Dialog controls are held as one ordered list of items, and that order decides both drawing order
// and Tab order. Templates, the add functions and message boxes all place items through the same
// few helpers, which translate and wrap texts and store bounds in the coordinates the mouse uses.
// Input goes to the focused item or, between press and release, to the captured one; what it
// causes is funnelled through notify, which returns whether the dialog stays or closes. Progress
// bars live in a list of their own, outside focus and input. Fonts and resources are kept as
// pointers, so they must outlive the dialog.
constexpr int kDialogUnit = 2;  // pixels per dialog unit, both ways

Rect fromUnits(int x, int y, int w, int h) {
  return {x * kDialogUnit, y * kDialogUnit, (x + w) * kDialogUnit, (y + h) * kDialogUnit};
}

Rect offset(const Rect& r, int dx, int dy) {
  return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

// The icon with its top left at (x, y), each of its pixels a factor x factor block,
// clipped to `clip` (all in target pixels). Its ground, the colour of its corners that the
// picture tool makes transparent, is left out: the dialog shows round the rounded tile.
void blitIcon(Bitmap& target, int x, int y, const Bitmap& picture, const Rect& clip, int factor) {
  // Bitmap::set checks no bounds, so the clip is first cut down to the target; the test per pixel
  // below then keeps every write inside.
  const Rect area = clip.intersect({0, 0, target.width(), target.height()});
  // Reading the corner needs a picture that is not empty. Pixels of exactly this colour are
  // skipped wherever they lie, not just at the corners.
  const Color ground = picture.at(0, 0);
  for (int py = 0; py < picture.height() * factor; ++py)
    for (int px = 0; px < picture.width() * factor; ++px) {
      const Color c = picture.at(px / factor, py / factor);
      if (c != ground && area.contains(x + px, y + py)) target.set(x + px, y + py, c);
    }
}

// The icon at a control's place in a frame drawn `scale` times finer: the drawing of that
// size where the picture tool makes one, else the 32 x 32 one enlarged.
void drawIcon(const Canvas& canvas, const Resources& resources, const Rect& bounds, const Rect& clip) {
  const int s = canvas.scale();
  const Rect place = canvas.toTarget(bounds);
  const Rect c = canvas.toTarget(clip);
  // toTarget's results are still in layout pixels, so they are multiplied by the scale here, while
  // the picture's own factor is chosen separately: 1 for a drawing made at this size, s for the
  // small one.
  const Rect targetClip{c.left * s, c.top * s, c.right * s, c.bottom * s};
  const Bitmap& drawn = resources.iconDrawnAt(s);
  if (drawn.empty())
    blitIcon(canvas.target, place.left * s, place.top * s, resources.iconDrawnAt(1), targetClip, s);
  else
    blitIcon(canvas.target, place.left * s, place.top * s, drawn, targetClip, 1);
}

}  // namespace

// ---- texts --------------------------------------------------------------------------

std::string expandVariables(std::string_view text, const std::map<std::string, std::string>& vars) {
  // Copies the text piece by piece, replacing each ${name} found in vars. An inserted value is not
  // searched again, so values holding ${...} cannot recurse. An unknown name stays as written,
  // braces included, and an unclosed "${" ends the search with the rest copied unchanged.
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    const size_t open = text.find("${", i);
    if (open == std::string_view::npos) break;
    const size_t close = text.find('}', open + 2);
    if (close == std::string_view::npos) break;
    out.append(text.substr(i, open - i));
    // In "a${bc}d", open is 1 and close is 5: the name is the 2 characters from 3 on, and the scan
    // goes on at 6.
    const auto found = vars.find(std::string(text.substr(open + 2, close - open - 2)));
    if (found != vars.end())
      out.append(found->second);
    else
      out.append(text.substr(open, close - open + 1));
    i = close + 1;
  }
  out.append(text.substr(i));
  return out;
}

namespace {

size_t skipBlanks(std::string_view s, size_t i) {
  while (i < s.size() && s[i] == ' ') ++i;
  return i;
}

size_t wordEnd(std::string_view s, size_t i) {
  const size_t end = s.find(' ', i);
  return end == std::string_view::npos ? s.size() : end;
}

// The most characters from `start` that fit `width`, at least one.
size_t fittingPrefix(Font& font, std::string_view s, size_t start, size_t end, int width) {
  // A binary search that relies on a longer prefix never being narrower. The answer stays within
  // low..high; low starts at 1 untested, so that even a line too narrow for one character makes
  // progress.
  size_t low = 1;
  size_t high = end - start;
  while (low < high) {
    // Rounded up, because low = mid must move: with low 4 and high 5, rounding down would give 4
    // again and loop forever.
    const size_t mid = (low + high + 1) / 2;
    if (font.textWidth(s.substr(start, mid)) <= width)
      low = mid;
    else
      high = mid - 1;
  }
  return low;
}

// Greedy wrapping: each line takes as many whole words as fit. Blanks between words of one line
// are kept and measured, while those at a break or at the paragraph's start are dropped. If five
// equal characters fit, "ab cd ef" becomes "ab cd" and "ef".
void wrapParagraph(Font& font, std::string_view paragraph, int width, std::vector<std::string>& lines) {
  size_t start = skipBlanks(paragraph, 0);
  // A blank paragraph still yields one empty line, so empty lines in a text keep their height.
  if (start == paragraph.size()) {
    lines.emplace_back();
    return;
  }
  while (start < paragraph.size()) {
    size_t end = wordEnd(paragraph, start);
    if (font.textWidth(paragraph.substr(start, end - start)) > width) {
      // A word wider than the line is cut, so no text runs out of its box.
      const size_t n = fittingPrefix(font, paragraph, start, end, width);
      lines.emplace_back(paragraph.substr(start, n));
      // The rest of a cut word is handled as a word of its own, so its last piece can share a line
      // with the words after it.
      start += n;
      continue;
    }
    while (true) {
      const size_t next = skipBlanks(paragraph, end);
      if (next == paragraph.size()) break;
      const size_t nextEnd = wordEnd(paragraph, next);
      // Measured from the line's start rather than by adding up word widths, so the blanks between
      // count too.
      if (font.textWidth(paragraph.substr(start, nextEnd - start)) > width) break;
      end = nextEnd;
    }
    lines.emplace_back(paragraph.substr(start, end - start));
    start = skipBlanks(paragraph, end);
  }
}

}  // namespace

// Every newline ends a paragraph, so an empty text gives one empty line and "a\n" gives two lines,
// the second empty.
std::vector<std::string> wrapText(Font& font, std::string_view text, int width) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      wrapParagraph(font, text.substr(start), width, lines);
      return lines;
    }
    wrapParagraph(font, text.substr(start, end - start), width, lines);
    start = end + 1;
  }
}

// ---- construction -------------------------------------------------------------------

Dialog::Item& Dialog::place(DialogControl::Kind kind, int id, const Rect& bounds) {
  Item& item = items_.emplace_back();
  item.kind = kind;
  item.id = id;
  item.bounds = bounds;
  // The first focusable item placed gets the focus. The kind must be set before this test, and an
  // edit or list is not built until place has returned.
  if (focused_ < 0 && item.focusable()) focused_ = static_cast<int>(items_.size()) - 1;
  return item;
}

void Dialog::wrapLines(Item& item) {
  // Rebuilds the lines from the item's text and must run again whenever that text changes. The
  // lines hold text already passed through displayText, so drawing uses them as they are. Lines
  // may run below the bounds; draw clips them.
  item.lines.clear();
  int y = item.bounds.top;
  for (std::string& line : wrapText(*font_, displayText(item.text), item.bounds.width())) {
    int x = item.bounds.left;
    if (item.kind == DialogControl::Kind::CentredText)
      x += std::max(0, (item.bounds.width() - font_->textWidth(line)) / 2);
    item.lines.push_back({std::move(line), x, y});
    y += font_->lineHeight();
  }
}

void Dialog::placeText(DialogControl::Kind kind, int id, const Rect& bounds,
                       std::string_view text) {
  Item& item = place(kind, id, bounds);
  item.text = std::string(text);
  wrapLines(item);
}

void Dialog::placeButton(int id, const Rect& bounds, std::string text) {
  // Unlike a text's lines, the caption is stored unconverted; draw passes it through displayText.
  place(DialogControl::Kind::Button, id, bounds).text = std::move(text);
}

Dialog::Dialog(const DialogTemplate& t, const Resources& resources,
               const std::map<std::string, std::string>& vars, Font& font)
    : caption_(expandVariables(tr(t.caption), vars)),
      client_(fromUnits(t.x, t.y, t.width, t.height)),
      font_(&font),
      resources_(&resources) {
  for (const DialogControl& c : t.controls) {
    // Control positions are relative to the dialog's client area: with the dialog at x = 10 units
    // and a control at 5, the control's left edge is at pixel 20 + 10 = 30.
    const Rect bounds = offset(fromUnits(c.x, c.y, c.width, c.height), client_.left, client_.top);
    switch (c.kind) {
      case DialogControl::Kind::Text:
      case DialogControl::Kind::CentredText:
        placeText(c.kind, c.id, bounds, expandVariables(tr(c.text), vars));
        break;
      case DialogControl::Kind::Button:
        placeButton(c.id, bounds, expandVariables(tr(c.text), vars));
        break;
      case DialogControl::Kind::Icon:
      case DialogControl::Kind::Frame:
        place(c.kind, c.id, bounds);
        break;
      case DialogControl::Kind::Edit:
        place(c.kind, c.id, bounds).edit.emplace(bounds, font);
        break;
      case DialogControl::Kind::List:
        place(c.kind, c.id, bounds).list.emplace(bounds, font);
        break;
    }
  }
}

Dialog::Dialog(std::string caption, const Rect& client, Font& font)
    : caption_(tr(caption)), client_(client), font_(&font) {}

Rect Dialog::fromClient(const Rect& at) const { return offset(at, client_.left, client_.top); }

void Dialog::addText(int id, const Rect& at, std::string_view text, bool centred) {
  placeText(centred ? DialogControl::Kind::CentredText : DialogControl::Kind::Text, id,
            fromClient(at), tr(text));
}

void Dialog::addButton(int id, const Rect& at, std::string caption) {
  placeButton(id, fromClient(at), tr(caption));
}

EditControl& Dialog::addEdit(int id, const Rect& at) {
  const Rect bounds = fromClient(at);
  return place(DialogControl::Kind::Edit, id, bounds).edit.emplace(bounds, *font_);
}

ListBox& Dialog::addList(int id, const Rect& at) {
  const Rect bounds = fromClient(at);
  return place(DialogControl::Kind::List, id, bounds).list.emplace(bounds, *font_);
}

Dialog Dialog::message(std::string_view caption, std::string_view text, Font& font,
                       bool withCancel) {
  const int margin = kLook.messageBoxMargin;
  const int buttonW = kLook.dialogButtonWidth;
  const int buttonH = kLook.dialogButtonHeight;
  const int buttonsW = withCancel ? 2 * buttonW + kLook.messageBoxButtonGap : buttonW;
  // Translated once, here, both for measuring and for display. The text is later added with
  // placeText because addText would translate it again; the caption is passed on raw because the
  // constructor translates it.
  const std::string shown = tr(text);
  const std::vector<std::string> lines =
      wrapText(font, displayText(shown), kLook.messageBoxMaxTextWidth);
  int textW = 0;
  for (const std::string& line : lines) textW = std::max(textW, font.textWidth(line));
  const int captionW = font.textWidth(displayText(tr(caption))) + kLook.captionHeight + 2 * margin;
  const int maxW = kClientWidth - 2 * kLook.dialogBorder;
  // Wide enough for the longest line, the caption and the buttons, but never beyond the client
  // area. A box widened by its caption or buttons wraps the text again at the larger width, which
  // can only leave spare room.
  const int w = std::min(maxW, std::max({textW + 2 * margin, captionW, buttonsW + 2 * margin}));
  const int textH = static_cast<int>(lines.size()) * font.lineHeight();
  // The box stays inside the client area, caption included; a very long text is clipped.
  const int topRoom = kLook.captionHeight + 1 + kLook.dialogBorder;
  const int maxH = kClientHeight - topRoom - kLook.dialogBorder;
  // Three margins: above the text, between text and buttons, and below the buttons. Unless maxH
  // cuts it, the text box made below is therefore exactly textH high, from margin to h - 2 *
  // margin - buttonH.
  const int h = std::min(maxH, margin + textH + margin + buttonH + margin);
  const int left = (kClientWidth - w) / 2;
  // The caption and border lie above the client rectangle, so top must leave room for them even
  // where centring would put it higher.
  const int top = std::max(topRoom, (kClientHeight - h) / 2);

  Dialog box{std::string(caption), Rect{left, top, left + w, top + h}, font};
  box.placeText(DialogControl::Kind::Text, -1,
                box.fromClient({margin, margin, w - margin, h - 2 * margin - buttonH}), shown);
  const int buttonLeft = (w - buttonsW) / 2;
  const int buttonTop = h - margin - buttonH;
  // OK goes in before Cancel, so Tab reaches them in that order and OK is the one that can take
  // the initial focus.
  box.addButton(kOkId, {buttonLeft, buttonTop, buttonLeft + buttonW, buttonTop + buttonH}, "OK");
  if (withCancel) {
    const int cancelLeft = buttonLeft + buttonW + kLook.messageBoxButtonGap;
    box.addButton(kCancelId, {cancelLeft, buttonTop, cancelLeft + buttonW, buttonTop + buttonH},
                  "Cancel");
  }
  return box;
}

std::vector<std::string> Dialog::textLines() const {
  std::vector<std::string> out;
  for (const Item& item : items_)
    for (const Line& line : item.lines) out.push_back(line.text);
  return out;
}

// ---- controls -----------------------------------------------------------------------

Dialog::Item* Dialog::find(DialogControl::Kind kind, int id) {
  // Matching the kind as well as the id lets edit and list dereference the optional control
  // without a test, since it is built as soon as such an item is placed.
  for (Item& item : items_)
    if (item.kind == kind && item.id == id) return &item;
  return nullptr;
}

EditControl* Dialog::edit(int id) {
  Item* item = find(DialogControl::Kind::Edit, id);
  return item ? &*item->edit : nullptr;
}

ListBox* Dialog::list(int id) {
  Item* item = find(DialogControl::Kind::List, id);
  return item ? &*item->list : nullptr;
}

void Dialog::setText(int id, std::string_view text) {
  // Updates every text item with this id and wraps it within its old bounds. The text is
  // translated, but ${...} is not expanded.
  for (Item& item : items_) {
    if (item.id != id ||
        (item.kind != DialogControl::Kind::Text && item.kind != DialogControl::Kind::CentredText))
      continue;
    item.text = tr(text);
    wrapLines(item);
  }
}

void Dialog::focus(int id) {
  // An id that is missing or cannot take focus leaves the focus where it was; among duplicates the
  // last one wins.
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].focusable() && items_[i].id == id) focused_ = static_cast<int>(i);
}

int Dialog::focusedId() const {
  return focused_ < 0 ? 0 : items_[static_cast<size_t>(focused_)].id;
}

Dialog::Item* Dialog::focusedItem() {
  return focused_ < 0 ? nullptr : &items_[static_cast<size_t>(focused_)];
}

void Dialog::moveFocus(int step) {
  if (focused_ < 0) return;
  const int n = static_cast<int>(items_.size());
  // Adding n keeps the remainder from going negative: from item 0 of 5 with step -1, (0 - 1 + 5) %
  // 5 is 4. The walk ends back at its start, so a lone focusable item keeps the focus.
  for (int i = (focused_ + step + n) % n; i != focused_; i = (i + step + n) % n) {
    if (!items_[static_cast<size_t>(i)].focusable()) continue;
    focused_ = i;
    return;
  }
}

// ---- input --------------------------------------------------------------------------

Dialog::Outcome Dialog::notify(DialogEvent::Kind kind, int id) {
  // A handler decides everything, including whether OK and Cancel close the dialog; the rule below
  // applies only without one.
  if (handler_) return handler_(*this, DialogEvent{kind, id});
  const bool closes = kind == DialogEvent::Kind::Pressed && (id == kOkId || id == kCancelId);
  return closes ? Outcome::Close : Outcome::Stay;
}

Dialog::Outcome Dialog::listResult(const Item& item, ListBox::Result result) {
  switch (result) {
    case ListBox::Result::SelectionChanged:
      return notify(DialogEvent::Kind::SelectionChanged, item.id);
    case ListBox::Result::Activated:
      return notify(DialogEvent::Kind::Activated, item.id);
    default:
      return Outcome::Stay;
  }
}

bool Dialog::hasButton(int id) const {
  return std::any_of(items_.begin(), items_.end(), [id](const Item& item) {
    return item.kind == DialogControl::Kind::Button && item.id == id;
  });
}

Dialog::Outcome Dialog::press(int id) {
  // Callers may name a button the dialog lacks, as Return in an edit does with OK; nothing happens
  // then.
  return hasButton(id) ? notify(DialogEvent::Kind::Pressed, id) : Outcome::Stay;
}

int Dialog::itemAt(int x, int y) const {
  // Items that take no focus, such as frames and texts, are passed over and do not block the
  // controls they surround. Where bounds overlap, the earlier item wins.
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].focusable() && items_[i].bounds.contains(x, y)) return static_cast<int>(i);
  return -1;
}

Dialog::Outcome Dialog::mouseDown(int x, int y, int clicks) {
  captured_ = itemAt(x, y);
  if (captured_ < 0) return Outcome::Stay;
  focused_ = captured_;
  Item& item = items_[static_cast<size_t>(captured_)];
  switch (item.kind) {
    case DialogControl::Kind::Button:
      // A button only looks pressed for now; it acts in mouseUp, so the user can still drag off it
      // to cancel.
      item.pressed = true;
      return Outcome::Stay;
    case DialogControl::Kind::Edit:
      // The capture is dropped because mouseMove and mouseUp treat any captured item without a
      // list as a button.
      captured_ = -1;
      item.edit->click(x);
      return Outcome::Stay;
    default:
      return listResult(item, item.list->mouseDown(x, y, clicks));
  }
}

bool Dialog::mouseMove(int x, int y) {
  if (captured_ < 0) return false;
  Item& item = items_[static_cast<size_t>(captured_)];
  if (item.list) return item.list->mouseMove(x, y);
  // The button follows the pointer, rising when it leaves and sinking again when it returns. The
  // result tells the caller whether the look changed.
  const bool pressed = item.bounds.contains(x, y);
  const bool changed = item.pressed != pressed;
  item.pressed = pressed;
  return changed;
}

Dialog::Outcome Dialog::mouseUp(int x, int y) {
  if (captured_ < 0) return Outcome::Stay;
  Item& item = items_[static_cast<size_t>(captured_)];
  // The capture and the pressed look are both cleared before press, so a handler called from there
  // finds the mouse released.
  captured_ = -1;
  if (item.list) {
    item.list->mouseUp();
    return Outcome::Stay;
  }
  item.pressed = false;
  return item.bounds.contains(x, y) ? press(item.id) : Outcome::Stay;
}

void Dialog::wheel(int x, int y, int rows) {
  // The wheel goes by the pointer's position, not by focus or capture.
  for (Item& item : items_)
    if (item.list && item.bounds.contains(x, y)) item.list->scroll(rows);
}

Dialog::Outcome Dialog::key(Key key, KeyModifiers mods,
                            const std::function<std::string()>& clipboard) {
  // Escape closes at once, without asking the handler.
  if (key == Key::Escape) return Outcome::Close;
  if (key == Key::Tab) {
    moveFocus(mods.shift ? -1 : 1);
    return Outcome::Stay;
  }
  Item* item = focusedItem();
  // With nothing to focus there is no button to press, so Return and Space close the dialog
  // themselves.
  if (!item) return key == Key::Return || key == Key::Space ? Outcome::Close : Outcome::Stay;
  // Edits come before the ctrl test because they receive key combinations; for lists and buttons a
  // key with ctrl does nothing.
  if (item->edit) {
    if (key == Key::Return) return press(kOkId);
    const EditControl::Result result = item->edit->key(key, mods, clipboard);
    return result == EditControl::Result::Changed ? notify(DialogEvent::Kind::TextChanged, item->id)
                                                  : Outcome::Stay;
  }
  if (mods.ctrl) return Outcome::Stay;
  if (item->list) return listResult(*item, item->list->key(key));
  if (key == Key::Return || key == Key::Space) return press(item->id);
  return Outcome::Stay;
}

Dialog::Outcome Dialog::text(std::string_view typed) {
  Item* item = focusedItem();
  if (!item || !item->edit || item->edit->insert(typed) != EditControl::Result::Changed)
    return Outcome::Stay;
  return notify(DialogEvent::Kind::TextChanged, item->id);
}

// ---- drawing ------------------------------------------------------------------------

void Dialog::addBar(int id, const Rect& at) { bars_.push_back({id, fromClient(at), 0}); }

void Dialog::setBar(int id, int thousandths) {
  // The clamp keeps the filled part within the bar's outline when drawn.
  for (Bar& b : bars_)
    if (b.id == id) b.thousandths = std::clamp(thousandths, 0, 1000);
}

int Dialog::bar(int id) const {
  for (const Bar& b : bars_)
    if (b.id == id) return b.thousandths;
  // No real value can be -1, since setBar stores 0 to 1000, so it marks an unknown bar.
  return -1;
}

void Dialog::draw(const Canvas& canvas) const {
  drawDialogFrame(canvas, {client_, displayText(caption_)});
  // Bars are painted before the items, so an overlapping control appears on top.
  for (const Bar& b : bars_) {
    const Rect outline = canvas.toTarget(b.bounds);
    const Rect inside{outline.left + 1, outline.top + 1, outline.right - 1, outline.bottom - 1};
    fillRect(canvas.target, inside, kPalette.dialog, canvas.scale());
    // Rounded down: an inside 198 wide at 500 thousandths fills 99 pixels, and only 1000 fills it
    // all.
    const int filled = inside.width() * b.thousandths / 1000;
    fillRect(canvas.target, {inside.left, inside.top, inside.left + filled, inside.bottom},
             kPalette.selection, canvas.scale());
    frameRect(canvas.target, outline, kPalette.frame, canvas.scale());
  }
  for (size_t i = 0; i < items_.size(); ++i) {
    const Item& item = items_[i];
    const bool focused = static_cast<int>(i) == focused_;
    // Texts and icons are cut to their own bounds and to the client area, so a message too long
    // for its box does not run over the buttons.
    const Rect clip = item.bounds.intersect(client_);
    switch (item.kind) {
      case DialogControl::Kind::Text:
      case DialogControl::Kind::CentredText:
        for (const Line& line : item.lines) drawText(canvas, line.x, line.y, line.text, kPalette.text, clip);
        break;
      case DialogControl::Kind::Button:
        drawButton(canvas, {item.bounds, displayText(item.text), item.pressed, focused});
        break;
      case DialogControl::Kind::Icon:
        if (resources_) drawIcon(canvas, *resources_, item.bounds, clip);
        break;
      case DialogControl::Kind::Frame:
        frameRect(canvas.target, canvas.toTarget(item.bounds), kPalette.frame, canvas.scale());
        break;
      case DialogControl::Kind::Edit:
        item.edit->draw(canvas, focused);
        break;
      case DialogControl::Kind::List:
        item.list->draw(canvas, focused);
        break;
    }
  }
}

}  // namespace kv::platform
