// Reading and safely writing the draws file (POSIX calls, so that every step of a save
// can be flushed to disk and checked).
#include "app/DrawsStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <system_error>

#include "core/DrawsFile.h"

namespace kv::app {

namespace fs = std::filesystem;

namespace {

// No draws file comes near this (32767 draws of at most 40 bytes); anything larger is
// not read into memory at all.
constexpr std::uintmax_t kLargestDrawsFile = 4 * 1024 * 1024;

std::string errnoText(int error) { return std::strerror(error); }

// Closes the descriptor on every path out of a function.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now, so that an error of the close itself can be reported.
  int close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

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

// A name in the file's folder that no other file has, created and opened for writing.
std::pair<fs::path, int> createTempBeside(const fs::path& file, mode_t mode) {
  static std::atomic<unsigned> counter{0};
  const fs::path folder = file.parent_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name = "." + file.filename().string() + ".tmp-" +
                             std::to_string(::getpid()) + "-" + std::to_string(counter++);
    const fs::path temp = folder / name;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return {temp, fd};
  }
  errno = EEXIST;
  return {{}, -1};
}

// Makes the rename of a file in `folder` survive a crash, as far as the file system can:
// some cannot flush a folder, and the rename has happened all the same.
void syncFolder(const fs::path& folder) {
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.valid()) ::fsync(fd.get());
}

// rename() that fails instead of replacing an existing `to`.
int renameNoReplace(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  // File systems without RENAME_NOREPLACE: link() refuses an existing name too.
  if (::link(from.c_str(), to.c_str()) != 0) return -1;
  return ::unlink(from.c_str());
}

// A file kept as a symbolic link (into a synced folder, say) is replaced where the link
// points: renaming over the link itself would cut it, and later saves would no longer
// reach the file the user set up.
fs::path followLinks(fs::path file) {
  constexpr int kMostLinks = 40;  // as the kernel's ELOOP limit
  std::error_code ec;
  for (int hop = 0; hop < kMostLinks && fs::is_symlink(fs::symlink_status(file, ec)); ++hop) {
    const fs::path to = fs::read_symlink(file, ec);
    if (ec) break;
    file = to.is_absolute() ? to : file.parent_path() / to;
  }
  return file;
}

std::string timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

}  // namespace

fs::path drawsFileLocation(std::string_view dataOption, const char* xdgDataHome,
                           const char* home) {
  if (!dataOption.empty()) return fs::path(dataOption);
  if (xdgDataHome && *xdgDataHome && fs::path(xdgDataHome).is_absolute())
    return fs::path(xdgDataHome) / "korvalen" / "draws.csv";
  if (home && *home) return fs::path(home) / ".local" / "share" / "korvalen" / "draws.csv";
  return {};
}

fs::path drawsFileLocation(std::string_view dataOption) {
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    if (const passwd* user = ::getpwuid(::getuid())) home = user->pw_dir;
  }
  return drawsFileLocation(dataOption, std::getenv("XDG_DATA_HOME"), home);
}

FileText readWholeFile(const fs::path& file) { return readWholeFile(file, kLargestDrawsFile); }

FileText readWholeFile(const fs::path& file, std::uintmax_t largestBytes) {
  // Non-blocking, so that a FIFO named by mistake does not hang the start.
  FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!fd.valid()) return {std::nullopt, errno == ENOENT ? "" : errnoText(errno)};
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return {std::nullopt, errnoText(errno)};
  if (S_ISDIR(info.st_mode)) return {std::nullopt, errnoText(EISDIR)};
  if (!S_ISREG(info.st_mode)) return {std::nullopt, "it is not a regular file"};
  if (static_cast<std::uintmax_t>(info.st_size) > largestBytes)
    return {std::nullopt, "it is " + std::to_string(info.st_size) +
                              " bytes long, far more than any file of draws"};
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
      return {std::nullopt, "it is far longer than any file of draws"};
  }
  return {std::move(text), ""};
}

