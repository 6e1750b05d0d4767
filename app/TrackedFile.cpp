// Reading a file, then replacing it only while it is still the file read.
#include "app/TrackedFile.h"

#include <cerrno>
#include <ctime>
#include <utility>

namespace kv::app {

namespace fs = std::filesystem;

// Keeps in read_ the identity of the file last read or written and passes it to replaceFile as the
// one expected. The links are resolved here once, and reading and replacing both use the result. A
// replace checks the caller's lock before anything else.
TrackedFile::TrackedFile(fs::path file)
    : path_(std::move(file)), target_(path_.empty() ? fs::path() : resolveLinks(path_)) {}

FileText TrackedFile::read(std::uintmax_t largestBytes, std::string_view usualContent) {
  FileText content = readWholeFile(target_, largestBytes, usualContent);
  // No text and no error means there is no file; that absence is remembered too, unlike a file
  // never read.
  if (content.text || content.error.empty()) read_ = content.identity;
  // Unreadable: the file is remembered by what stat says, so that replacing it still
  // checks it is the same.
  else if (const std::optional<FileIdentity> seen = identityOf(target_))
    read_ = *seen;
  return content;
}

std::string damagedSuffix() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  // The stamp takes 8 + 1 + 6 = 15 characters and a NUL.
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return std::string(".damaged-") + text;
}

std::string lockRefusal(const FileLock& lock) {
  switch (lock.status()) {
    case FileLock::Status::Acquired: return {};
    case FileLock::Status::HeldByDesktop: return "Korvalen is open on it in another window";
    case FileLock::Status::HeldByWriter: return "another Korvalen run is writing it";
    case FileLock::Status::Failed: return lock.error();
    case FileLock::Status::None: break;
  }
  return "its lock is not held";
}

std::optional<std::string> TrackedFile::guardReason(const FileLock& guard) const {
  if (guard.held()) return std::nullopt;
  return lockRefusal(guard);
}

std::optional<std::string> TrackedFile::replace(std::string_view text, const FileLock& guard,
                                                const std::function<void(SaveStep)>& atStep,
                                                const std::optional<std::string>& keepOldAs) {
  if (auto reason = guardReason(guard)) return reason;
  Replaced replaced = replaceFile(target_, text, read_, atStep, keepOldAs);
  if (replaced.error) return replaced.error;
  // Without this the next replace would take this run's own write for another program's change.
  // After a failure read_ stays as it was, so a retry checks against the same file.
  read_ = replaced.written;
  return std::nullopt;
}

}  // namespace kv::app
