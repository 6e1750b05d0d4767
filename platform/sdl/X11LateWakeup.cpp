// Passing over the X error of a wakeup event that arrives after its window closed.
#include "platform/sdl/X11LateWakeup.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <dlfcn.h>

namespace kv::platform {
namespace {

using SetErrorHandler = XErrorHandler (*)(XErrorHandler);

// Xlib's handler takes no context, so the one before ours is kept here.
XErrorHandler previousHandler = nullptr;

int passOverLateWakeup(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return previousHandler ? previousHandler(display, error) : 0;
}

}  // namespace

void passOverLateWakeups() {
  // The library stays loaded for good: Xlib calls the handler until the program ends.
  // SDL loads the same library later and so shares its handler.
  void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
  if (!x11) return;
  if (auto set = reinterpret_cast<SetErrorHandler>(dlsym(x11, "XSetErrorHandler"))) {
    const XErrorHandler before = set(passOverLateWakeup);
    if (before != passOverLateWakeup) previousHandler = before;
  }
}

}  // namespace kv::platform
