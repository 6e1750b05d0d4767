// Fuzz target for the headless script. Every line is checked on its own: a good line's
// event has its fields within their limits and reads back the same from its own text, a
// bad line has a reason. Then the whole script drives a small application of nested
// windows, menus and dialogs through the backend, with the screenshot lines blanked so
// that fuzzing never writes a file; the backend must stop at the first bad line and name it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "WindowTestSupport.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/Script.h"

namespace {

using namespace kv::platform;
using Kind = ScriptEvent::Kind;

// A failed property aborts the process, so code after a call may rely on the condition. At most
// 300 bytes of the line are printed, which also keeps the length within the int that "%.*s" takes.
void require(bool holds, const char* what, std::string_view line) {
  if (holds) return;
  std::fprintf(stderr, "property failed: %s\nline: %.*s\n", what,
               static_cast<int>(std::min<size_t>(line.size(), 300)), line.data());
  std::abort();
}

constexpr std::string_view kBlanks = " \t\r\n\f\v";

// The verb of a line as a view into it: "  click 3 4" gives "click", a line of blanks gives an
// empty view. A word that runs to the end of the line is returned whole, since substr accepts npos
// as a length.
std::string_view firstWord(std::string_view line) {
  const size_t start = line.find_first_not_of(kBlanks);
  if (start == std::string_view::npos) return {};
  line.remove_prefix(start);
  return line.substr(0, line.find_first_of(kBlanks));
}

// The line a script writer would write for the event; empty for Nothing.
std::string lineOf(const ScriptEvent& e, std::string_view line) {
  // A default event supplies the value of each unused field, so the checks below hold whatever
  // those defaults are. Each case then demands that the fields its verb does not use were left
  // untouched.
  const ScriptEvent blank;
  const bool noId = e.id == blank.id, noPoint = e.x == blank.x && e.y == blank.y;
  const bool noKey = e.key == blank.key && e.mods == blank.mods,
             noFile = e.file.empty() && e.text.empty();
  const auto point = std::to_string(e.x) + " " + std::to_string(e.y);
  switch (e.kind) {
    case Kind::Nothing:
      require(noId && noPoint && noKey && noFile, "a blank line carries fields", line);
      return {};
    case Kind::Button:
    case Kind::Menu:
      require(e.id >= 1 && e.id <= 65535, "an id out of range", line);
      require(noPoint && noKey && noFile, "a command carries other fields", line);
      return (e.kind == Kind::Button ? "button " : "menu ") + std::to_string(e.id);
    case Kind::Click:
    case Kind::RightClick:
    case Kind::DoubleClick:
      // The bounds are half-open: x equal to kClientWidth or y equal to kClientHeight is already
      // outside.
      require(e.x >= 0 && e.x < kClientWidth && e.y >= 0 && e.y < kClientHeight,
              "a click outside the client area", line);
      require(noId && noKey && noFile, "a click carries other fields", line);
      return (e.kind == Kind::Click        ? "click "
              : e.kind == Kind::RightClick ? "rclick "
                                           : "dclick ") +
             point;
    case Kind::KeyPress:
      require(!scriptKeyName(e.key).empty(), "a key outside the known keys", line);
      require(noId && noPoint && noFile, "a key carries other fields", line);
      return "key " + scriptKeyText(e.key, e.mods);
    case Kind::Type:
      require(!e.text.empty() && e.text.back() != '\r' && e.text.back() != '\n',
              "typed text that is empty or ends a line", line);
      // The text must occur in the line byte for byte, so a parser that trims or rewrites its
      // middle fails here. Trailing spaces are allowed; only a final CR or LF is refused.
      require(line.find(e.text) != std::string_view::npos, "typed text that is not in the line",
              line);
      require(noId && noPoint && noKey && e.file.empty(), "typed text carries other fields", line);
      return "type " + e.text;
    case Kind::Drop:
    case Kind::Shot:
    case Kind::ShotWindow:
      // The emptiness test comes first because front() and back() are undefined on an empty
      // string.
      require(!e.file.empty() && kBlanks.find(e.file.front()) == std::string_view::npos &&
                  kBlanks.find(e.file.back()) == std::string_view::npos,
              "a file name that is empty or has blanks around it", line);
      require(line.find(e.file) != std::string_view::npos, "a file name that is not in the line",
              line);
      require(noId && noPoint && noKey && e.text.empty(),
              "a screenshot or drop carries other fields", line);
      return (e.kind == Kind::Shot         ? "shot "
              : e.kind == Kind::ShotWindow ? "shot-window "
                                           : "drop ") +
             e.file;
    case Kind::Quit:
      require(noId && noPoint && noKey && noFile, "quit carries fields", line);
      return "quit";
  }
  // Reached only when the kind matches none of the cases above. The return after it merely
  // satisfies the compiler, as require has aborted by then.
  require(false, "an event of no known kind", line);
  return {};
}

// Compares all the fields that lineOf inspects; a field added to the event belongs in both
// functions, or a change in it goes unnoticed.
bool sameEvent(const ScriptEvent& a, const ScriptEvent& b) {
  return a.kind == b.kind && a.id == b.id && a.x == b.x && a.y == b.y && a.key == b.key &&
         a.mods == b.mods && a.file == b.file && a.text == b.text;
}

ScriptLine checkLine(std::string_view line) {
  const ScriptLine parsed = parseScriptLine(line);
  if (!parsed.ok) {
    require(!parsed.error.empty(), "a bad line without a reason", line);
    return parsed;
  }
  require(parsed.error.empty(), "a good line with a reason", line);
  // Called before the test for Nothing because lineOf also checks that a blank line's event
  // carries no fields.
  const std::string canonical = lineOf(parsed.event, line);
  if (parsed.event.kind == Kind::Nothing) {
    const std::string_view word = firstWord(line);
    require(word.empty() || word.front() == '#', "a line with an event read as blank", line);
    return parsed;
  }
  // The round trip below cannot catch a wrong verb: were "click 3 4" read as a right click, its
  // canonical "rclick 3 4" would still read back the same. Comparing with the verb in the input
  // does.
  require(firstWord(line) == firstWord(canonical), "an event read from another verb", line);
  const ScriptLine again = parseScriptLine(canonical);
  require(again.ok && sameEvent(again.event, parsed.event),
          "an event does not read back the same from its own line", line);
  return parsed;
}

// A window of the small application: buttons and menu items open and close windows above
// it, gray a menu item, raise dialogs; clicks leave a mark that the next paint draws to.
class FuzzWindow final : public Window {
 public:
  FuzzWindow(Application& app, Window* parent, int depth)
      : Window(app, parent, "Window " + std::to_string(depth)), depth_(depth) {
    addButton(10, "Open", 10, 400, 90, 30);
    addButton(11, "Close", 110, 400, 90, 30);
    addButton(12, "Box", 210, 400, 90, 30);
    setMenu("testmenu");
  }

