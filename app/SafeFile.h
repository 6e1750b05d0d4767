// Files read whole with a limit on their size, and replaced so that a crash at any moment
// leaves either the old or the new file, whole. POSIX calls, so that every step of a write
// can be flushed to disk and checked. Nothing here knows what the files hold.
#pragma once
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kv::app {

// The text of an errno value, for messages.
std::string errnoText(int error);

// Closes the descriptor on every path out of a function.
class FileDescriptor {
 public:
  FileDescriptor() = default;
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.release()) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor();

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now, so that an error of the close itself can be reported.
  int close();
  int release();

 private:
  int fd_ = -1;
};

// The whole file as text, or the reason it could not be read (nullopt text and empty
// reason: the file does not exist).
struct FileText {
  std::optional<std::string> text;
  std::string error;
};
// A file longer than `largestBytes` is not read; the reason then says it is far more than
// `usualContent` ("any file of draws", say).
FileText readWholeFile(const std::filesystem::path& file, std::uintmax_t largestBytes,
                       std::string_view usualContent);

// The file a chain of symbolic links ends at (the path itself when it is no link). The
// last link's target need not exist.
std::filesystem::path resolveLinks(std::filesystem::path file);

// A new file with a name no other file has, beside `file` in its folder, open for writing.
struct TempFile {
  std::filesystem::path path;
  FileDescriptor fd;  // not valid when the file could not be made (errno says why)
};
TempFile createTempBeside(const std::filesystem::path& file, mode_t mode);

// rename() that fails with EEXIST instead of replacing an existing `to`.
int renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);

// Makes the renames in `folder` survive a crash, as far as the file system can.
void syncFolder(const std::filesystem::path& folder);

// The moments of a safe write at which a test may stop the process to show the file
// survives.
enum class SaveStep { TempWritten, TempSynced, Renamed };

// Writes `text` to `file` through a temporary file in the same folder (created if
// missing): written, flushed to disk, renamed over the old file, the folder flushed. A
// symbolic link is followed, so the file it names is replaced and the link stays. On
// failure the old file is untouched and the error text names the cause.
std::optional<std::string> writeFileSafely(const std::filesystem::path& file,
                                           std::string_view text,
                                           const std::function<void(SaveStep)>& atStep = {});

}  // namespace kv::app
