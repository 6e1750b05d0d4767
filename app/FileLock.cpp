// The per-file lock through open file description locks (F_OFD_SETLK) on two bytes of the
// lock file: byte 0 is the writer's, byte 1 the desktop window's. They belong to the open
// file, not the process, so two stores in one process exclude each other too, and a
// killed holder's lock goes with its last descriptor.
#include "app/FileLock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>
#include <system_error>

namespace kv::app {

namespace fs = std::filesystem;

namespace {

constexpr off_t kWriterByte = 0;
constexpr off_t kDesktopByte = 1;
// A holder letting go locks one byte more than any holder ever holds, so that a run
// meeting that lock tells a leaver from a holder.
constexpr off_t kLeavingBytes = 3;
// How long a run waits for a leaver to be gone; letting go takes a few system calls.
constexpr auto kLeavingWait = std::chrono::milliseconds(500);
constexpr auto kRetryStep = std::chrono::milliseconds(2);

struct flock range(short type, off_t start, off_t length) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = start;
  lock.l_len = length;
  return lock;
}

// 0 when taken; otherwise -1 with errno (EAGAIN or EACCES: another holder has it).
int lockBytes(int fd, off_t start, off_t length) {
  struct flock lock = range(F_WRLCK, start, length);
  return ::fcntl(fd, F_OFD_SETLK, &lock);
}

bool heldByAnother(int error) { return error == EAGAIN || error == EACCES; }

// Who else locks `byte`: nobody, a holder, or a holder letting go (whose lock reaches
// past the bytes holders hold).
enum class Other { None, Holder, Leaving };
Other otherOn(int fd, off_t byte) {
  struct flock lock = range(F_WRLCK, byte, 1);
  if (::fcntl(fd, F_OFD_GETLK, &lock) != 0 || lock.l_type == F_UNLCK) return Other::None;
  return lock.l_len == 0 || lock.l_start + lock.l_len >= kLeavingBytes ? Other::Leaving
                                                                        : Other::Holder;
}

// Whether `path` still names the file open as `fd`: a holder that let go may have removed
// it between our open and our lock, and a lock on a removed file excludes nobody.
bool stillNamed(const fs::path& path, int fd) {
  struct stat open {};
  struct stat named {};
  return ::fstat(fd, &open) == 0 && ::lstat(path.c_str(), &named) == 0 &&
         open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

}  // namespace

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    release();
    fd_ = std::move(other.fd_);
    status_ = std::exchange(other.status_, Status::None);
    error_ = std::move(other.error_);
    lockFile_ = std::move(other.lockFile_);
  }
  return *this;
}

FileLock FileLock::take(const fs::path& file, Holder holder) {
  FileLock lock;
  const auto failed = [&lock](std::string reason) {
    lock.fd_ = FileDescriptor();
    lock.status_ = Status::Failed;
    lock.error_ = std::move(reason);
    return std::move(lock);
  };
  const fs::path target = resolveLinks(file);
  // Nothing is made beside a folder or a device (in /dev, say): only files are written.
  if (const std::optional<FileIdentity> there = identityOf(target);
      there && there->exists && !there->regular())
    return failed(there->type == S_IFDIR ? errnoText(EISDIR)
                                         : "it is " + fileTypeName(there->type) + ", not a regular file");
  if (auto reason = makeFolders(target.parent_path())) return failed(*reason);
  lock.lockFile_ = target.parent_path() / besideName(target, ".lock");
  const std::string where = "the lock file " + lock.lockFile_.string();

  const auto giveUp = std::chrono::steady_clock::now() + kLeavingWait;
  // A lock met while its holder lets go, or on a lock file removed meanwhile: try again.
  const auto again = [&giveUp] {
    if (std::chrono::steady_clock::now() >= giveUp) return false;
    std::this_thread::sleep_for(kRetryStep);
    return true;
  };
  do {
    // O_NOFOLLOW: a link planted in a shared folder must not make us open another file.
    // The user's alone: a process of another user that could open it could hold the lock.
    lock.fd_ = FileDescriptor(::open(lock.lockFile_.c_str(),
                                     O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK,
                                     0600));
    const int fd = lock.fd_.get();
    if (!lock.fd_.valid()) return failed(where + " cannot be opened (" + errnoText(errno) + ")");
    struct stat info {};
    if (::fstat(fd, &info) != 0) return failed(where + ": " + errnoText(errno));
    if (!S_ISREG(info.st_mode)) return failed(where + " is " + fileTypeName(info.st_mode));
    if (info.st_uid != ::geteuid()) return failed(where + " belongs to another user");
    // One others may open (made by an older Korvalen) could be held by another user's
    // process through a descriptor opened long ago: a private one takes its place.
    if ((info.st_mode & 077) != 0) {
      if (::unlink(lock.lockFile_.c_str()) != 0 && errno != ENOENT)
        return failed(where + " cannot be made private (" + errnoText(errno) + ")");
      continue;
    }

    if (holder == Holder::Desktop && lockBytes(fd, kDesktopByte, 1) != 0) {
      if (!heldByAnother(errno)) return failed(where + " cannot be locked (" + errnoText(errno) + ")");
      if (!stillNamed(lock.lockFile_, fd) || otherOn(fd, kDesktopByte) == Other::Leaving) continue;
      lock.fd_ = FileDescriptor();
      lock.status_ = Status::HeldByDesktop;
      return lock;
    }
    if (lockBytes(fd, kWriterByte, 1) != 0) {
      if (!heldByAnother(errno)) return failed(where + " cannot be locked (" + errnoText(errno) + ")");
      if (!stillNamed(lock.lockFile_, fd) || otherOn(fd, kWriterByte) == Other::Leaving) continue;
      if (holder == Holder::Writer) {
        const Other desktop = otherOn(fd, kDesktopByte);
        if (desktop == Other::Leaving) continue;
        lock.status_ = desktop == Other::Holder ? Status::HeldByDesktop : Status::HeldByWriter;
        lock.fd_ = FileDescriptor();
      } else {
        lock.status_ = Status::HeldByWriter;  // the descriptor keeps the desktop's place
      }
      return lock;
    }
    if (!stillNamed(lock.lockFile_, fd)) continue;
    // A run on another name of the file would take another lock file's lock.
    struct stat named {};
    if (::stat(target.c_str(), &named) == 0 && named.st_nlink > 1) {
      const auto names = std::to_string(named.st_nlink);
      lock.release();
      return failed("it has " + names + " names (hard links), and a run on another of them would"
                    " not meet this run's lock");
    }
    lock.status_ = Status::Acquired;
    return lock;
  } while (again());
  return failed(where + " keeps being replaced");
}

FileLock FileLock::waitFor(const fs::path& file, std::chrono::milliseconds limit) {
  const auto giveUp = std::chrono::steady_clock::now() + limit;
  for (;;) {
    FileLock lock = take(file, Holder::Writer);
    if (lock.status() != Status::HeldByWriter && lock.status() != Status::HeldByDesktop)
      return lock;
    if (std::chrono::steady_clock::now() >= giveUp) return lock;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

void FileLock::release() {
  if (fd_.valid()) {
    // Whoever can take every byte is the last holder: nobody else has the lock file open
    // under a lock, and one that opens it later finds it gone and makes a new one.
    if (lockBytes(fd_.get(), 0, kLeavingBytes) == 0 && stillNamed(lockFile_, fd_.get()))
      ::unlink(lockFile_.c_str());
    fd_ = FileDescriptor();
  }
  status_ = Status::None;
}

}  // namespace kv::app
