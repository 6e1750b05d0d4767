// Reading files whole and replacing them safely, step by step with POSIX calls.
#include "app/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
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

namespace {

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

FileText readWholeFile(const fs::path& file, std::uintmax_t largestBytes,
                       std::string_view usualContent) {
  // Non-blocking, so that a FIFO named by mistake does not hang the start.
  FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!fd.valid()) return {std::nullopt, errno == ENOENT ? "" : errnoText(errno)};
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return {std::nullopt, errnoText(errno)};
  if (S_ISDIR(info.st_mode)) return {std::nullopt, errnoText(EISDIR)};
  if (!S_ISREG(info.st_mode)) return {std::nullopt, "it is not a regular file"};
  if (static_cast<std::uintmax_t>(info.st_size) > largestBytes)
    return {std::nullopt, "it is " + std::to_string(info.st_size) + " bytes long, far more than " +
                              std::string(usualContent)};
  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      return {std::nullopt, errnoText(errno)};
    }
    if (got == 0) break;
    text.append(buffer, static_cast<size_t>(got));
    if (text.size() > largestBytes)
      return {std::nullopt, "it is far longer than " + std::string(usualContent)};
  }
  return {std::move(text), ""};
}

// A file kept as a symbolic link (into a synced folder, say) is replaced where the link
// points: renaming over the link itself would cut it, and later writes would no longer
// reach the file the user set up.
fs::path resolveLinks(fs::path file) {
  constexpr int kMostLinks = 40;  // as the kernel's ELOOP limit
  std::error_code ec;
  for (int hop = 0; hop < kMostLinks && fs::is_symlink(fs::symlink_status(file, ec)); ++hop) {
    const fs::path to = fs::read_symlink(file, ec);
    if (ec) break;
    file = to.is_absolute() ? to : file.parent_path() / to;
  }
  return file;
}

TempFile createTempBeside(const fs::path& file, mode_t mode) {
  static std::atomic<unsigned> counter{0};
  const fs::path folder = file.parent_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name = "." + file.filename().string() + ".tmp-" +
                             std::to_string(::getpid()) + "-" + std::to_string(counter++);
    const fs::path temp = folder / name;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return {temp, FileDescriptor(fd)};
  }
  errno = EEXIST;
  return {};
}

// Some file systems cannot flush a folder; the rename has happened all the same.
void syncFolder(const fs::path& folder) {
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

std::optional<std::string> writeFileSafely(const fs::path& file, std::string_view text,
                                           const std::function<void(SaveStep)>& atStep) {
  const auto step = [&](SaveStep s) {
    if (atStep) atStep(s);
  };
  const fs::path target = resolveLinks(file.has_parent_path() ? file : fs::path(".") / file);
  std::error_code ec;
  fs::create_directories(target.parent_path(), ec);
  if (ec) return ec.message();

  // A replaced file keeps its permissions; a new one gets the usual ones (umask applied).
  struct stat old {};
  const bool replacing = ::stat(target.c_str(), &old) == 0;
  const mode_t mode = replacing ? (old.st_mode & 07777) : 0666;
  TempFile temp = createTempBeside(target, mode);
  if (!temp.fd.valid()) return errnoText(errno);
  const auto discard = [&temp](std::string reason) {
    ::unlink(temp.path.c_str());
    return std::optional<std::string>(std::move(reason));
  };
  if (auto reason = writeAll(temp.fd.get(), text)) return discard(*reason);
  step(SaveStep::TempWritten);
  if (replacing && ::fchmod(temp.fd.get(), mode) != 0) return discard(errnoText(errno));
  if (::fsync(temp.fd.get()) != 0) return discard(errnoText(errno));
  if (temp.fd.close() != 0) return discard(errnoText(errno));
  step(SaveStep::TempSynced);
  if (::rename(temp.path.c_str(), target.c_str()) != 0) return discard(errnoText(errno));
  step(SaveStep::Renamed);
  // The new file is in place and is what every reader now sees. A folder that cannot be
  // flushed only makes the rename less sure to outlive a power cut; calling the write
  // failed would leave the program's data different from the file's.
  syncFolder(target.parent_path());
  return std::nullopt;
}

}  // namespace kv::app
