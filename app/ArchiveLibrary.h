// libarchive loaded at run time, like libcurl: only a downloaded zip maps it (and the
// compression libraries it brings). Every libarchive function the unpacking calls is one
// entry of this table.
#pragma once
#include <archive.h>
#include <archive_entry.h>

#include <string>

namespace kv::app {

// Each becomes a member of the same name without the "archive_" prefix.
#define KV_ARCHIVE_FUNCTIONS(X)                                                             \
  X(read_new) X(read_support_format_zip) X(read_open_memory) X(read_next_header)             \
  X(read_data) X(read_data_skip) X(read_free) X(error_string) X(entry_pathname)              \
  X(entry_filetype) X(entry_size) X(entry_size_is_set)

struct ArchiveLibrary {
#define KV_ARCHIVE_MEMBER(name) decltype(&::archive_##name) name = nullptr;
  KV_ARCHIVE_FUNCTIONS(KV_ARCHIVE_MEMBER)
#undef KV_ARCHIVE_MEMBER

  // Loads the library once; null, with the reason in *error, when it or one of its
  // functions is missing.
  static const ArchiveLibrary* load(std::string* error);
};

}  // namespace kv::app
