// Finds libarchive with the dynamic loader and takes its functions.
#include "app/ArchiveLibrary.h"

#include <mutex>

#include "platform/LoadedLibrary.h"

namespace kv::app {

namespace {
// Opens libarchive and fills one process-wide table of its functions on the first call; later
// calls return that same table, or null with the same saved reason.
constexpr const char* kLibraryName = "libarchive.so.13";
}  // namespace

const ArchiveLibrary* ArchiveLibrary::load(std::string* error) {
  static ArchiveLibrary archive;
  static std::string failure;
  static std::once_flag once;
  static bool loaded = false;
  std::call_once(once, [] {
    void* handle = platform::openLibrary(kLibraryName, "libarchive13", &failure);
    if (!handle) return;
    bool ok = true;
// The lookup stands before "&& ok", so the remaining functions are still looked up after one has
// failed, while a single failure keeps ok false.
#define KV_ARCHIVE_TAKE(name) \
  ok = platform::takeSymbol(handle, archive.name, "archive_" #name, kLibraryName, &failure) && ok;
    KV_ARCHIVE_FUNCTIONS(KV_ARCHIVE_TAKE)
#undef KV_ARCHIVE_TAKE
    loaded = ok;
  });
  if (!loaded && error) *error = failure;
  return loaded ? &archive : nullptr;
}

}  // namespace kv::app
