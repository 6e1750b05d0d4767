// Reads the resource file (syntax described at the top of resources/korvalen.res) into
// menu and dialog templates. The reader is strict: any fault stops it with the line
// number, so a damaged resource file fails a test instead of showing a wrong window.
#include "platform/Resources.h"

#include <cctype>
#include <set>
#include <utility>

namespace kv::platform {

namespace {

// What the program looks up by name; checked once when the embedded copy is parsed.
constexpr std::string_view kRequiredMenus[] = {
    "menum", "menu0", "menu1", "menu2", "menu3", "menu4",  "menu5",
    "menu6", "menu7", "menu8", "menu9", "menu_1", "menu_2", "menu_3"};
constexpr std::string_view kRequiredDialogs[] = {
    "About",    "DIALOG_0",  "DIALOG_1",  "DIALOG_2",  "DIALOG_3",  "DIALOG_4",
    "DIALOG_5", "DIALOG_5a", "DIALOG_5b", "DIALOG_6",  "DIALOG_7",  "DIALOG_7a",
    "DIALOG_7b", "DIALOG_8", "DIALOG_8a", "DIALOG_8b", "DIALOG_9",  "DIALOG_DRAWS"};

// Numbers are coordinates and command ids; anything beyond 16 bits is a typo.
constexpr long kNumberLimit = 32767;
constexpr int kOkButtonId = 1;

std::string upperCase(std::string_view name) {
  std::string key(name);
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return key;
}

std::string lineError(int line, const std::string& reason) {
  return "line " + std::to_string(line) + ": " + reason;
}

// ---------------------------------------------------------------- tokens

struct Token {
  enum class Kind { Word, Number, String, Open, Close, End };
  Kind kind = Kind::End;
  std::string text;  // the word, or the string without quotes and escapes
  long number = 0;
  int line = 0;
};

std::string describe(const Token& t) {
  switch (t.kind) {
    case Token::Kind::Word: return t.text;
    case Token::Kind::Number: return std::to_string(t.number);
    case Token::Kind::String: return "\"" + t.text + "\"";
    case Token::Kind::Open: return "'{'";
    case Token::Kind::Close: return "'}'";
    case Token::Kind::End: return "end of file";
  }
  return {};
}

bool isWordChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

class Lexer {
 public:
  explicit Lexer(std::string_view text) : text_(text) {}

  std::vector<Token> tokens() {
    std::vector<Token> out;
    for (;;) {
      skipBlanksAndComments();
      if (pos_ >= text_.size()) break;
      out.push_back(next());
    }
    out.push_back(Token{Token::Kind::End, {}, 0, line_});
    return out;
  }

 private:
  void skipBlanksAndComments() {
    while (pos_ < text_.size()) {
      char c = text_[pos_];
      if (c == '\n') {
        ++line_;
        ++pos_;
      } else if (c == ' ' || c == '\t' || c == '\r') {
        ++pos_;
      } else if (c == '#') {
        while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
      } else {
        break;
      }
    }
  }

  Token next() {
    char c = text_[pos_];
    if (c == '{' || c == '}') {
      ++pos_;
      return Token{c == '{' ? Token::Kind::Open : Token::Kind::Close, {}, 0, line_};
    }
    if (c == '"') return quoted();
    if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) return number();
    if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') return word();
    throw ResourceError(lineError(line_, std::string("unexpected character '") + c + "'"));
  }

  Token quoted() {
    Token t{Token::Kind::String, {}, 0, line_};
    ++pos_;  // opening quote
    for (;;) {
      if (pos_ >= text_.size() || text_[pos_] == '\n')
        throw ResourceError(lineError(line_, "string not closed on its line"));
      char c = text_[pos_++];
      if (c == '"') return t;
      if (c == '\\') {
        char e = pos_ < text_.size() ? text_[pos_] : '\0';
        if (e != '"' && e != '\\')
          throw ResourceError(lineError(line_, "unknown escape in string (only \\\" and \\\\)"));
        t.text += e;
        ++pos_;
      } else if (static_cast<unsigned char>(c) < 0x20) {
        throw ResourceError(lineError(line_, "control character in string"));
      } else {
        t.text += c;
      }
    }
  }

