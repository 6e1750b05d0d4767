// Reading a file, then replacing or moving it only while it is still the file read.
#include "app/TrackedFile.h"

#include <cerrno>
#include <ctime>
#include <utility>

namespace kv::app {

namespace fs = std::filesystem;

TrackedFile::TrackedFile(fs::path file)
    : path_(std::move(file)), target_(path_.empty() ? fs::path() : resolveLinks(path_)) {}

FileText TrackedFile::read(std::uintmax_t largestBytes, std::string_view usualContent) {
  FileText content = readWholeFile(target_, largestBytes, usualContent);
  if (content.text || content.error.empty()) read_ = content.identity;
  // Unreadable: the file is remembered by what stat says, so that moving it aside still
  // checks it is the same.
  else if (const std::optional<FileIdentity> seen = identityOf(target_))
    read_ = *seen;
  return content;
}

std::string damagedSuffix() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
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
                                                const std::function<void(SaveStep)>& atStep) {
  if (auto reason = guardReason(guard)) return reason;
  removeStaleTemps(target_);
  Replaced replaced = replaceFile(target_, text, read_, atStep);
  if (replaced.error) return replaced.error;
  read_ = replaced.written;
  return std::nullopt;
}

std::optional<std::string> TrackedFile::moveAside(const std::string& suffix, const FileLock& guard) {
  if (auto reason = guardReason(guard)) return reason;
  const std::optional<FileIdentity> now = identityOf(target_);
  if (!now) return errnoText(errno);
  if (!now->exists) {
    read_ = FileIdentity{};
    return std::nullopt;
  }
  if (read_ && *now != *read_) return std::string(kChangedSinceRead);
  const std::string base = target_.string() + suffix;
  for (int n = 1; n < 100; ++n) {
    const fs::path aside = n == 1 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
    if (renameNoReplace(target_, aside) == 0 || errno == ENOENT) {
      read_ = FileIdentity{};
      return std::nullopt;
    }
    if (errno != EEXIST) return errnoText(errno);
  }
  return errnoText(EEXIST);
}

}  // namespace kv::app
