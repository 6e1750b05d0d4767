// dlopen and dlsym behind the two calls the library tables use.
#include "platform/LoadedLibrary.h"

#include <dlfcn.h>

namespace kv::platform {

void* openLibrary(const char* soname, const char* package, std::string* error) {
  void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (!handle && error) {
    const char* why = dlerror();
    *error = (why ? std::string(why) : "cannot load " + std::string(soname)) + " (install " + package + ")";
  }
  return handle;
}

void* symbolAddress(void* handle, const char* name) { return dlsym(handle, name); }

}  // namespace kv::platform