  Token number() {
    size_t start = pos_;
    if (text_[pos_] == '-') ++pos_;
    size_t digits = pos_;
    while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    // Running into letters ("12ab") is a malformed word, not a number and a word.
    while (pos_ < text_.size() && isWordChar(text_[pos_])) ++pos_;
    std::string_view spelled = text_.substr(start, pos_ - start);
    bool allDigits = pos_ > digits;
    for (size_t i = digits; i < pos_; ++i)
      if (!std::isdigit(static_cast<unsigned char>(text_[i]))) allDigits = false;
    if (!allDigits)
      throw ResourceError(lineError(line_, "malformed number '" + std::string(spelled) + "'"));
    long value = 0;
    for (size_t i = digits; i < pos_; ++i) {
      value = value * 10 + (text_[i] - '0');
      if (value > kNumberLimit)
        throw ResourceError(lineError(line_, "number out of range '" + std::string(spelled) + "'"));
    }
    return Token{Token::Kind::Number, std::string(spelled), start < digits ? -value : value, line_};
  }

  Token word() {
    size_t start = pos_;
    while (pos_ < text_.size() && isWordChar(text_[pos_])) ++pos_;
    return Token{Token::Kind::Word, std::string(text_.substr(start, pos_ - start)), 0, line_};
  }

  std::string_view text_;
  size_t pos_ = 0;
  int line_ = 1;
};

// ---------------------------------------------------------------- grammar

class Parser {
 public:
  explicit Parser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

  template <class AddMenu, class AddDialog>
  void file(AddMenu addMenu, AddDialog addDialog) {
    while (peek().kind != Token::Kind::End) {
      const Token& t = take();
      if (isKeyword(t, "MENU"))
        addMenu(menu(), t.line);
      else if (isKeyword(t, "DIALOG"))
        addDialog(dialog(), t.line);
      else
        fail(t, "expected MENU or DIALOG, found " + describe(t));
    }
  }

 private:
  static bool isKeyword(const Token& t, std::string_view word) {
    return t.kind == Token::Kind::Word && t.text == word;
  }
  [[noreturn]] static void fail(const Token& t, const std::string& reason) {
    throw ResourceError(lineError(t.line, reason));
  }

  const Token& peek() const { return tokens_[pos_]; }
  const Token& take() {
    const Token& t = tokens_[pos_];
    if (t.kind != Token::Kind::End) ++pos_;
    return t;
  }
  const Token& expect(Token::Kind kind, const std::string& what) {
    const Token& t = take();
    if (t.kind != kind) fail(t, "expected " + what + ", found " + describe(t));
    return t;
  }
  std::string name() { return expect(Token::Kind::Word, "a name").text; }
  std::string string(const std::string& what) { return expect(Token::Kind::String, what).text; }
  int number(const std::string& what, long min) {
    const Token& t = expect(Token::Kind::Number, what);
    if (t.number < min) fail(t, what + " must be at least " + std::to_string(min));
    return static_cast<int>(t.number);
  }
  bool acceptKeyword(std::string_view word) {
    if (!isKeyword(peek(), word)) return false;
    take();
    return true;
  }
  bool atClose() {
    if (peek().kind != Token::Kind::Close) return false;
    take();
    return true;
  }

  // ---- menus

  MenuTemplate menu() {
    MenuTemplate m;
    m.name = name();
    expect(Token::Kind::Open, "'{' after the menu name");
    std::set<int> ids;
    while (!atClose()) {
      const Token& t = take();
      if (!isKeyword(t, "POPUP")) fail(t, "expected POPUP or '}' in menu, found " + describe(t));
      MenuItemTemplate popup;
      popup.text = string("the popup's text");
      popup.rightAligned = acceptKeyword("RIGHT");
      popupBody(popup, ids, t);
      m.bar.push_back(std::move(popup));
    }
    if (m.bar.empty()) fail(tokens_[pos_ - 1], "menu " + m.name + " has no popups");
    return m;
  }

  void popupBody(MenuItemTemplate& popup, std::set<int>& ids, const Token& start) {
    expect(Token::Kind::Open, "'{' after the popup's text");
    while (!atClose()) {
      const Token& t = take();
      if (isKeyword(t, "ITEM")) {
        MenuItemTemplate item;
        item.text = string("the item's text");
        const Token& idToken = peek();
        item.id = number("the item's command id", 1);
        if (!ids.insert(item.id).second)
          fail(idToken, "command id " + std::to_string(item.id) + " used twice in one menu");
        popup.children.push_back(std::move(item));
      } else if (isKeyword(t, "POPUP")) {
        MenuItemTemplate sub;
        sub.text = string("the submenu's text");
        popupBody(sub, ids, t);
        popup.children.push_back(std::move(sub));
      } else {
        fail(t, "expected ITEM, POPUP or '}' in popup, found " + describe(t));
      }
    }
    if (popup.children.empty()) fail(start, "popup \"" + popup.text + "\" has no items");
  }

  // ---- dialogs

