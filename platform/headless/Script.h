// The script of the headless backend: one event per line. The line parser is a pure
// function, so a fuzz target can feed it anything.
#pragma once
#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

#include "platform/Window.h"

namespace kv::platform {

struct ScriptEvent {
  enum class Kind {
    Nothing,      // a blank or comment line
    Button,       // button ID
    Menu,         // menu ID
    Click,        // click X Y (left button, client coordinates)
    RightClick,   // rclick X Y
    DoubleClick,  // dclick X Y: two left clicks, the second one a double click
    KeyPress,     // key NAME, or with modifiers: key Ctrl+S, key Shift+Tab
    Type,         // type TEXT: the rest of the line, typed as text input
    Drop,         // drop FILE: a file dropped onto the window
    Shot,         // shot FILE: the client area as the user sees it
    ShotWindow,   // shot-window FILE: the same with the menu bar on top
    Quit,         // quit: the window manager's close button
  };
  Kind kind = Kind::Nothing;
  int id = 0;
  int x = 0;
  int y = 0;
  Key key = Key::Escape;
  KeyModifiers mods;
  std::string file;  // shot, shot-window, drop
  std::string text;  // type
};

struct ScriptLine {
  bool ok = true;
  ScriptEvent event;
  std::string error;  // why the line is bad, when !ok
};

ScriptLine parseScriptLine(std::string_view line);

// No script line a person or a program writes comes near this; reading stops at a longer
// one (a device that never ends a line, say) instead of holding it all in memory.
inline constexpr size_t kLongestScriptLine = 4096;
enum class ScriptRead { Line, TooLong, End };
// The next line of `in` without its line end; TooLong when it passes kLongestScriptLine
// (the rest of it is left unread), End when nothing is left.
ScriptRead readScriptLine(std::istream& in, std::string& line);
// Why a line that is TooLong is a bad line.
std::string tooLongLineReason();

// Text from a script for a message: every byte that is not printable ASCII shown as \xNN,
// so that no control byte of a script reaches the terminal.
std::string printableText(std::string_view text);

// The name a script gives a key ("Escape", "F10", "S", ...).
std::string_view scriptKeyName(Key key);
// A key with its modifiers as a script writes it ("Ctrl+S", "Shift+Tab", "Return").
std::string scriptKeyText(Key key, KeyModifiers mods);

}  // namespace kv::platform
