// Reading files whole and replacing them safely, step by step with POSIX calls.
#include "app/SafeFile.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fstream>
#include <random>
#include <system_error>
#include <utility>

namespace kv::app {

namespace fs = std::filesystem;

std::string errnoText(int error) { return std::strerror(error); }

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.release();
  }
  return *this;
}

FileDescriptor::~FileDescriptor() {
  if (fd_ >= 0) ::close(fd_);
}

int FileDescriptor::close() {
  const int result = ::close(fd_);
  fd_ = -1;
  return result;
}

int FileDescriptor::release() { return std::exchange(fd_, -1); }

// ---- what a path names -------------------------------------------------------------

FileIdentity FileIdentity::of(const struct stat& info) {
  return {true,
          static_cast<mode_t>(info.st_mode & S_IFMT),
          info.st_dev,
          info.st_ino,
          info.st_size,
          static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

std::optional<FileIdentity> identityOf(const fs::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) == 0) return FileIdentity::of(info);
  if (errno == ENOENT) return FileIdentity{};
  return std::nullopt;
}

std::string fileTypeName(mode_t type) {
  switch (type & S_IFMT) {
    case S_IFREG: return "a regular file";
    case S_IFDIR: return "a folder";
    case S_IFIFO: return "a FIFO";
    case S_IFCHR: return "a character device";
    case S_IFBLK: return "a block device";
    case S_IFSOCK: return "a socket";
    default: return "not a regular file";
  }
}

fs::path resolveLinks(fs::path file) {
  if (!file.has_parent_path()) file = fs::path(".") / file;
  constexpr int kMostLinks = 40;  // as the kernel's ELOOP limit
  std::error_code ec;
  for (int hop = 0; hop < kMostLinks && fs::is_symlink(fs::symlink_status(file, ec)); ++hop) {
    const fs::path to = fs::read_symlink(file, ec);
    if (ec) break;
    file = to.is_absolute() ? to : file.parent_path() / to;
  }
  return file;
}

std::optional<std::string> sharedFolderLink(fs::path file) {
  if (!file.has_parent_path()) file = fs::path(".") / file;
  constexpr int kMostLinks = 40;
  for (int hop = 0; hop < kMostLinks; ++hop) {
    struct stat link {};
    if (::lstat(file.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return std::nullopt;
    struct stat folder {};
    if (::stat(file.parent_path().c_str(), &folder) == 0 && (folder.st_mode & S_ISVTX) != 0 &&
        (folder.st_mode & S_IWOTH) != 0 && link.st_uid != ::geteuid() && link.st_uid != folder.st_uid)
      return "a symbolic link of another user in a folder every user may write";
    std::error_code ec;
    const fs::path to = fs::read_symlink(file, ec);
    if (ec) return std::nullopt;
    file = to.is_absolute() ? to : file.parent_path() / to;
  }
  return std::nullopt;
}

std::string besideName(const fs::path& file, std::string_view suffix) {
  const std::string name = file.filename().string();
  std::string whole = "." + name + std::string(suffix);
  if (whole.size() <= NAME_MAX) return whole;
  // FNV-1a of the whole name keeps two long names with the same beginning apart.
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : name) hash = (hash ^ c) * 1099511628211ull;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string tag = "~";
  for (int shift = 60; shift >= 0; shift -= 4) tag += kHex[(hash >> shift) & 0xF];
  const size_t kept = NAME_MAX - 1 - tag.size() - suffix.size();
  return "." + name.substr(0, kept) + tag + std::string(suffix);
}

// ---- reading -----------------------------------------------------------------------

FileText readWholeFile(const fs::path& file, std::uintmax_t largestBytes,
                       std::string_view usualContent) {
  FileText result;
  // A device or FIFO named by mistake is not even opened: opening some has effects.
  const std::optional<FileIdentity> named = identityOf(file);
  if (!named) return {std::nullopt, errnoText(errno), {}};
  if (!named->exists) return result;
  if (named->type == S_IFDIR) return {std::nullopt, errnoText(EISDIR), *named};
  if (!named->regular()) return {std::nullopt, "it is not a regular file", *named};
  // Non-blocking, should it have become a FIFO since.
  FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!fd.valid()) return {std::nullopt, errno == ENOENT ? "" : errnoText(errno), {}};
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return {std::nullopt, errnoText(errno), {}};
  result.identity = FileIdentity::of(info);
  if (!result.identity.regular()) {
    result.error = "it is not a regular file";
    return result;
  }
  if (static_cast<std::uintmax_t>(info.st_size) > largestBytes) {
    result.error = "it is " + std::to_string(info.st_size) + " bytes long, far more than " +
                   std::string(usualContent);
    return result;
  }
  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      result.error = errnoText(errno);
      return result;
    }
    if (got == 0) break;
    text.append(buffer, static_cast<size_t>(got));
    if (text.size() > largestBytes) {
      result.error = "it is far longer than " + std::string(usualContent);
      return result;
    }
  }
  result.text = std::move(text);
  return result;
}

