// A file one run reads and later replaces as its only writer: it remembers the file it
// read and refuses to write over one that anyone else has changed since, so that no
// other program's change is undone. What the file holds is the caller's business.
//
//   FileLock lock = FileLock::take(path, FileLock::Holder::Writer);  // for the whole run
//   TrackedFile file(path);
//   FileText text = file.read(kLargest, "any file of tickets");
//   ... later, as often as needed:
//   if (auto reason = file.replace(newText, lock)) show(*reason);
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/FileLock.h"
#include "app/SafeFile.h"

namespace kv::app {

class TrackedFile {
 public:
  // The file's links are resolved once, here: reading and replacing
  // happen where they end, and the links stay.
  explicit TrackedFile(std::filesystem::path file);

  const std::filesystem::path& path() const { return path_; }      // as the user named it
  const std::filesystem::path& target() const { return target_; }  // where its links end

  // Reads the file whole and remembers which file it was (or that there was none).
  FileText read(std::uintmax_t largestBytes, std::string_view usualContent);

  // Replaces the file with `text` (SafeFile's replaceFile). `guard` is the lock every
  // writer of this file holds (its own, or that of the file it belongs with); without it
  // held nothing is written. Refused, with kChangedSinceRead, when the file is no longer
  // the one read; a file never read is not checked. The file written is then the one read.
  // With `keepOldAs` the old file stays beside it under that suffix (replaceFile).
  std::optional<std::string> replace(std::string_view text, const FileLock& guard,
                                     const std::function<void(SaveStep)>& atStep = {},
                                     const std::optional<std::string>& keepOldAs = std::nullopt);

 private:
  std::optional<std::string> guardReason(const FileLock& guard) const;

  std::filesystem::path path_;
  std::filesystem::path target_;
  std::optional<FileIdentity> read_;  // empty until read
};

// The suffix a damaged file is moved aside with: ".damaged-YYYYMMDD-HHMMSS", local time.
std::string damagedSuffix();

// Why a lock that is not held may not be written under, for messages.
std::string lockRefusal(const FileLock& lock);

}  // namespace kv::app
