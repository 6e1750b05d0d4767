// The script of the headless backend: one event per line. The line parser is a pure
// function, so a fuzz target can feed it anything.
#pragma once
#include <string>
#include <string_view>

#include "platform/Window.h"

namespace kv::platform {

struct ScriptEvent {
  enum class Kind {
    Nothing,     // a blank or comment line
    Button,      // button ID
    Menu,        // menu ID
    Click,       // click X Y (left button, client coordinates)
    RightClick,  // rclick X Y
    KeyPress,    // key NAME
    Shot,        // shot FILE: the client area as the user sees it
    ShotWindow,  // shot-window FILE: the same with the menu bar on top
    Quit,        // quit: the window manager's close button
  };
  Kind kind = Kind::Nothing;
  int id = 0;
  int x = 0;
  int y = 0;
  Key key = Key::Escape;
  std::string file;
};

struct ScriptLine {
  bool ok = true;
  ScriptEvent event;
  std::string error;  // why the line is bad, when !ok
};

ScriptLine parseScriptLine(std::string_view line);

// The name a script gives a key ("Escape", "F10", ...).
std::string_view scriptKeyName(Key key);

}  // namespace kv::platform