// ---- temporary files ---------------------------------------------------------------

namespace {

constexpr std::string_view kTempMark = ".tmp-";
constexpr size_t kTempTagLength = 6;
constexpr std::string_view kTempTagLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::string_view kDigits = "0123456789";

// The name of every temporary file of `file` up to the writer's process id: "." NAME
// ".tmp-" PID "-" TAG. The room for the longest pid and the tag is kept when NAME is cut.
std::string tempPrefix(const fs::path& file) {
  constexpr size_t kLongestPid = 10;
  const std::string tail(kLongestPid + 1 + kTempTagLength, 'x');
  std::string name = besideName(file, std::string(kTempMark) + tail);
  name.resize(name.size() - tail.size());
  return name;
}

std::string randomTag() {
  thread_local std::mt19937_64 random{std::random_device{}()};
  std::string tag;
  for (size_t k = 0; k < kTempTagLength; ++k)
    tag += kTempTagLetters[random() % kTempTagLetters.size()];
  return tag;
}

// The writer of a temporary file named `name`, when it is one of `prefix`'s.
std::optional<pid_t> tempWriter(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix)) return std::nullopt;
  name.remove_prefix(prefix.size());
  const size_t dash = name.find('-');
  if (dash == 0 || dash == std::string_view::npos || dash > 10) return std::nullopt;
  const std::string_view pid = name.substr(0, dash);
  const std::string_view tag = name.substr(dash + 1);
  if (pid.find_first_not_of(kDigits) != std::string_view::npos || tag.size() != kTempTagLength ||
      tag.find_first_not_of(kTempTagLetters) != std::string_view::npos)
    return std::nullopt;
  const long long value = std::stoll(std::string(pid));
  if (value <= 0 || value > INT_MAX) return std::nullopt;
  return static_cast<pid_t>(value);
}

// Whether process `pid` still runs (one of another user that we may not signal does).
bool running(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

std::optional<std::string> writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errnoText(errno);
    }
    text.remove_prefix(static_cast<size_t>(written));
  }
  return std::nullopt;
}

}  // namespace

TempFile createTempBeside(const fs::path& file) {
  const fs::path folder = file.parent_path();
  const std::string prefix = tempPrefix(file) + std::to_string(::getpid()) + "-";
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path temp = folder / (prefix + randomTag());
    const int fd = ::open(temp.c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd >= 0 || errno != EEXIST) return {temp, FileDescriptor(fd)};
  }
  errno = EEXIST;
  return {};
}

void removeStaleTemps(const fs::path& file) {
  const std::string prefix = tempPrefix(file);
  std::error_code ec;
  for (fs::directory_iterator it(file.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::optional<pid_t> writer = tempWriter(it->path().filename().string(), prefix);
    if (writer && !running(*writer)) ::unlink(it->path().c_str());
  }
}

mode_t currentUmask() {
  // Read, not set: setting it for a moment would race with any thread making files.
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.starts_with("Umask:")) return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
  return 022;
}

std::optional<std::string> makeFolders(const fs::path& folder) {
  std::error_code ec;
  if (folder.empty() || fs::is_directory(folder, ec)) return std::nullopt;
  if (auto reason = makeFolders(folder.parent_path())) return reason;
  if (::mkdir(folder.c_str(), 0700) == 0 || (errno == EEXIST && fs::is_directory(folder, ec)))
    return std::nullopt;
  return errnoText(errno == EEXIST ? ENOTDIR : errno);
}

// ---- renaming ----------------------------------------------------------------------