  void place(int& x, int& y, int& width, int& height) {
    x = number("x", 0);
    y = number("y", 0);
    width = number("width", 1);
    height = number("height", 1);
  }

  DialogTemplate dialog() {
    const Token& start = tokens_[pos_ - 1];
    DialogTemplate d;
    d.name = name();
    place(d.x, d.y, d.width, d.height);
    d.caption = string("the dialog's caption");
    if (acceptKeyword("FONT")) {
      d.font = string("the font's name");
      d.fontPoints = number("the font's size", 1);
    }
    expect(Token::Kind::Open, "'{' after the dialog's caption");
    std::set<int> ids;
    while (!atClose()) {
      const Token& t = take();
      DialogControl c = control(t);
      if (c.id > 0 && !ids.insert(c.id).second)
        fail(t, "control id " + std::to_string(c.id) + " used twice in one dialog");
      d.controls.push_back(std::move(c));
    }
    if (!ids.count(kOkButtonId)) fail(start, "dialog " + d.name + " has no OK button (BUTTON 1)");
    return d;
  }

  DialogControl control(const Token& t) {
    using Kind = DialogControl::Kind;
    DialogControl c;
    if (isKeyword(t, "TEXT")) {
      c.kind = Kind::Text;
    } else if (isKeyword(t, "CTEXT")) {
      c.kind = Kind::CentredText;
      c.id = number("the text's id", -1);
      if (c.id == 0) fail(t, "the text's id must be -1 (none) or positive");
    } else if (isKeyword(t, "BUTTON")) {
      c.kind = Kind::Button;
      c.id = number("the button's id", 1);
    } else if (isKeyword(t, "ICON")) {
      c.kind = Kind::Icon;
    } else if (isKeyword(t, "FRAME")) {
      c.kind = Kind::Frame;
    } else if (isKeyword(t, "EDIT")) {
      c.kind = Kind::Edit;
      c.id = number("the edit box's id", 1);
    } else if (isKeyword(t, "LISTBOX")) {
      c.kind = Kind::List;
      c.id = number("the list box's id", 1);
    } else {
      fail(t, "expected TEXT, CTEXT, BUTTON, ICON, FRAME, EDIT, LISTBOX or '}' in dialog, found " +
                  describe(t));
    }
    place(c.x, c.y, c.width, c.height);
    if (c.kind == Kind::Text || c.kind == Kind::CentredText || c.kind == Kind::Button)
      c.text = string("the control's text");
    return c;
  }

  std::vector<Token> tokens_;
  size_t pos_ = 0;
};

}  // namespace

Resources Resources::parse(std::string_view text) {
  Resources r;
  Parser parser(Lexer(text).tokens());
  parser.file(
      [&](MenuTemplate m, int line) {
        std::string key = upperCase(m.name);
        if (r.menus_.count(key)) throw ResourceError(lineError(line, "second menu named " + m.name));
        r.menus_.emplace(std::move(key), std::move(m));
      },
      [&](DialogTemplate d, int line) {
        std::string key = upperCase(d.name);
        if (r.dialogs_.count(key))
          throw ResourceError(lineError(line, "second dialog named " + d.name));
        r.dialogs_.emplace(std::move(key), std::move(d));
      });
  return r;
}

void Resources::checkComplete() const {
  std::string missing;
  for (std::string_view name : kRequiredMenus)
    if (!menu(name)) missing += " menu " + std::string(name) + ";";
  for (std::string_view name : kRequiredDialogs)
    if (!dialog(name)) missing += " dialog " + std::string(name) + ";";
  if (!missing.empty()) {
    missing.pop_back();
    throw ResourceError("missing resources:" + missing);
  }
}

const Resources& Resources::embedded() {
  static const Resources resources = [] {
    Resources r = parse(embeddedResource("korvalen.res"));
    r.checkComplete();
    return r;
  }();
  return resources;
}

const MenuTemplate* Resources::menu(std::string_view name) const {
  auto it = menus_.find(upperCase(name));
  return it == menus_.end() ? nullptr : &it->second;
}

const DialogTemplate* Resources::dialog(std::string_view name) const {
  auto it = dialogs_.find(upperCase(name));
  return it == dialogs_.end() ? nullptr : &it->second;
}

std::vector<std::string> Resources::menuNames() const {
  std::vector<std::string> names;
  for (const auto& [key, m] : menus_) names.push_back(m.name);
  return names;
}

std::vector<std::string> Resources::dialogNames() const {
  std::vector<std::string> names;
  for (const auto& [key, d] : dialogs_) names.push_back(d.name);
  return names;
}

}  // namespace kv::platform
