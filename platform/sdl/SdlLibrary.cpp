// Finds libSDL2 with the dynamic loader and takes the addresses of the functions the
// backend calls.
#include "platform/sdl/SdlLibrary.h"

#include <dlfcn.h>

#include <type_traits>

namespace kv::platform {

namespace {

// The run-time name of SDL2 on every Linux distribution (the package's soname).
constexpr const char* kLibraryName = "libSDL2-2.0.so.0";

bool resolve(void* handle, SdlLibrary& sdl, std::string* error) {
  bool ok = true;
  auto take = [&](auto& member, const char* name) {
    member = reinterpret_cast<std::remove_reference_t<decltype(member)>>(dlsym(handle, name));
    if (!member && ok) {
      ok = false;
      if (error) *error = std::string(kLibraryName) + " has no " + name;
    }
  };
#define KV_SDL_TAKE(name) take(sdl.name, "SDL_" #name);
  KV_SDL_FUNCTIONS(KV_SDL_TAKE)
#undef KV_SDL_TAKE
  return ok;
}

}  // namespace

const SdlLibrary* SdlLibrary::load(std::string* error) {
  static SdlLibrary sdl;
  static std::string failure;
  static const bool loaded = [] {
    // Kept for the life of the process: SDL's own threads and handlers live in it.
    void* handle = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      const char* why = dlerror();
      failure = why ? why : std::string("cannot load ") + kLibraryName;
      return false;
    }
    return resolve(handle, sdl, &failure);
  }();
  if (!loaded && error) *error = failure + " (install libsdl2-2.0-0)";
  return loaded ? &sdl : nullptr;
}

}  // namespace kv::platform