void syncFolder(const fs::path& folder) {
  // Some file systems cannot flush a folder; the rename has happened all the same.
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.valid()) ::fsync(fd.get());
}

int renameNoReplace(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  // File systems without RENAME_NOREPLACE: link() refuses an existing name too.
  if (::link(from.c_str(), to.c_str()) != 0) return -1;
  return ::unlink(from.c_str());
}

// ---- writing -----------------------------------------------------------------------

namespace {

// Why `target` may not be replaced now: something other than a regular file is there, or
// not the file `expected`.
std::optional<std::string> replaceRefusal(const fs::path& target,
                                          const std::optional<FileIdentity>& expected,
                                          FileIdentity& now) {
  const std::optional<FileIdentity> seen = identityOf(target);
  if (!seen) return errnoText(errno);
  now = *seen;
  if (now.exists && now.type == S_IFDIR) return errnoText(EISDIR);
  if (now.exists && !now.regular()) return "it is " + fileTypeName(now.type) + ", not a regular file";
  if (expected && now.exists && now != *expected) return std::string(kChangedSinceRead);
  return std::nullopt;
}

}  // namespace

namespace {

// Gives the old file at `target` a second name, the first free one of TARGET `suffix`,
// TARGET `suffix`-2, ..., so that the rename that follows leaves it there whole. Where the
// file system has no hard links it is renamed instead (*renamed set), to be put back
// should the rename fail.
std::optional<std::string> keepAside(const fs::path& target, const std::string& suffix,
                                     fs::path& aside, bool& renamed) {
  const std::string base = target.string() + suffix;
  for (int n = 1; n < 100; ++n) {
    aside = n == 1 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
    if (::link(target.c_str(), aside.c_str()) == 0) return std::nullopt;
    if (errno == EEXIST) continue;
    if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK) return errnoText(errno);
    if (renameNoReplace(target, aside) == 0) {
      renamed = true;
      return std::nullopt;
    }
    if (errno != EEXIST) return errnoText(errno);
  }
  return errnoText(EEXIST);
}

}  // namespace

Replaced replaceFile(const fs::path& target, std::string_view text,
                     const std::optional<FileIdentity>& expected,
                     const std::function<void(SaveStep)>& atStep,
                     const std::optional<std::string>& keepOldAs, bool flushToDisk) {
  const auto step = [&](SaveStep s) {
    if (atStep) atStep(s);
  };
  const auto failed = [](std::string reason) { return Replaced{std::move(reason), {}, {}}; };
  if (auto reason = makeFolders(target.parent_path())) return failed(*reason);
  FileIdentity old;
  if (auto reason = replaceRefusal(target, expected, old)) return failed(*reason);

  // A replaced file keeps its permissions; a new one gets the usual ones (umask applied).
  // Until then the temporary file is the user's alone.
  struct stat oldInfo {};
  const bool replacing = old.exists && ::stat(target.c_str(), &oldInfo) == 0;
  const mode_t mode = replacing ? (oldInfo.st_mode & 07777) : (0666 & ~currentUmask());
  removeStaleTemps(target);
  TempFile temp = createTempBeside(target);
  if (!temp.fd.valid()) return failed(errnoText(errno));
  const auto discard = [&temp](std::string reason) {
    ::unlink(temp.path.c_str());
    return Replaced{std::move(reason), {}, {}};
  };
  if (auto reason = writeAll(temp.fd.get(), text)) return discard(*reason);
  step(SaveStep::TempWritten);
  if (::fchmod(temp.fd.get(), mode) != 0) return discard(errnoText(errno));
  if (flushToDisk && ::fsync(temp.fd.get()) != 0) return discard(errnoText(errno));
  struct stat written {};
  if (::fstat(temp.fd.get(), &written) != 0) return discard(errnoText(errno));
  if (temp.fd.close() != 0) return discard(errnoText(errno));
  step(SaveStep::TempSynced);
  // Once more just before the rename: the write took time.
  if (auto reason = replaceRefusal(target, expected, old)) return discard(*reason);
  // The old file is given its other name only now that the new one is safe on disk, so
  // that a write that fails leaves it where it was.
  fs::path aside;
  bool renamedAside = false;
  if (keepOldAs && old.exists) {
    if (auto reason = keepAside(target, *keepOldAs, aside, renamedAside))
      return discard("it could not be kept aside (" + *reason + ")");
  }
  if (::rename(temp.path.c_str(), target.c_str()) != 0) {
    const int error = errno;
    if (renamedAside) {
      ::rename(aside.c_str(), target.c_str());
    } else if (!aside.empty()) {
      ::unlink(aside.c_str());
    }
    return discard(errnoText(error));
  }
  step(SaveStep::Renamed);
  // The new file is in place and is what every reader now sees. A folder that cannot be
  // flushed only makes the rename less sure to outlive a power cut; calling the write
  // failed would leave the program's data different from the file's.
  if (flushToDisk) syncFolder(target.parent_path());
  return {std::nullopt, FileIdentity::of(written), aside};
}

