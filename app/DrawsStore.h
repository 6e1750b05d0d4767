// The draws file on disk: where it lives, reading it at start-up, a damaged one kept
// aside, and saving the history through the safe write of SafeFile.
#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/FileLock.h"
#include "app/SafeFile.h"
#include "app/TrackedFile.h"
#include "core/DrawHistory.h"

namespace kv::app {

// --data FILE when given, else $XDG_DATA_HOME/korvalen/draws.csv, else
// $HOME/.local/share/korvalen/draws.csv (a relative XDG_DATA_HOME is ignored, as the XDG
// rules ask). Empty when none of them is known.
std::filesystem::path drawsFileLocation(std::string_view dataOption, const char* xdgDataHome,
                                        const char* home);
// The same from the process environment (HOME falls back to the password database).
std::filesystem::path drawsFileLocation(std::string_view dataOption);

struct LoadedDraws {
  core::DrawHistory history;
  // Set when the file exists but cannot be used: names the file, the line and what is
  // wrong there. The history is then the built-in one.
  std::optional<std::string> error;
  // The path names no file at all (a folder, a device, a FIFO): it is left as it is and
  // nothing is ever saved there.
  bool notAFile = false;
  // Set when there is no file but a damaged one was kept aside beside it: the user may
  // have expected their draws, and is told where they went.
  std::optional<std::string> notice;
  std::filesystem::path keptAside;  // the damaged file the notice names
  // The error with what happens next, for the message box of a window run.
  std::string startupMessage() const;
};

class DrawsStore {
 public:
  explicit DrawsStore(std::filesystem::path file) : file_(std::move(file)) {}

  const std::filesystem::path& file() const { return file_.path(); }
  // Where the file's symbolic links end: the file read, replaced and locked.
  const std::filesystem::path& target() const { return file_.target(); }

  // What the path names when that is not a file at all ("a folder", "a FIFO"...): such a
  // path is never locked, moved or written. Checked before the lock is taken.
  std::optional<std::string> notAFile();

  // Takes the draws file's lock for as long as the store lives (a run), before load().
  // Acquired makes this store the file's only writer; with any other status every save
  // is refused, saying why.
  FileLock::Status lockForRun(FileLock::Holder holder);
  // The run's lock, also the one to hold for files kept beside the draws file.
  const FileLock& lock() const { return runLock_; }

  // A missing file gives the built-in history and no error. A damaged or unreadable file
  // gives the built-in history and an error; the file stays where it is until the first
  // save moves it aside, so a user who fixes it by hand before saving loses nothing.
  LoadedDraws load();

  // Writes the history's archive; an error text for the user when it could not. Saves
  // run under the run's lock, or, where none was taken, under one taken for the save
  // alone. A file changed by someone else since load() read it is not written over. A file
  // found damaged by load() is first renamed to FILE.damaged-YYYYMMDD-HHMMSS beside the
  // file its links end at (never replacing another file), and nothing is written if that
  // fails.
  std::optional<std::string> save(const core::DrawHistory& history);

  // Called at each step of a save; tests stop the process there.
  void setStepHook(std::function<void(SaveStep)> hook) { stepHook_ = std::move(hook); }

 private:
  std::optional<std::string> saveUnder(const FileLock& lock, const core::DrawHistory& history);

  TrackedFile file_;
  FileLock runLock_;
  bool damaged_ = false;
  std::optional<std::string> notAFile_;  // what the path names instead, for the refusal
  std::function<void(SaveStep)> stepHook_;
};

}  // namespace kv::app
