// Modal dialogs from templates and message boxes: layout, input and drawing.
#include "platform/Dialog.h"

#include <algorithm>

namespace kv::platform {

namespace {

constexpr int kDialogUnit = 2;  // pixels per dialog unit, both ways
constexpr int kOk = 1;
constexpr int kCancel = 2;

Rect fromUnits(int x, int y, int w, int h) {
  return {x * kDialogUnit, y * kDialogUnit, (x + w) * kDialogUnit, (y + h) * kDialogUnit};
}

Rect offset(const Rect& r, int dx, int dy) {
  return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

void blit(Bitmap& target, int x, int y, const Bitmap& picture, const Rect& clip) {
  const Rect area = clip.intersect({0, 0, target.width(), target.height()});
  for (int py = 0; py < picture.height(); ++py)
    for (int px = 0; px < picture.width(); ++px)
      if (area.contains(x + px, y + py)) target.set(x + px, y + py, picture.at(px, py));
}

}  // namespace

// ---- texts --------------------------------------------------------------------------

std::string expandVariables(std::string_view text, const std::map<std::string, std::string>& vars) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    const size_t open = text.find("${", i);
    if (open == std::string_view::npos) break;
    const size_t close = text.find('}', open + 2);
    if (close == std::string_view::npos) break;
    out.append(text.substr(i, open - i));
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
  size_t low = 1;
  size_t high = end - start;
  while (low < high) {
    const size_t mid = (low + high + 1) / 2;
    if (font.textWidth(s.substr(start, mid)) <= width)
      low = mid;
    else
      high = mid - 1;
  }
  return low;
}

void wrapParagraph(Font& font, std::string_view paragraph, int width, std::vector<std::string>& lines) {
  size_t start = skipBlanks(paragraph, 0);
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
      start += n;
      continue;
    }
    while (true) {
      const size_t next = skipBlanks(paragraph, end);
      if (next == paragraph.size()) break;
      const size_t nextEnd = wordEnd(paragraph, next);
      if (font.textWidth(paragraph.substr(start, nextEnd - start)) > width) break;
      end = nextEnd;
    }
    lines.emplace_back(paragraph.substr(start, end - start));
    start = skipBlanks(paragraph, end);
  }
}

}  // namespace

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

void Dialog::addText(DialogControl::Kind kind, int id, const Rect& bounds, std::string text,
                     Font& font) {
  Item item{kind, id, bounds, std::move(text), {}, false};
  int y = bounds.top;
  for (std::string& line : wrapText(font, item.text, bounds.width())) {
    int x = bounds.left;
    if (kind == DialogControl::Kind::CentredText)
      x += std::max(0, (bounds.width() - font.textWidth(line)) / 2);
    item.lines.push_back({std::move(line), x, y});
    y += font.lineHeight();
  }
  items_.push_back(std::move(item));
}

void Dialog::addButton(int id, const Rect& bounds, std::string text) {
  items_.push_back({DialogControl::Kind::Button, id, bounds, std::move(text), {}, false});
  if (focused_ < 0) focused_ = static_cast<int>(items_.size()) - 1;
}

Dialog::Dialog(const DialogTemplate& t, const std::map<std::string, std::string>& vars, Font& font)
    : caption_(expandVariables(t.caption, vars)), client_(fromUnits(t.x, t.y, t.width, t.height)) {
  for (const DialogControl& c : t.controls) {
    const Rect bounds = offset(fromUnits(c.x, c.y, c.width, c.height), client_.left, client_.top);
    switch (c.kind) {
      case DialogControl::Kind::Text:
      case DialogControl::Kind::CentredText:
        addText(c.kind, c.id, bounds, expandVariables(c.text, vars), font);
        break;
      case DialogControl::Kind::Button:
        addButton(c.id, bounds, expandVariables(c.text, vars));
        break;
      case DialogControl::Kind::Icon:
      case DialogControl::Kind::Frame:
        items_.push_back({c.kind, c.id, bounds, {}, {}, false});
        break;
    }
  }
}

