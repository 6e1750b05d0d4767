// Files read whole with a limit on their size, and replaced so that a crash at any moment
// leaves either the old or the new file, whole. POSIX calls, so that every step of a write
// can be flushed to disk and checked. Nothing here knows what the files hold.
#pragma once
#include <sys/stat.h>
#include <sys/types.h>

#include <chrono>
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

// What stat says of a file: its kind, which file it is (device and inode), its size and
// when it was last written. Any program that writes or replaces the file changes it.
struct FileIdentity {
  bool exists = false;
  mode_t type = 0;  // the S_IFMT bits: S_IFREG, S_IFDIR, ...
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  std::int64_t modifiedNs = 0;

  static FileIdentity of(const struct stat& info);
  bool regular() const { return exists && type == S_IFREG; }
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};
// The identity of the file `file` names, links followed (exists is false when there is no
// such file); nullopt, errno set, when it cannot be looked at.
std::optional<FileIdentity> identityOf(const std::filesystem::path& file);
// "a folder", "a FIFO", "a character device"... for messages about what a path names.
std::string fileTypeName(mode_t type);

// The whole file as text, or the reason it could not be read (nullopt text and empty
// reason: the file does not exist).
struct FileText {
  std::optional<std::string> text;
  std::string error;
  // Of the file read; also set when the path names something that is not a regular file
  // (which is then left unopened).
  FileIdentity identity;
};
// A file longer than `largestBytes` is not read; the reason then says it is far more than
// `usualContent` ("any file of draws", say).
FileText readWholeFile(const std::filesystem::path& file, std::uintmax_t largestBytes,
                       std::string_view usualContent);

// A file a user named, opened for reading without ever waiting on another program: a
// regular file at once; a FIFO, socket or character device only if something comes from it
// (data, or its end) within `firstDataWait`, so that a FIFO nobody writes into is refused
// instead of hanging the run. A folder or a block device is refused. `fd` is blocking
// again once open.
struct OpenedFile {
  FileDescriptor fd;  // not valid when refused
  std::string error;  // why, when refused
};
OpenedFile openForReading(const std::filesystem::path& file, std::chrono::milliseconds firstDataWait);

// The file a chain of symbolic links ends at (the path itself when it is no link). The
// last link's target need not exist. A bare name gets "./" in front, so that the result
// always has a folder.
std::filesystem::path resolveLinks(std::filesystem::path file);

// Why the links of `file` may not be followed, as the kernel's protected_symlinks would
// not: one of them is another user's, in a sticky folder every user may write (such as
// /tmp), and not that folder owner's. Following it would let that user choose the file.
std::optional<std::string> sharedFolderLink(std::filesystem::path file);

// A hidden name for a file that belongs to `file`, in its folder: "." NAME SUFFIX, with
// NAME cut short (and told apart by a hash of it) where the whole would be longer than a
// folder takes.
std::string besideName(const std::filesystem::path& file, std::string_view suffix);

// A new file beside `file` with a name no other file has, open for writing, readable by
// the user alone, named after this process so that no other run takes it for a leftover.
// Made with O_EXCL | O_NOFOLLOW, so nothing planted in a folder others can write is
// followed.
struct TempFile {
  std::filesystem::path path;
  FileDescriptor fd;  // not valid when the file could not be made (errno says why)
};
TempFile createTempBeside(const std::filesystem::path& file);
// Removes the temporary files of `file` that writes killed halfway left behind: those of
// processes that no longer run. A live run's temporary file is never touched.
void removeStaleTemps(const std::filesystem::path& file);

// The process's umask, left as it is.
mode_t currentUmask();
// Makes `folder` and any folder missing above it, each for the user alone (0700).
std::optional<std::string> makeFolders(const std::filesystem::path& folder);

// rename() that fails with EEXIST instead of replacing an existing `to`.
int renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);

// Makes the renames in `folder` survive a crash, as far as the file system can.
void syncFolder(const std::filesystem::path& folder);

// The moments of a safe write at which a test may stop the process to show the file
// survives.
enum class SaveStep { TempWritten, TempSynced, Renamed };

struct Replaced {
  std::optional<std::string> error;  // the cause, when the old file was left as it was
  FileIdentity written;              // the new file's, when error is empty
  std::filesystem::path keptAs;      // where the old file went, when it was kept aside
};
// Writes `text` to `target` (a path whose links are resolved already) through a
// temporary file in the same folder (made if missing): written, flushed to disk, renamed
// over the old file, the folder flushed. Only a regular file is replaced. With `expected`
// the write is refused, changing nothing, unless the file is still that one (a file that
// has gone since is no loss and is written anew). With `keepOldAs` the old file stays
// beside it as TARGET `keepOldAs` (or -2, -3, ... after it, never replacing a file), named
// so only once the new file is flushed. On failure the old file is untouched, at its path.
Replaced replaceFile(const std::filesystem::path& target, std::string_view text,
                     const std::optional<FileIdentity>& expected = std::nullopt,
                     const std::function<void(SaveStep)>& atStep = {},
                     const std::optional<std::string>& keepOldAs = std::nullopt,
                     bool flushToDisk = true);
// The reason replaceFile gives when the file is not the one expected.
inline constexpr std::string_view kChangedSinceRead =
    "it was changed by another program after Korvalen read it";

// replaceFile for `file` with its links resolved: the file they name is replaced and the
// links stay.
std::optional<std::string> writeFileSafely(const std::filesystem::path& file,
                                           std::string_view text,
                                           const std::function<void(SaveStep)>& atStep = {});

// Output a user names: a regular file (or a name not taken yet) is written safely as
// above; anything else that takes writing (a FIFO, a terminal, a device) is written into
// as a stream and never replaced. A FIFO that no program reads is refused at once, never
// waited for; with `stallLimit` a reader that takes nothing for that long ends the write.
// `flushToDisk` false skips the flushes (for output that is made again at will).
struct OutputOptions {
  std::optional<std::chrono::milliseconds> stallLimit;
  bool flushToDisk = true;
};
std::optional<std::string> writeOutputFile(const std::filesystem::path& file,
                                           std::string_view text, const OutputOptions& how = {});

}  // namespace kv::app