  // Handled commands return true even when they change nothing, as when a window at the greatest
  // depth is asked to open another.
  bool onCommand(int id) override {
    switch (id) {
      case 10:
      case 201:
        if (depth_ < kDeepest)
          app().createWindow(std::make_unique<FuzzWindow>(app(), this, depth_ + 1));
        return true;
      case 11: close(); return true;
      case 12:
      case 401: app().runModal("TestBox", *this); return true;
      // Flips item 203 between enabled and gray, so a script can send 203 in either state. It
      // relies on the menu set in the constructor.
      case 202: menu()->enable(203, !menu()->enabled(203)); return true;
      case 203: app().messageBox("Deep", "A message over window " + std::to_string(depth_)); return true;
      case 301: invalidate(); return true;
      default: return false;
    }
  }
  void onLeftButtonDown(int x, int y) override { mark(x, y, 1); }
  void onRightButtonDown(int x, int y) override { mark(x, y, 5); }
  bool onKey(Key key) override {
    if (key != Key::Space) return false;
    invalidate(false);
    return true;
  }
  // Draws from the state mark() left. Near an edge the shapes cross the client area: a mark at (0,
  // 0) gives a rectangle from (-3, -3) to (3, 3), so drawing at negative coordinates is exercised
  // too.
  void paint(DeviceContext& dc) override {
    const ScopedPen pen(dc, Pen{PenStyle::Dotted, penWidth_, {255, 0, 0}});
    dc.moveTo(320, 220);
    dc.lineTo(markX_, markY_);
    dc.rectangle(markX_ - 3, markY_ - 3, markX_ + 3, markY_ + 3);
    dc.textOut(markX_, markY_, "mark", 4);
  }

