// The zip walked entry by entry through libarchive, from memory.
#include "app/ResultsArchive.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string_view>

#include "app/ArchiveLibrary.h"

namespace kv::app {

namespace {

// The second signature is the one an empty zip starts with, so such a body goes on to unpacking
// and ends in a refusal instead of being parsed as CSV text.
bool looksLikeZip(std::string_view body) {
  return body.starts_with(std::string_view("PK\x03\x04", 4)) ||
         body.starts_with(std::string_view("PK\x05\x06", 4));
}

// Compares the last four characters in lower case, so "649.CSV" passes and "csv" is too short. The
// unsigned char keeps tolower defined for bytes above 127.
bool isCsvName(std::string_view name) {
  if (name.size() < 4) return false;
  std::string end(name.substr(name.size() - 4));
  std::transform(end.begin(), end.end(), end.begin(), [](unsigned char c) { return std::tolower(c); });
  return end == ".csv";
}

// The division rounds down: 1,572,864 bytes reads as "1 MiB".
std::string mebibytes(std::uint64_t bytes) { return std::to_string(bytes / (1024 * 1024)) + " MiB"; }

UnpackedResults refusal(std::string text) { return {std::nullopt, {}, std::move(text)}; }

}  // namespace

// The body is taken by value: a plain CSV is moved straight out, and a zip's bytes stay alive here
// while libarchive reads from them.
UnpackedResults unpackResults(std::string body, std::uint64_t largest) {
  if (!looksLikeZip(body)) return {std::move(body), {}, {}};
  std::string why;
  const ArchiveLibrary* lib = ArchiveLibrary::load(&why);
  if (!lib) return refusal("the zip cannot be opened: " + why);
  const auto close = [lib](archive* a) { lib->read_free(a); };
  // Frees the handle on every return below.
  std::unique_ptr<archive, decltype(close)> zip(lib->read_new(), close);
  if (!zip) return refusal("the zip cannot be opened: out of memory");
  // The message belongs to the archive handle, so it is copied into the result before the handle
  // is freed.
  const auto damaged = [&] {
    const char* text = lib->error_string(zip.get());
    return refusal(std::string("the zip is damaged: ") + (text ? text : "it cannot be read"));
  };
  if (lib->read_support_format_zip(zip.get()) != ARCHIVE_OK ||
      lib->read_open_memory(zip.get(), body.data(), body.size()) != ARCHIVE_OK)
    return damaged();

  UnpackedResults found;
  archive_entry* entry = nullptr;
  for (;;) {
    const int status = lib->read_next_header(zip.get(), &entry);
    if (status == ARCHIVE_EOF) break;
    // A warning still leaves a usable entry; any other status ends the walk.
    if (status != ARCHIVE_OK && status != ARCHIVE_WARN) return damaged();
    const char* rawName = lib->entry_pathname(entry);
    const std::string name = rawName ? rawName : "";
    if (lib->entry_filetype(entry) != AE_IFREG || !isCsvName(name)) {
      if (lib->read_data_skip(zip.get()) != ARCHIVE_OK) return damaged();
      continue;
    }
    // Tested on the name, so a second CSV is refused even when the first was empty.
    if (!found.member.empty())
      return refusal("the zip holds more than one CSV file (" + found.member + " and " + name +
                     "); which one holds the results is not known");
    // The size the zip declares is checked before anything is unpacked.
    if (lib->entry_size_is_set(entry) && static_cast<std::uint64_t>(lib->entry_size(entry)) > largest)
      return refusal(name + " in the zip would unpack to " +
                     std::to_string(lib->entry_size(entry)) + " bytes, more than the " +
                     mebibytes(largest) + " any results file takes");
    found.member = name;
    std::string text;
    char block[64 * 1024];
    for (;;) {
      const la_ssize_t n = lib->read_data(zip.get(), block, sizeof block);
      if (n < 0) return damaged();
      if (n == 0) break;
      // A size the zip does not declare (or declares falsely) is bounded as it unpacks.
      if (text.size() + static_cast<std::uint64_t>(n) > largest)
        return refusal(name + " in the zip unpacks to more than the " + mebibytes(largest) +
                       " any results file takes");
      text.append(block, static_cast<size_t>(n));
    }
    // The walk goes on after the CSV is read: a later damaged entry or second CSV still turns the
    // whole result into a refusal, and this text is dropped.
    found.text = std::move(text);
  }
  if (found.member.empty()) return refusal("the zip holds no CSV file");
  return found;
}

}  // namespace kv::app
