// Parsing one line of a headless script.
#include "platform/headless/Script.h"

#include <array>
#include <charconv>
#include <istream>
#include <utility>
#include <vector>

namespace kv::platform {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

// The words are views into `s`, so they hold only as long as the text behind it does.
std::vector<std::string_view> words(std::string_view s) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && isBlank(s[i])) ++i;
    const size_t start = i;
    while (i < s.size() && !isBlank(s[i])) ++i;
    // Trailing blanks leave `start` at the end of the text; the test keeps that from adding an
    // empty word.
    if (i > start) out.push_back(s.substr(start, i - start));
  }
  return out;
}

// A decimal integer within [low, high], nothing else in the word.
bool parseInt(std::string_view word, int low, int high, int& value) {
  int v = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
  // from_chars stops at the first character that is no digit, so "12x" is caught by the end check,
  // while an empty word or an overflowing number is caught by the error code. `value` changes only
  // on success.
  if (ec != std::errc() || end != word.data() + word.size() || v < low || v > high) return false;
  value = v;
  return true;
}

// The count must match the entries. A spare slot would hold an empty name, and parseKey would then
// accept the nothing that is left after "Ctrl+".
constexpr std::array<std::pair<std::string_view, Key>, 17> kKeyNames{{
    {"Escape", Key::Escape},
    {"Return", Key::Return},
    {"Space", Key::Space},
    {"Tab", Key::Tab},
    {"F10", Key::F10},
    {"Left", Key::Left},
    {"Right", Key::Right},
    {"Up", Key::Up},
    {"Down", Key::Down},
    {"Alt", Key::Alt},
    {"Backspace", Key::Backspace},
    {"Delete", Key::Delete},
    {"Home", Key::Home},
    {"End", Key::End},
    {"PageUp", Key::PageUp},
    {"PageDown", Key::PageDown},
    {"F1", Key::F1},
}};
// The letter keys are named by their capital letter.
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kCtrl = "Ctrl+";
constexpr std::string_view kShift = "Shift+";

// Names match exactly, capitals included: "escape" and "s" are both refused.
bool parseKey(std::string_view name, Key& key) {
  for (const auto& [known, k] : kKeyNames) {
    if (known != name) continue;
    key = k;
    return true;
  }
  if (name.size() != 1 || kLetters.find(name[0]) == std::string_view::npos) return false;
  // Relies on Key declaring A to Z in a row, in the order of kLetters: "C" is at index 2, and
  // Key::A + 2 is Key::C.
  key = static_cast<Key>(static_cast<int>(Key::A) + static_cast<int>(kLetters.find(name[0])));
  return true;
}

// Modifiers first, in any order, each once: "Ctrl+S", "Shift+Ctrl+Tab".
bool parseKeyText(std::string_view text, Key& key, KeyModifiers& mods) {
  while (true) {
    // Once a modifier is set its prefix is no longer removed, so "Ctrl+Ctrl+S" leaves "Ctrl+S" for
    // parseKey, which knows no such name.
    if (!mods.ctrl && text.starts_with(kCtrl)) {
      mods.ctrl = true;
      text.remove_prefix(kCtrl.size());
    } else if (!mods.shift && text.starts_with(kShift)) {
      mods.shift = true;
      text.remove_prefix(kShift.size());
    } else {
      return parseKey(text, key);
    }
  }
}

// The rest of the line after the verb and the one blank that ends it, without the line end.
std::string_view restOfLine(std::string_view line, std::string_view verb) {
  // The verb is the first word, so find() lands on it past any leading blanks. With the line "
  // type  hi" the rest is "  hi", and dropping one blank leaves " hi" to be typed.
  std::string_view rest = line.substr(line.find(verb) + verb.size());
  if (!rest.empty()) rest.remove_prefix(1);
  while (!rest.empty() && (rest.back() == '\r' || rest.back() == '\n')) rest.remove_suffix(1);
  return rest;
}

ScriptLine bad(std::string reason) { return {false, {}, std::move(reason)}; }

ScriptLine good(ScriptEvent e) { return {true, std::move(e), {}}; }

constexpr int kMaxId = 65535;

}  // namespace

