// A shared library mapped with the dynamic loader when a feature first needs it, so that
// the runs that never use the feature start without it (and the libraries it brings).
#pragma once
#include <string>

namespace kv::platform {

// Maps the library `soname` for the life of the process; null, with the loader's reason
// and the Debian package that holds it in *error, when it cannot be mapped.
void* openLibrary(const char* soname, const char* package, std::string* error);

// The address of `name` in `handle` put into `function`; false, naming the missing symbol
// in *error (when no earlier symbol was missing), when the library has no such symbol.
template <typename Function>
bool takeSymbol(void* handle, Function& function, const char* name, const char* soname,
                std::string* error);

// Untyped form of takeSymbol.
void* symbolAddress(void* handle, const char* name);

template <typename Function>
bool takeSymbol(void* handle, Function& function, const char* name, const char* soname,
                std::string* error) {
  function = reinterpret_cast<Function>(symbolAddress(handle, name));
  if (function) return true;
  if (error && error->empty()) *error = std::string(soname) + " has no " + name;
  return false;
}

}  // namespace kv::platform
