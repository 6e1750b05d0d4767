// Tells a tap of Alt alone (which opens the menu bar when released) from Alt used with
// another key or a click, and from the Alt of a window switch (Alt+Tab): there the
// window loses the focus while Alt is down, and the release that follows is not the
// user's tap.
#pragma once

namespace kv::platform {

class AltTap {
 public:
  void altDown(bool repeat) {
    if (!repeat) alone_ = true;
  }
  // Any other key or a mouse button while Alt is down.
  void otherInput() { alone_ = false; }
  // The window gained or lost the keyboard focus.
  void focusChanged(bool gained) {
    alone_ = false;
    if (gained) focusSeen_ = true;
  }
  // True when this release ends a tap of Alt alone. windowFocused: the window still has
  // the keyboard focus as the release is handled. A window that was never told it has
  // the focus (a display without a window manager) takes its keys as they come.
  bool altUp(bool windowFocused) {
    const bool tap = alone_ && (windowFocused || !focusSeen_);
    alone_ = false;
    return tap;
  }

 private:
  bool alone_ = false;
  bool focusSeen_ = false;
};

}  // namespace kv::platform
