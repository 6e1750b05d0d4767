// A command of a window, as a toolkit's action is: the id its button or menu item sends,
// its button's caption, the key of the window that runs it, when it may run and what it
// does. A window's commands are those of its kind's row (its buttons' and its other
// commands, ui/WindowKinds.cpp), then the shared ones (ui/SharedCommands.h); a command id
// or key that arrives is looked up there, in that order.
#pragma once
#include <optional>
#include <string_view>
#include <type_traits>

#include "platform/Window.h"

namespace kv::ui {

class AnalysisWindow;

struct Command {
  // What the command does in the window it reached; `id` is the one that arrived (one of
  // a run of menu items).
  using Action = void (*)(AnalysisWindow& window, int id);
  // Whether it may run now: while it may not, its menu item is grayed and it does nothing.
  using Availability = bool (*)(const AnalysisWindow& window);

  int id;                    // 0: a key of the window only
  std::string_view caption;  // its button's; empty for a menu item or a key
  Action run;
  std::optional<platform::Key> key = std::nullopt;
  Availability enabled = nullptr;  // null: always
  int lastId = 0;                  // a run of menu items id..lastId (0: the one id)

  bool answers(int command) const {
    return id != 0 && (command == id || (command > id && command <= lastId));
  }
};

namespace detail {
template <class>
struct MemberOf;
template <class W>
struct MemberOf<void (W::*)()> {
  using Window = W;
};
template <class W>
struct MemberOf<void (W::*)(int)> {
  using Window = W;
};
}  // namespace detail

// The action that calls a member of the kind's own window class, with the id or without.
template <auto Member>
void runMember(AnalysisWindow& window, int id) {
  using W = typename detail::MemberOf<decltype(Member)>::Window;
  auto* w = dynamic_cast<W*>(&window);
  if (!w) return;
  if constexpr (std::is_invocable_v<decltype(Member), W&, int>)
    (w->*Member)(id);
  else
    (w->*Member)();
}

}  // namespace kv::ui
