// The single-instance lock through flock(2).
#include "app/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace kv::app {

InstanceLock::InstanceLock(const std::string& lockPath) {
  // O_NOFOLLOW: in a shared /tmp a planted symlink must not make us open another file.
  fd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd_ < 0) return;
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    status_ = Status::Acquired;
    return;
  }
  status_ = errno == EWOULDBLOCK ? Status::HeldElsewhere : Status::Unavailable;
  ::close(fd_);
  fd_ = -1;
}

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) ::close(fd_);
}

std::string defaultLockPath() {
  const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
  if (runtimeDir && *runtimeDir) return std::string(runtimeDir) + "/korvalen.lock";
  return "/tmp/korvalen-" + std::to_string(::getuid()) + ".lock";
}

}  // namespace kv::app
