// One writer per file: an advisory lock on a small lock file beside the file (".NAME.lock"
// in the folder where the file's symbolic links end), so that every run on one file
// excludes the others whatever its environment, and runs on different files never meet.
// The kernel drops the lock of a holder that dies, however it dies; a holder that lets go
// while no other run has the lock file open removes it.
#pragma once
#include <chrono>
#include <filesystem>
#include <string>
#include <utility>

#include "app/SafeFile.h"

namespace kv::app {

class FileLock {
 public:
  enum class Holder {
    Writer,   // a run that reads and writes the file (a headless run, an import)
    Desktop,  // the same, and the one desktop window on the file
  };
  enum class Status {
    Acquired,       // this is the file's only writer
    HeldByDesktop,  // a desktop window is open on the file
    HeldByWriter,   // another run writes the file
    Failed,         // the lock could not be taken (error() says why): write nothing
    None,           // nothing was asked
  };

  FileLock() = default;
  // Tries to take the lock of `file` (links followed) without waiting; makes the file's
  // folder (0700) if it is missing. Fails where the path names something other than a
  // file. A Desktop holder refused because another run writes the file still keeps the
  // desktop's place, so that no second desktop window opens on it.
  // The lock file is the user's alone (0600); one that belongs to another user, or is no
  // regular file, fails. A holder met in the moment it lets go is waited for.
  static FileLock take(const std::filesystem::path& file, Holder holder);
  // A Writer's lock, waiting up to `limit` while another holds it: for a file whose
  // writers each hold it only for a save.
  static FileLock waitFor(const std::filesystem::path& file, std::chrono::milliseconds limit);

  FileLock(FileLock&& other) noexcept { *this = std::move(other); }
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock() { release(); }

  Status status() const { return status_; }
  bool held() const { return status_ == Status::Acquired; }
  // Why the lock could not be taken, when Failed.
  const std::string& error() const { return error_; }
  // The lock file (empty when none was found or made).
  const std::filesystem::path& lockFile() const { return lockFile_; }

  // Lets go of the lock now.
  void release();

 private:
  FileDescriptor fd_;
  Status status_ = Status::None;
  std::string error_;
  std::filesystem::path lockFile_;
};

}  // namespace kv::app
