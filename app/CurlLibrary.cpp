// Finds libcurl with the dynamic loader, takes its functions and initialises it.
#include "app/CurlLibrary.h"

#include <mutex>

#include "platform/LoadedLibrary.h"

namespace kv::app {

namespace {
// The run-time name of the libcurl built with OpenSSL (Debian's libcurl4).
constexpr const char* kLibraryName = "libcurl.so.4";
}  // namespace

const CurlLibrary* CurlLibrary::load(std::string* error) {
  static CurlLibrary curl;
  static std::string failure;
  static std::once_flag once;
  static bool loaded = false;
  std::call_once(once, [] {
    void* handle = platform::openLibrary(kLibraryName, "libcurl4", &failure);
    if (!handle) return;
    bool ok = true;
#define KV_CURL_TAKE(name) ok = platform::takeSymbol(handle, curl.name, "curl_" #name, kLibraryName, &failure) && ok;
    KV_CURL_FUNCTIONS(KV_CURL_TAKE)
#undef KV_CURL_TAKE
    if (!ok) return;
    // Not thread-safe in every libcurl: done here, before any transfer's thread starts.
    if (curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
      failure = "libcurl could not be initialised";
      return;
    }
    loaded = true;
  });
  if (!loaded && error) *error = failure;
  return loaded ? &curl : nullptr;
}

}  // namespace kv::app