 private:
  // The first window has depth 0, so a chain of windows, each opened from the one before, stops at
  // five.
  static constexpr int kDeepest = 4;
  void mark(int x, int y, int width) {
    markX_ = x;
    markY_ = y;
    penWidth_ = width;
    invalidate(false);
  }
  int depth_;
  int markX_ = 0, markY_ = 0, penWidth_ = 1;
};

// The first pass predicts the outcome line by line; the second runs the backend on the copied
// script and compares its result and message with the prediction.
void checkRun(std::string_view script) {
  // The script the backend reads, with every screenshot line blanked, and what it must do.
  std::string safe;
  // Lines are numbered from 1, which leaves 0 in firstBad to mean that no line is bad.
  int number = 0, firstBad = 0;
  std::string firstBadReason;
  std::istringstream lines{std::string(script)};
  for (std::string line; std::getline(lines, line);) {
    ++number;
    // The length is tested before parsing, so an overlong line gets the length reason whatever it
    // says. A line of exactly kLongestScriptLine bytes is still parsed.
    const ScriptLine parsed = line.size() > kLongestScriptLine
                                  ? ScriptLine{false, {}, tooLongLineReason()}
                                  : parseScriptLine(line);
    if (!parsed.ok && firstBad == 0) {
      firstBad = number;
      firstBadReason = parsed.error;
    }
    const bool shot = parsed.ok && (parsed.event.kind == Kind::Shot ||
                                    parsed.event.kind == Kind::ShotWindow);
    safe += shot ? "#" : line;
    safe += '\n';
  }

  // Parsed once and shared by all runs, while the application and its windows are built anew for
  // each input.
  static const Resources resources = Resources::parse(kv::platform::testing::kTestResources);
  kv::platform::testing::CellFont font;
  Application app(resources, font);
  app.createWindow(std::make_unique<FuzzWindow>(app, nullptr, 0));
  std::istringstream in(safe);
  std::ostringstream errors;
  HeadlessBackend backend(in, errors, /*lenient=*/true);
  const int result = backend.run(app);

  const std::string said = errors.str();
  if (result == HeadlessBackend::kBadLine) {
    const std::string expected =
        "script line " + std::to_string(firstBad) + ": " + firstBadReason + "\n";
    // Only the end of the output is compared, as other messages may come before it.
    require(firstBad != 0 && said.ends_with(expected),
            "the backend did not stop at the first bad line and name it", said);
  } else {
    require(result == 0, "the backend failed without a bad line", said);
    // A run that quits early may succeed despite a later bad line: "quit" followed by nonsense
    // sets firstBad to 2, yet the backend need not reach it.
    require(firstBad == 0 || app.quitting(), "the backend went past a bad line", said);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string_view script(reinterpret_cast<const char*>(data), size);
  // The whole input is first checked as a single line, so the parser also meets line ends inside
  // its argument.
  checkLine(script);
  size_t start = 0;
  // With <= the empty piece after a final '\n' is checked too, and empty input still gives one
  // empty line. When no '\n' is left, end is the size and start moves past it, ending the loop.
  while (start <= script.size()) {
    const size_t end = std::min(script.find('\n', start), script.size());
    checkLine(script.substr(start, end - start));
    start = end + 1;
  }
  checkRun(script);
  return 0;
}
