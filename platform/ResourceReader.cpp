// Reads the resource language (described at the top of resources/korvalen.res) into menu
// and dialog templates. The reader is strict: any fault stops it with the line number, so
// a damaged resource file fails a test instead of showing a wrong window.
#include "platform/ResourceReader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <utility>

namespace kv::platform::reader {

namespace {

// Numbers are coordinates and command ids; anything beyond 16 bits is a typo.
constexpr long kNumberLimit = 32767;
// dialog() refuses a dialog in which no control carries this id.
constexpr int kOkButtonId = 1;

// ---------------------------------------------------------------- tokens

struct Token {
  enum class Kind { Word, Number, String, Open, Close, End };
  Kind kind = Kind::End;
  std::string text;  // the word, or the string without quotes and escapes
  // Set for a Number only, with its sign applied; text then keeps the spelling.
  long number = 0;
  // Where the token starts. A string has to close on its own line, so no token spans two.
  int line = 0;
};

// Names the token found in an "expected ..., found ..." message. A number shows its value, so 007
// in the text is reported as 7.
std::string describe(const Token& t) {
  switch (t.kind) {
    case Token::Kind::Word: return t.text;
    case Token::Kind::Number: return std::to_string(t.number);
    case Token::Kind::String: return "\"" + t.text + "\"";
    case Token::Kind::Open: return "'{'";
    case Token::Kind::Close: return "'}'";
    case Token::Kind::End: return "end of file";
  }
  // No enumerator gets here; the return gives the function a value on every path.
  return {};
}

bool isWordChar(char c) {
  // The cast matters: isalnum is undefined for a negative char, which a byte above 127 is where
  // char is signed.
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The characters that skipping a template's body, or a string in it, looks at; it runs
// over all others.
constexpr std::array<bool, 256> stopsAt(std::string_view chars) {
  // Starts all false, and one entry per byte value means any char cast to unsigned is a valid
  // index.
  std::array<bool, 256> stops{};
  for (const char c : chars) stops[static_cast<unsigned char>(c)] = true;
  return stops;
}
// Line ends are here to keep the line count, '#' and '"' because braces inside comments and
// strings must not count.
constexpr std::array<bool, 256> kBodyStops = stopsAt("\n#\"{}");
// The backslash is here so that an escaped quote does not end the string.
constexpr std::array<bool, 256> kStringStops = stopsAt("\n\"\\");

// Works in two ways over the same position and line count: tokens() reads a whole template for
// Parser, while splitTemplates() alternates read() with skipBody() to pass over bodies unread.
// firstLine lets a template cut out of the text still report lines of the whole text.
class Lexer {
 public:
  Lexer(std::string_view text, int firstLine) : text_(text), line_(firstLine) {}

  std::vector<Token> tokens() {
    std::vector<Token> out;
    // The End token is stored too, so the list is never empty and Parser can stop on it without
    // checking bounds.
    do out.push_back(read());
    while (out.back().kind != Token::Kind::End);
    return out;
  }

  // The next token (End at the end of the text), and where it started.
  Token read() {
    // Blanks go first, so that tokenStart() points at the token itself and a template's text
    // begins at its keyword.
    skipBlanksAndComments();
    start_ = pos_;
    if (pos_ >= text_.size()) return Token{Token::Kind::End, {}, 0, line_};
    return next();
  }
  size_t tokenStart() const { return start_; }
  size_t position() const { return pos_; }

  // Moves past the braces of a template whose keyword and name have been read: to just
  // after the '}' that closes its first '{', or to the end of the text. Only strings,
  // comments, braces and line ends are told apart; reading the template finds its faults.
  // False when the text ends first.
  bool skipBody() {
    // On locals: the loops below run over most of the text.
    const char* p = text_.data() + pos_;
    const char* const end = text_.data() + text_.size();
    // For "{ { } }" the depth runs 1, 2, 1, 0, and the scan returns at the 0.
    int depth = 0;
    while (p < end) {
      while (p < end && !kBodyStops[static_cast<unsigned char>(*p)]) ++p;
      if (p == end) break;
      const char c = *p++;
      if (c == '\n') {
        // Skipped lines still count, or every template after this one would report wrong line
        // numbers.
        ++line_;
      } else if (c == '#') {
        while (p < end && *p != '\n') ++p;
      } else if (c == '"') {
        // Braces and '#' inside a string are passed over here, so "a } b" closes nothing.
        p = pastString(p, end);
      } else if (c == '{') {
        ++depth;
      } else if (c == '}' && --depth == 0) {
        // p is already past the brace, so the text cut out by splitTemplates() includes it.
        pos_ = static_cast<size_t>(p - text_.data());
        return true;
      }
    }
    // With the position at the end, the next read() gives End and splitting stops after this
    // template.
    pos_ = text_.size();
    return false;
  }

 private:
  // After an opening quote: just after the closing one, or the end of its line.
  static const char* pastString(const char* p, const char* end) {
    // A line end is never consumed here, not even after a backslash: skipBody() has to see it to
    // count the line. A string left open therefore hides braces on its own line only.
    while (p < end) {
      while (p < end && !kStringStops[static_cast<unsigned char>(*p)]) ++p;
      if (p == end || *p == '\n') return p;
      // The stop is a quote or a backslash. Both are stepped over, but only the quote ends the
      // string.
      if (*p++ == '"') return p;
      if (p < end && *p != '\n') ++p;  // the escaped character
    }
    return p;
  }

  void skipBlanksAndComments() {
    while (pos_ < text_.size()) {
      char c = text_[pos_];
      // A comment stops in front of its line end, so the line is counted here on the next turn.
      if (c == '\n') {
        ++line_;
        ++pos_;
      } else if (c == ' ' || c == '\t' || c == '\r') {
        // Taking the carriage return as a blank lets files with CRLF line ends be read between
        // tokens.
        ++pos_;
      } else if (c == '#') {
        while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
      } else {
        break;
      }
    }
  }

  Token next() {
    // read() has made sure that there is a character here and that it is no blank. The first
    // character alone decides the token's kind.
    char c = text_[pos_];
    if (c == '{' || c == '}') {
      ++pos_;
      return Token{c == '{' ? Token::Kind::Open : Token::Kind::Close, {}, 0, line_};
    }
    if (c == '"') return quoted();
    // A '-' commits to a number, so a lone "-" is reported as a malformed number and not as an
    // unexpected character.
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
        // At the end of the text the zero stands in for the missing character and is refused as an
        // unknown escape, so nothing is read past the end.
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
    // One past start when there is a minus sign, otherwise equal to it; the sign is applied from
    // this at the end.
    size_t digits = pos_;
    while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    // Running into letters ("12ab") is a malformed word, not a number and a word.
    while (pos_ < text_.size() && isWordChar(text_[pos_])) ++pos_;
    std::string_view spelled = text_.substr(start, pos_ - start);
    // False for a '-' with no digit after it.
    bool allDigits = pos_ > digits;
    for (size_t i = digits; i < pos_; ++i)
      if (!std::isdigit(static_cast<unsigned char>(text_[i]))) allDigits = false;
    if (!allDigits)
      throw ResourceError(lineError(line_, "malformed number '" + std::string(spelled) + "'"));
    // Testing after each digit keeps the value small however long the digits run: it is at most
    // 32767 before a step, so at most 327679 after it. "32768" fails on its last digit. The sign
    // is added later, so the range is -32767 to 32767.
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

  // A view, not a copy: the text has to outlive the lexer, though the tokens own their strings.
  std::string_view text_;
  size_t pos_ = 0;
  size_t start_ = 0;
  // The line that pos_ is on; whatever moves pos_ past a line end has to raise it.
  int line_ = 1;
};

// Keywords are plain words that count only where the grammar asks for them, in exactly this case.
// A template may thus be named MENU, and a quoted "MENU" is never a keyword.
bool isKeyword(const Token& t, std::string_view word) {
  return t.kind == Token::Kind::Word && t.text == word;
}

// Being noreturn, it can end a branch that would otherwise have to produce a value.
[[noreturn]] void fail(const Token& t, const std::string& reason) {
  throw ResourceError(lineError(t.line, reason));
}

const std::string kTopLevelWords = "MENU, DIALOG or POPUP";

// ---------------------------------------------------------------- grammar

// Reads one template from its tokens.
class Parser {
 public:
  // The template is split into tokens in full before any grammar is checked, so a malformed token
  // near its end is reported ahead of a grammar fault near its start. usePopup is kept as a
  // pointer and must outlive the parser.
  Parser(const TemplateText& t, const PopupLookup* usePopup)
      : tokens_(Lexer(t.text, t.line).tokens()), usePopup_(usePopup) {}

  MenuTemplate menu() {
    take();  // MENU
    MenuTemplate m;
    m.name = name();
    expect(Token::Kind::Open, "'{' after the menu name");
    // One set for the whole menu, handed down through submenus and used popups, so that a command
    // id names one item in it.
    std::set<int> ids;
    while (!atClose()) {
      const Token& t = take();
      if (isKeyword(t, "USE")) {
        m.bar.push_back(used(ids));
        continue;
      }
      if (!isKeyword(t, "POPUP"))
        fail(t, "expected POPUP, USE or '}' in menu, found " + describe(t));
      MenuItemTemplate popup;
      popup.text = string("the popup's text");
      // RIGHT is accepted only here, for a popup written out in the bar; submenus and named popups
      // keep the default.
      popup.rightAligned = acceptKeyword("RIGHT");
      popupBody(popup, ids, t);
      m.bar.push_back(std::move(popup));
    }
    // The token before pos_ is the '}' that atClose() has just taken, so the message names the
    // line where the menu ends.
    if (m.bar.empty()) fail(tokens_[pos_ - 1], "menu " + m.name + " has no popups");
    finish();
    return m;
  }

  // POPUP name "text" { ... }: a popup defined once for the menus that USE it.
  MenuItemTemplate namedPopup() {
    const Token& start = take();  // POPUP
    // Checked and dropped: splitTemplates() has already recorded the name under which the popup is
    // found.
    name();
    MenuItemTemplate popup;
    popup.text = string("the popup's text");
    // Finds repeats inside this popup; a menu that uses it checks the ids again against its own.
    std::set<int> ids;
    popupBody(popup, ids, start);
    finish();
    return popup;
  }

  DialogTemplate dialog() {
    const Token& start = take();  // DIALOG
    DialogTemplate d;
    d.name = name();
    place(d.x, d.y, d.width, d.height);
    d.caption = string("the dialog's caption");
    if (acceptKeyword("FONT")) {
      d.font = string("the font's name");
      // Left at 0 without FONT, which goes with the empty font name.
      d.fontPoints = number("the font's size", 1);
    }
    expect(Token::Kind::Open, "'{' after the dialog's caption");
    std::set<int> ids;
    while (!atClose()) {
      const Token& t = take();
      DialogControl c = control(t);
      // Controls without an id all carry -1, so only positive ids have to differ.
      if (c.id > 0 && !ids.insert(c.id).second)
        fail(t, "control id " + std::to_string(c.id) + " used twice in one dialog");
      d.controls.push_back(std::move(c));
    }
    // A missing button has no line of its own, so the line of the DIALOG keyword is given.
    if (!ids.count(kOkButtonId)) fail(start, "dialog " + d.name + " has no OK button (BUTTON 1)");
    finish();
    return d;
  }

 private:
  const Token& peek() const { return tokens_[pos_]; }
  // Never moves past End: at the end of the text it returns End again and again. A loop waiting
  // for '}' then meets a token it cannot use and fails, instead of running off the list.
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
  // Checks the lower bound only. The lexer has already held the value to 16 bits, so the cast to
  // int loses nothing.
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
  // Takes the brace when it answers true, so each body may get that answer only once.
  bool atClose() {
    if (peek().kind != Token::Kind::Close) return false;
    take();
    return true;
  }
  // The template ends at its closing brace.
  void finish() {
    if (peek().kind != Token::Kind::End)
      fail(peek(), "expected " + kTopLevelWords + ", found " + describe(peek()));
  }

  // ---- menus

  static void claimIds(const MenuItemTemplate& popup, std::set<int>& ids, const Token& at) {
    // A popup's own id is not claimed, only those of the commands at any depth below it. A repeat
    // is reported at the USE, because the popup itself is defined elsewhere.
    for (const MenuItemTemplate& item : popup.children) {
      if (item.isPopup())
        claimIds(item, ids, at);
      else if (!ids.insert(item.id).second)
        fail(at, "command id " + std::to_string(item.id) + " used twice in one menu");
    }
  }

  // USE name: a copy of the named popup, whose ids count among the menu's.
  MenuItemTemplate used(std::set<int>& ids) {
    const Token& t = expect(Token::Kind::Word, "the name of a popup");
    // Only menus and popups get here; a dialog's parser has no lookup and its grammar has no USE.
    MenuItemTemplate popup = (*usePopup_)(t.text, t.line);
    claimIds(popup, ids, t);
    return popup;
  }

  // Calls itself for submenus with the same ids. start is the token that opened the popup, kept
  // for the message about an empty one.
  void popupBody(MenuItemTemplate& popup, std::set<int>& ids, const Token& start) {
    expect(Token::Kind::Open, "'{' after the popup's text");
    while (!atClose()) {
      const Token& t = take();
      if (isKeyword(t, "ITEM")) {
        MenuItemTemplate item;
        item.text = string("the item's text");
        // Looked at before number() takes it, so that a repeated id is reported on the id's line
        // even if ITEM stands on an earlier one.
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
      } else if (isKeyword(t, "USE")) {
        popup.children.push_back(used(ids));
      } else {
        fail(t, "expected ITEM, POPUP, USE or '}' in popup, found " + describe(t));
      }
    }
    // isPopup() tells a popup from a command by its children, so an empty one would pass for a
    // command with id 0.
    if (popup.children.empty()) fail(start, "popup \"" + popup.text + "\" has no items");
  }

  // ---- dialogs

  void place(int& x, int& y, int& width, int& height) {
    // The calls follow the order of the numbers in the text. A position may be 0, a size may not.
    x = number("x", 0);
    y = number("y", 0);
    width = number("width", 1);
    height = number("height", 1);
  }

  // The order is keyword, id for the kinds that have one, place, then text for the kinds that show
  // some. BUTTON 1 10 20 50 14 "OK" gives id 1 at (10, 20), 50 wide and 14 high.
  DialogControl control(const Token& t) {
    using Kind = DialogControl::Kind;
    DialogControl c;
    if (isKeyword(t, "TEXT")) {
      c.kind = Kind::Text;
    } else if (isKeyword(t, "CTEXT")) {
      c.kind = Kind::CentredText;
      c.id = number("the text's id", -1);
      // The bound of -1 above lets 0 through, so 0 is refused separately.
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
    // For the other kinds a string here is left unread, and dialog() then refuses it as the start
    // of the next control.
    if (c.kind == Kind::Text || c.kind == Kind::CentredText || c.kind == Kind::Button)
      c.text = string("the control's text");
    return c;
  }

  // Not changed after construction, so the token references held by the methods above stay valid.
  std::vector<Token> tokens_;
  size_t pos_ = 0;
  // Null when a dialog is read.
  const PopupLookup* usePopup_;
};

}  // namespace

std::string lineError(int line, const std::string& reason) {
  return "line " + std::to_string(line) + ": " + reason;
}

std::vector<TemplateText> splitTemplates(std::string_view text) {
  std::vector<TemplateText> out;
  Lexer lexer(text, 1);
  for (Token word = lexer.read(); word.kind != Token::Kind::End; word = lexer.read()) {
    TemplateText t;
    // Taken before the name is read, because each read() moves tokenStart(). The offset also
    // decides later which popups the template may use.
    t.offset = lexer.tokenStart();
    t.line = word.line;
    if (isKeyword(word, "MENU"))
      t.kind = TemplateText::Kind::Menu;
    else if (isKeyword(word, "DIALOG"))
      t.kind = TemplateText::Kind::Dialog;
    else if (isKeyword(word, "POPUP"))
      t.kind = TemplateText::Kind::Popup;
    else
      fail(word, "expected " + kTopLevelWords + ", found " + describe(word));
    const Token name = lexer.read();
    if (name.kind != Token::Kind::Word) fail(name, "expected a name, found " + describe(name));
    t.name = name.text;
    t.closed = lexer.skipBody();
    // A view into the caller's text, from the keyword to wherever skipBody() stopped.
    t.text = text.substr(t.offset, lexer.position() - t.offset);
    out.push_back(std::move(t));
  }
  return out;
}

// The parser lasts only for this expression, so its pointer to usePopup cannot outlive the
// argument.
MenuTemplate readMenu(const TemplateText& t, const PopupLookup& usePopup) {
  return Parser(t, &usePopup).menu();
}

DialogTemplate readDialog(const TemplateText& t) { return Parser(t, nullptr).dialog(); }

MenuItemTemplate readPopup(const TemplateText& t, const PopupLookup& usePopup) {
  return Parser(t, &usePopup).namedPopup();
}

}  // namespace kv::platform::reader
