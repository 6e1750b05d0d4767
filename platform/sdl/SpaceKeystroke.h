// SDL reports one press of Space twice: as the key and, right after it, as the blank it
// types. The program sees it once: as the key when the key was taken (a button pressed,
// a number added), else as the blank, typed (into an edit box, between typed numbers).
#pragma once
#include <string_view>
#include <utility>

namespace kv::platform {

class SpaceKeystroke {
 public:
  // Space went to the program as a key; `taken`: Application::keyDown took it.
  void spaceDown(bool taken) { blankTaken_ = taken; }
  // Any other key or a mouse button: a blank typed after it is a blank of its own.
  void otherInput() { blankTaken_ = false; }
  // Typed text: false when it is the blank of a Space already taken as a key.
  bool delivers(std::string_view text) { return !std::exchange(blankTaken_, false) || text != " "; }

 private:
  bool blankTaken_ = false;
};

}  // namespace kv::platform
