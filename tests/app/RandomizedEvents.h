// The events of the randomized whole-program run: what one step does to the program, how
// it reads to a person, and a seeded generator that picks the next step from what the
// window on top offers.
#pragma once
#include <cstdint>
#include <string>

#include "app/Program.h"
#include "platform/Window.h"

namespace kv::randomized {

struct Event {
  enum class Kind {
    Press,         // pressButton(id) on the top window or the dialog on top
    Menu,          // chooseMenu(id) from the top window's menu
    Click,         // mouse down at (x, y), up at (upX, upY), frame coordinates
    Key,           // keyDown(key, mods)
    CloseRequest,  // the window manager's close button
    FailNextSave,  // the next write of the draws file reports an error
    Text,          // textInput(text): typed text
  };
  Kind kind = Kind::Press;
  int id = 0;
  platform::MouseButton button = platform::MouseButton::Left;
  int x = 0, y = 0, upX = 0, upY = 0;
  platform::Key key = platform::Key::Escape;
  platform::KeyModifiers mods{};
  std::string text{};
};

// One line a person can replay by hand, e.g. "left click at client (120, 200)".
std::string describe(const Event& e);

// A small deterministic generator (the same numbers with every compiler and library).
// Each draw goes in a statement of its own, never two in the arguments of one call: the
// compiler picks the order of those, and a seed would mean other events elsewhere.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  std::uint64_t next();
  // 0..n-1; n > 0.
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
  int between(int lo, int hi) { return lo + below(hi - lo + 1); }
  bool percent(int p) { return below(100) < p; }

 private:
  std::uint64_t state_;
};

// The next event for the program as it stands: mostly things the window on top offers
// (its buttons, its menu commands, clicks on its busy areas), sometimes things that
// should do nothing (ids nobody has, clicks anywhere, stray keys).
Event nextEvent(app::Program& program, Rng& rng);

// Applies the event to the program (FailNextSave is the runner's: it owns the writer).
void apply(const Event& e, app::Program& program);

}  // namespace kv::randomized
