// Keys already down when the window opens (a key left down by a tool that died, Alt+F4
// still held from closing another program) are not the user's input to this window: each
// is ignored, presses, repeats and release, until it has been released once. SDL learns
// only of the modifiers among them on X11; the key held with them shows up later as its
// repeats, so while a modifier held since the opening is down every other key pressed is
// taken as held with it. Such a modifier does not modify the keys meanwhile, and a close
// request meanwhile (the window manager's Alt+F4, repeating) does not end the program.
#pragma once
#include <algorithm>
#include <vector>

namespace kv::platform {

class HeldKeys {
 public:
  // The keys (SDL scancodes) down as the window opens; `modifiers` those of them that are
  // modifier keys.
  void opened(std::vector<int> keys, std::vector<int> modifiers) {
    held_ = std::move(keys);
    modifiers_ = std::move(modifiers);
  }
  bool held(int key) const { return std::find(held_.begin(), held_.end(), key) != held_.end(); }
  // A press or repeat of `key`: true when it is the window's input.
  bool takesDown(int key) {
    if (!held(key) && modifierHeld()) held_.push_back(key);
    ignoredText_ = held(key);
    return !ignoredText_;
  }
  // Text typed: false when it comes from the press that was just ignored.
  bool takesText() {
    const bool ignored = ignoredText_;
    ignoredText_ = false;
    return !ignored;
  }
  // A release of `key`: true when it is the window's input; the release of a held key
  // ends its holding.
  bool takesUp(int key) {
    const auto at = std::find(held_.begin(), held_.end(), key);
    if (at == held_.end()) return true;
    held_.erase(at);
    return false;
  }
  // The window is asked to close: false while a modifier held since it opened is down.
  bool takesClose() const { return !modifierHeld(); }

 private:
  bool modifierHeld() const {
    return std::any_of(modifiers_.begin(), modifiers_.end(), [this](int key) { return held(key); });
  }

  std::vector<int> held_;
  std::vector<int> modifiers_;
  bool ignoredText_ = false;
};

}  // namespace kv::platform
