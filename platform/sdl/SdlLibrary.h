// SDL2 loaded at run time: the program maps libSDL2 (and the many libraries it brings)
// only when the desktop window opens, so head-less runs, reports and --version start
// without them. Every SDL function the backend calls is one entry of this table.
#pragma once
#include <SDL.h>

#include <string>

namespace kv::platform {

// The SDL functions the backend uses; each becomes a member of the same name without the
// "SDL_" prefix, typed from SDL's own declaration.
#define KV_SDL_FUNCTIONS(X)                                                                    \
  X(Init) X(Quit) X(GetError) X(SetHint) X(GetCurrentVideoDriver) X(GetDisplayUsableBounds)   \
  X(CreateWindow) X(DestroyWindow) X(ShowWindow) X(SetWindowTitle) X(SetWindowIcon)           \
  X(SetWindowPosition) X(GetWindowBordersSize) X(GetWindowSize) X(GetWindowSurface)           \
  X(UpdateWindowSurface) X(UpdateWindowSurfaceRects) X(GetKeyboardFocus) X(CreateRGBSurfaceWithFormat)               \
  X(FreeSurface) X(MapRGB) X(CreateRenderer) X(DestroyRenderer) X(GetRendererInfo)            \
  X(CreateTexture) X(DestroyTexture) X(LockTexture) X(UnlockTexture) X(RenderCopy)            \
  X(RenderPresent) X(GL_GetProcAddress) X(WaitEvent) X(PollEvent) X(MapRGBA) X(setenv)        \
  X(GetMouseState) X(GetModState) X(StartTextInput) X(GetClipboardText) X(free)              \
  X(RegisterEvents) X(PushEvent) X(RestoreWindow) X(RaiseWindow) X(PumpEvents)            \
  X(GetKeyboardState)

struct SdlLibrary {
#define KV_SDL_MEMBER(name) decltype(&::SDL_##name) name = nullptr;
  KV_SDL_FUNCTIONS(KV_SDL_MEMBER)
#undef KV_SDL_MEMBER

  // Loads the library once; null (with the reason in *error) when it or one of the
  // functions is missing.
  static const SdlLibrary* load(std::string* error);
};

}  // namespace kv::platform
