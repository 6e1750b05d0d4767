// The per-file lock through open file description locks (F_OFD_SETLK) on two bytes of the
// lock file: byte 0 is the writer's, byte 1 the desktop window's. They belong to the open
// file, not the process, so two stores in one process exclude each other too, and a
// killed holder's lock goes with its last descriptor.
#include "app/FileLock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace kv::app {

namespace fs = std::filesystem;

namespace {

constexpr off_t kWriterByte = 0;
constexpr off_t kDesktopByte = 1;
constexpr off_t kBothBytes = 2;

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

bool heldElsewhere(int fd, off_t byte) {
  struct flock lock = range(F_WRLCK, byte, 1);
  return ::fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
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
  std::error_code ec;
  fs::create_directories(target.parent_path(), ec);
  if (ec) return failed(ec.message());
  lock.lockFile_ = target.parent_path() / besideName(target, ".lock");
  const std::string where = "the lock file " + lock.lockFile_.string();

  constexpr int kAttempts = 20;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    // O_NOFOLLOW: a link planted in a shared folder must not make us open another file.
    lock.fd_ = FileDescriptor(::open(lock.lockFile_.c_str(),
                                     O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666));
    const int fd = lock.fd_.get();
    if (!lock.fd_.valid()) return failed(where + " cannot be opened (" + errnoText(errno) + ")");
    struct stat info {};
    if (::fstat(fd, &info) != 0) return failed(where + ": " + errnoText(errno));
    if (!S_ISREG(info.st_mode)) return failed(where + " is " + fileTypeName(info.st_mode));

    if (holder == Holder::Desktop && lockBytes(fd, kDesktopByte, 1) != 0) {
      if (!heldByAnother(errno)) return failed(where + " cannot be locked (" + errnoText(errno) + ")");
      if (!stillNamed(lock.lockFile_, fd)) continue;
      lock.fd_ = FileDescriptor();
      lock.status_ = Status::HeldByDesktop;
      return lock;
    }
    if (lockBytes(fd, kWriterByte, 1) != 0) {
      if (!heldByAnother(errno)) return failed(where + " cannot be locked (" + errnoText(errno) + ")");
      if (!stillNamed(lock.lockFile_, fd)) continue;
      if (holder == Holder::Writer) {
        lock.status_ = heldElsewhere(fd, kDesktopByte) ? Status::HeldByDesktop : Status::HeldByWriter;
        lock.fd_ = FileDescriptor();
      } else {
        lock.status_ = Status::HeldByWriter;  // the descriptor keeps the desktop's place
      }
      return lock;
    }
    if (!stillNamed(lock.lockFile_, fd)) continue;
    lock.status_ = Status::Acquired;
    return lock;
  }
  return failed(where + " keeps being replaced");
}

void FileLock::release() {
  if (fd_.valid()) {
    // Whoever can take both bytes is the last holder: nobody else has the lock file open
    // under a lock, and one that opens it later finds it gone and makes a new one.
    if (lockBytes(fd_.get(), 0, kBothBytes) == 0 && stillNamed(lockFile_, fd_.get()))
      ::unlink(lockFile_.c_str());
    fd_ = FileDescriptor();
  }
  status_ = Status::None;
}

}  // namespace kv::app