std::optional<std::string> writeFileSafely(const fs::path& file, std::string_view text,
                                           const std::function<void(SaveStep)>& atStep) {
  const auto step = [&](SaveStep s) {
    if (atStep) atStep(s);
  };
  const fs::path target = followLinks(file.has_parent_path() ? file : fs::path(".") / file);
  std::error_code ec;
  fs::create_directories(target.parent_path(), ec);
  if (ec) return ec.message();

  // A replaced file keeps its permissions; a new one gets the usual ones (umask applied).
  struct stat old {};
  const bool replacing = ::stat(target.c_str(), &old) == 0;
  const mode_t mode = replacing ? (old.st_mode & 07777) : 0666;
  const std::pair<fs::path, int> created = createTempBeside(target, mode);
  const fs::path& temp = created.first;
  FileDescriptor fd(created.second);
  if (!fd.valid()) return errnoText(errno);
  const auto discard = [&temp](std::string reason) {
    ::unlink(temp.c_str());
    return std::optional<std::string>(std::move(reason));
  };
  if (auto reason = writeAll(fd.get(), text)) return discard(*reason);
  step(SaveStep::TempWritten);
  if (replacing && ::fchmod(fd.get(), mode) != 0) return discard(errnoText(errno));
  if (::fsync(fd.get()) != 0) return discard(errnoText(errno));
  if (fd.close() != 0) return discard(errnoText(errno));
  step(SaveStep::TempSynced);
  if (::rename(temp.c_str(), target.c_str()) != 0) return discard(errnoText(errno));
  step(SaveStep::Renamed);
  // The new file is in place and is what every reader now sees. A folder that cannot be
  // flushed only makes the rename less sure to outlive a power cut; calling the save
  // failed would leave the program's draws different from the file's.
  syncFolder(target.parent_path());
  return std::nullopt;
}

std::string LoadedDraws::startupMessage() const {
  return error.value_or("") +
         " Korvalen starts from its built-in draws; the file is kept and will be moved aside"
         " before the first save.";
}

LoadedDraws DrawsStore::load() {
  LoadedDraws loaded{core::DrawHistory::builtIn(), std::nullopt};
  if (file_.empty()) return loaded;
  FileText content = readWholeFile(file_);
  if (!content.text) {
    if (content.error.empty()) return loaded;  // no file yet: nothing saved so far
    damaged_ = true;
    loaded.error = "The draws file " + file_.string() + " cannot be read: " + content.error + ".";
    return loaded;
  }
  core::ParsedDraws parsed = core::parseDrawsFile(*content.text);
  if (parsed.error) {
    damaged_ = true;
    loaded.error = "The draws file " + file_.string() + " is damaged at " +
                   parsed.error->text() + ".";
    return loaded;
  }
  loaded.history = core::DrawHistory::fromArchive(std::move(parsed.records));
  return loaded;
}

std::optional<std::string> DrawsStore::moveDamagedFileAside() {
  const std::string base = file_.string() + ".damaged-" + timestamp();
  for (int n = 1; n < 100; ++n) {
    const fs::path aside = n == 1 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
    if (renameNoReplace(file_, aside) == 0 || errno == ENOENT) {
      // Gone already (the user removed it): nothing left to keep.
      damaged_ = false;
      return std::nullopt;
    }
    if (errno != EEXIST) return errnoText(errno);
  }
  return errnoText(EEXIST);
}

std::optional<std::string> DrawsStore::save(const core::DrawHistory& history) {
  if (file_.empty())
    return std::string("Could not save the draws: no home folder is known; start Korvalen with"
                       " --data FILE");
  const std::string failed = "Could not save the draws to " + file_.string() + ": ";
  if (damaged_) {
    if (auto reason = moveDamagedFileAside())
      return failed + "the damaged file there could not be moved aside (" + *reason + ")";
  }
  if (auto reason =
          writeFileSafely(file_, core::serializeDrawsFile(history.archiveRecords()), stepHook_))
    return failed + *reason;
  return std::nullopt;
}

}  // namespace kv::app