// The verb picks a branch, and each branch checks its argument count or that its text is not empty
// before using it, so the first failed check gives the reason reported.
ScriptLine parseScriptLine(std::string_view line) {
  const std::string_view text = trim(line);
  // An empty line must return here, since w[0] below needs at least one word. Comments and blank
  // lines are good lines, so the run counts them in its line numbers.
  if (text.empty() || text.front() == '#') return good({});
  const std::vector<std::string_view> w = words(text);
  const std::string_view verb = w[0];
  const size_t args = w.size() - 1;
  auto argCount = [&](size_t wanted) {
    return bad(printableText(verb) + " takes " + std::to_string(wanted) +
               (wanted == 1 ? " argument" : " arguments") + ", got " + std::to_string(args));
  };

  if (verb == "button" || verb == "menu") {
    if (args != 1) return argCount(1);
    ScriptEvent e;
    e.kind = verb == "button" ? ScriptEvent::Kind::Button : ScriptEvent::Kind::Menu;
    if (!parseInt(w[1], 1, kMaxId, e.id))
      return bad("bad id '" + printableText(w[1]) + "' (a number 1.." + std::to_string(kMaxId) + ")");
    return good(e);
  }
  if (verb == "click" || verb == "rclick" || verb == "dclick") {
    if (args != 2) return argCount(2);
    ScriptEvent e;
    e.kind = verb == "click"    ? ScriptEvent::Kind::Click
             : verb == "rclick" ? ScriptEvent::Kind::RightClick
                                : ScriptEvent::Kind::DoubleClick;
    // Coordinates are relative to the client area, with the last pixel at width - 1;
    // HeadlessBackend::run adds the height of the menu bar to y.
    if (!parseInt(w[1], 0, kClientWidth - 1, e.x))
      return bad("bad x '" + printableText(w[1]) + "' (0.." + std::to_string(kClientWidth - 1) + ")");
    if (!parseInt(w[2], 0, kClientHeight - 1, e.y))
      return bad("bad y '" + printableText(w[2]) + "' (0.." + std::to_string(kClientHeight - 1) + ")");
    return good(e);
  }
  if (verb == "key") {
    if (args != 1) return argCount(1);
    ScriptEvent e;
    e.kind = ScriptEvent::Kind::KeyPress;
    if (!parseKeyText(w[1], e.key, e.mods)) return bad("unknown key '" + printableText(w[1]) + "'");
    return good(e);
  }
  if (verb == "type") {
    // Everything after "type " is typed, blanks included.
    const std::string_view typed = restOfLine(line, verb);
    // Only the one blank after the verb is dropped, so "type" followed by a single blank is
    // refused, while two blanks type one.
    if (typed.empty()) return bad("type needs a text");
    ScriptEvent e;
    e.kind = ScriptEvent::Kind::Type;
    e.text = std::string(typed);
    return good(e);
  }
  if (verb == "shot" || verb == "shot-window" || verb == "drop") {
    // The file is the rest of the line, so a path may hold blanks.
    const std::string_view file = trim(text.substr(verb.size()));
    // Blanks around the name were trimmed away, so only those inside a path survive.
    if (file.empty()) return bad(printableText(verb) + " needs a file name");
    ScriptEvent e;
    e.kind = verb == "shot"          ? ScriptEvent::Kind::Shot
             : verb == "shot-window" ? ScriptEvent::Kind::ShotWindow
                                     : ScriptEvent::Kind::Drop;
    e.file = std::string(file);
    return good(e);
  }
  if (verb == "quit") {
    if (args != 0) return argCount(0);
    ScriptEvent e;
    e.kind = ScriptEvent::Kind::Quit;
    return good(e);
  }
  return bad("unknown event '" + printableText(verb) + "'");
}

// Reads by character so that the length is bounded while reading. An empty line still comes back
// as a line, and so does a last line without a line end; a '\r' before the '\n' is kept for the
// parser to strip.
ScriptRead readScriptLine(std::istream& in, std::string& line) {
  line.clear();
  for (;;) {
    const int c = in.get();
    // A read that failed halfway gives no line: the caller reports the stream bad.
    if (c == std::char_traits<char>::eof())
      return line.empty() || in.bad() ? ScriptRead::End : ScriptRead::Line;
    if (c == '\n') return ScriptRead::Line;
    // Tested after the line end and before appending, so a line of exactly the longest length
    // passes. On TooLong the rest of the line stays unread in the stream.
    if (line.size() == kLongestScriptLine) return ScriptRead::TooLong;
    line += static_cast<char>(c);
  }
}

std::string tooLongLineReason() {
  return "the line is longer than " + std::to_string(kLongestScriptLine) + " characters";
}

std::string printableText(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string shown;
  for (char ch : text) {
    // The unsigned value keeps bytes from 0x80 up positive, as the comparison and the index into
    // kHex need. Byte 0x1B becomes \x1B; a backslash in the text is shown as it is, so the result
    // is for reading, not for turning back into bytes.
    const auto byte = static_cast<unsigned char>(ch);
    if (byte >= 0x20 && byte < 0x7F) {
      shown += ch;
    } else {
      shown += "\\x";
      shown += kHex[byte >> 4];
      shown += kHex[byte & 0xF];
    }
  }
  return shown;
}

// The reverse of parseKey, over the same tables. The view points into constants, so it stays valid
// after the call.
std::string_view scriptKeyName(Key key) {
  for (const auto& [name, k] : kKeyNames)
    if (k == key) return name;
  // Keys declared before A give a negative number here, so a key without a name falls through to
  // the empty result.
  const int letter = static_cast<int>(key) - static_cast<int>(Key::A);
  if (letter >= 0 && letter < static_cast<int>(kLetters.size()))
    return kLetters.substr(static_cast<size_t>(letter), 1);
  return {};
}

// The modifiers come out in one fixed order, and parseKeyText reads the text of a named key back
// to the same key and modifiers: S with both gives "Ctrl+Shift+S".
std::string scriptKeyText(Key key, KeyModifiers mods) {
  std::string text;
  if (mods.ctrl) text += kCtrl;
  if (mods.shift) text += kShift;
  return text + std::string(scriptKeyName(key));
}

}  // namespace kv::platform