std::optional<std::string> writeFileSafely(const fs::path& file, std::string_view text,
                                           const std::function<void(SaveStep)>& atStep) {
  return replaceFile(resolveLinks(file), text, std::nullopt, atStep).error;
}

namespace {

bool setBlocking(int fd) {
  const int flags = ::fcntl(fd, F_GETFL);
  return flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

int millisecondsOf(std::chrono::milliseconds wait) {
  return static_cast<int>(std::min<std::chrono::milliseconds::rep>(wait.count(), INT_MAX));
}

// Writes into a non-blocking stream, waiting for room at most `stallLimit` at a time.
std::optional<std::string> writeIntoStream(int fd, std::string_view text,
                                           std::optional<std::chrono::milliseconds> stallLimit) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written >= 0) {
      text.remove_prefix(static_cast<size_t>(written));
      continue;
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN) return errnoText(errno);
    pollfd room{fd, POLLOUT, 0};
    const int ready = ::poll(&room, 1, stallLimit ? millisecondsOf(*stallLimit) : -1);
    if (ready < 0 && errno != EINTR) return errnoText(errno);
    if (ready == 0) return std::string("the program reading it stopped taking what was written");
  }
  return std::nullopt;
}

}  // namespace

OpenedFile openForReading(const fs::path& file, std::chrono::milliseconds firstDataWait) {
  OpenedFile opened;
  opened.fd = FileDescriptor(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!opened.fd.valid()) {
    opened.error = errno == ENOENT ? "there is no such file" : errnoText(errno);
    return opened;
  }
  const auto refuse = [&opened](std::string reason) {
    opened.fd = FileDescriptor();
    opened.error = std::move(reason);
    return std::move(opened);
  };
  struct stat info {};
  if (::fstat(opened.fd.get(), &info) != 0) return refuse(errnoText(errno));
  if (S_ISDIR(info.st_mode)) return refuse(errnoText(EISDIR));
  if (S_ISBLK(info.st_mode)) return refuse("it is a block device, not a file");
  if (!S_ISREG(info.st_mode)) {
    pollfd data{opened.fd.get(), POLLIN, 0};
    int ready = 0;
    do ready = ::poll(&data, 1, millisecondsOf(firstDataWait));
    while (ready < 0 && errno == EINTR);
    if (ready < 0) return refuse(errnoText(errno));
    if (ready == 0)
      return refuse("it is " + fileTypeName(info.st_mode) + " and nothing came from it within " +
                    std::to_string(firstDataWait.count()) + " ms");
  }
  if (!setBlocking(opened.fd.get())) return refuse(errnoText(errno));
  return opened;
}

std::optional<std::string> writeOutputFile(const fs::path& file, std::string_view text,
                                           const OutputOptions& how) {
  const fs::path target = resolveLinks(file);
  const std::optional<FileIdentity> there = identityOf(target);
  if (!there || !there->exists || there->regular() || there->type == S_IFDIR)
    return replaceFile(target, text, std::nullopt, {}, std::nullopt, how.flushToDisk).error;
  // Non-blocking: opening a FIFO nobody reads would wait for a reader for ever.
  FileDescriptor fd(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (!fd.valid()) {
    if (errno == ENXIO) return "it is " + fileTypeName(there->type) + " that no program reads";
    return errnoText(errno);
  }
  if (!how.stallLimit && !setBlocking(fd.get())) return errnoText(errno);
  if (auto reason = writeIntoStream(fd.get(), text, how.stallLimit)) return reason;
  if (fd.close() != 0) return errnoText(errno);
  return std::nullopt;
}

}  // namespace kv::app