Dialog Dialog::message(std::string_view caption, std::string_view text, Font& font) {
  const int margin = kLook.messageBoxMargin;
  const int buttonW = kLook.dialogButtonWidth;
  const int buttonH = kLook.dialogButtonHeight;
  const std::vector<std::string> lines = wrapText(font, text, kLook.messageBoxMaxTextWidth);
  int textW = 0;
  for (const std::string& line : lines) textW = std::max(textW, font.textWidth(line));
  const int captionW = font.textWidth(caption) + kLook.captionHeight + 2 * margin;
  const int maxW = kClientWidth - 2 * kLook.dialogBorder;
  const int w = std::min(maxW, std::max({textW + 2 * margin, captionW, buttonW + 2 * margin}));
  const int textH = static_cast<int>(lines.size()) * font.lineHeight();
  // The box stays inside the client area, caption included; a very long text is clipped.
  const int topRoom = kLook.captionHeight + 1 + kLook.dialogBorder;
  const int maxH = kClientHeight - topRoom - kLook.dialogBorder;
  const int h = std::min(maxH, margin + textH + margin + buttonH + margin);
  const int left = (kClientWidth - w) / 2;
  const int top = std::max(topRoom, (kClientHeight - h) / 2);

  Dialog box{std::string(caption), Rect{left, top, left + w, top + h}};
  const Rect textBounds{left + margin, top + margin, left + w - margin,
                        top + h - 2 * margin - buttonH};
  box.addText(DialogControl::Kind::Text, -1, textBounds, std::string(text), font);
  const int buttonLeft = left + (w - buttonW) / 2;
  const int buttonTop = top + h - margin - buttonH;
  box.addButton(kOk, {buttonLeft, buttonTop, buttonLeft + buttonW, buttonTop + buttonH}, "OK");
  return box;
}

std::vector<std::string> Dialog::textLines() const {
  std::vector<std::string> out;
  for (const Item& item : items_)
    for (const Line& line : item.lines) out.push_back(line.text);
  return out;
}

// ---- input --------------------------------------------------------------------------

bool Dialog::hasButton(int id) const {
  return std::any_of(items_.begin(), items_.end(), [id](const Item& item) {
    return item.kind == DialogControl::Kind::Button && item.id == id;
  });
}

Dialog::Outcome Dialog::press(int id) {
  return hasButton(id) && (id == kOk || id == kCancel) ? Outcome::Close : Outcome::Stay;
}

int Dialog::buttonAt(int x, int y) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].kind == DialogControl::Kind::Button && items_[i].bounds.contains(x, y))
      return static_cast<int>(i);
  return -1;
}

Dialog::Outcome Dialog::mouseDown(int x, int y) {
  captured_ = buttonAt(x, y);
  if (captured_ >= 0) {
    items_[static_cast<size_t>(captured_)].pressed = true;
    focused_ = captured_;
  }
  return Outcome::Stay;
}

bool Dialog::mouseMove(int x, int y) {
  if (captured_ < 0) return false;
  Item& button = items_[static_cast<size_t>(captured_)];
  const bool pressed = button.bounds.contains(x, y);
  const bool changed = button.pressed != pressed;
  button.pressed = pressed;
  return changed;
}

Dialog::Outcome Dialog::mouseUp(int x, int y) {
  if (captured_ < 0) return Outcome::Stay;
  Item& button = items_[static_cast<size_t>(captured_)];
  captured_ = -1;
  button.pressed = false;
  return button.bounds.contains(x, y) ? press(button.id) : Outcome::Stay;
}

Dialog::Outcome Dialog::key(Key key) {
  switch (key) {
    case Key::Escape:
      return Outcome::Close;
    case Key::Return:
    case Key::Space:
      if (focused_ < 0) return Outcome::Close;
      return press(items_[static_cast<size_t>(focused_)].id);
    case Key::Tab:
      for (size_t step = 1; step <= items_.size() && focused_ >= 0; ++step) {
        const size_t i = (static_cast<size_t>(focused_) + step) % items_.size();
        if (items_[i].kind == DialogControl::Kind::Button) {
          focused_ = static_cast<int>(i);
          break;
        }
      }
      return Outcome::Stay;
    default:
      return Outcome::Stay;
  }
}

// ---- drawing ------------------------------------------------------------------------

void Dialog::draw(const Canvas& canvas) const {
  drawDialogFrame(canvas, {client_, caption_});
  for (size_t i = 0; i < items_.size(); ++i) {
    const Item& item = items_[i];
    const Rect clip = item.bounds.intersect(client_);
    switch (item.kind) {
      case DialogControl::Kind::Text:
      case DialogControl::Kind::CentredText:
        for (const Line& line : item.lines) drawText(canvas, line.x, line.y, line.text, kPalette.text, clip);
        break;
      case DialogControl::Kind::Button:
        drawButton(canvas, {item.bounds, item.text, item.pressed, static_cast<int>(i) == focused_});
        break;
      case DialogControl::Kind::Icon:
        blit(canvas.target, item.bounds.left + canvas.dx, item.bounds.top + canvas.dy, iconBitmap(),
             canvas.toTarget(clip));
        break;
      case DialogControl::Kind::Frame:
        frameRect(canvas.target, canvas.toTarget(item.bounds), kPalette.frame);
        break;
    }
  }
}

}  // namespace kv::platform
