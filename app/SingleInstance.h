// One desktop copy of the program at a time: a lock held on a file for as long as the
// process lives. The kernel drops the lock when the process ends, however it ends.
#pragma once
#include <string>

namespace kv::app {

class InstanceLock {
 public:
  enum class Status {
    Acquired,       // this is the only copy
    HeldElsewhere,  // another copy runs
    Unavailable,    // the lock file could not be opened; the program runs anyway
  };

  // Tries to take the lock on `lockPath` without waiting.
  explicit InstanceLock(const std::string& lockPath);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  Status status() const { return status_; }

 private:
  int fd_ = -1;
  Status status_ = Status::Unavailable;
};

// $XDG_RUNTIME_DIR/korvalen.lock, else /tmp/korvalen-UID.lock.
std::string defaultLockPath();

}  // namespace kv::app
