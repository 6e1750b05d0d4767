// The draws file on the command line: which history a run starts from, how its saves
// reach the file, and --export.
//
// How main uses these: for a window run (desktop or --headless) build
// `RunDraws draws(options.dataFile, desktop)` and `switch (draws.start(std::cerr))`:
// AnotherDesktop ends the program at once with code 0, Refused with code 1 (the reason is
// on std::cerr). Otherwise start the Program on `draws.takeHistory()`, then call
// `draws.attach(program)`, which binds its saves to the file and shows what the user must
// know about the file over the main window; `draws` must outlive the program. A headless
// run ends with code 1 when `draws.failed()`. For --export return
// `exportDraws(options.dataFile, options.exportFile, std::cout, std::cerr)` as the exit
// code: 0 written, 1 when the draws file is damaged or the export cannot be written (the
// reason is on `err`, and no export file is left behind).
#pragma once
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/DrawsStore.h"
#include "app/Program.h"
#include "core/DrawHistory.h"

namespace kv::app {

inline constexpr std::string_view kDrawsFileCaption = "Draws File";

// The draws file of a window run, from its start to its end. The run holds the file's
// lock throughout: a desktop window that cannot (another run writes the file, or the lock
// cannot be taken) shows the draws read-only and says why; a headless run is refused.
class RunDraws {
 public:
  enum class Start {
    Run,             // go on with takeHistory() and attach()
    AnotherDesktop,  // a desktop window is open on this file already: end at once
    Refused,         // a headless run that must not touch the file: end, the reason told
  };

  // `dataOption` is --data (empty: the default draws file).
  RunDraws(std::string_view dataOption, bool desktop);

  // Takes the lock and reads the file; one line on `err` when Refused.
  Start start(std::ostream& err);
  // After AnotherDesktop, when the open window could not be asked to come to the front
  // (`why`): this run opens a read-only window of its own instead, saying so.
  void startBesideOpenWindow(const std::string& why);
  core::DrawHistory takeHistory() { return std::move(loaded_.history); }
  // Saves of `program` go to the file; the start-up messages open over its main window.
  void attach(Program& program);
  // Saves the history to the file; a failure, told in the text returned, marks the run failed.
  std::optional<std::string> save(const core::DrawHistory& history);
  // Whether `file` (through any links) is the draws file itself. A file the user writes from
  // the window never is: written there, it would change under the run, whose next save
  // would refuse.
  bool isDrawsFile(const std::string& file) const;
  // The file could not be read, or a save failed.
  bool failed() const { return failed_; }

  DrawsStore& store() { return store_; }
  // The draws file's lock file where a desktop run holds the window's place on it, or
  // finds it held by the window already open (AnotherDesktop); empty otherwise.
  std::filesystem::path windowLockFile() const;

 private:
  void load();

  bool desktop_;
  DrawsStore store_;
  LoadedDraws loaded_;
  std::vector<std::string> messages_;
  bool failed_ = false;
};

// Writes the archive of the draws file named by --data (empty: the default location; a
// missing file: the built-in history) to `exportFile` in the draws-file format, "-" being
// `out`. A regular file is written whole or not at all; a FIFO or a device is written
// into, never replaced.
int exportDraws(std::string_view dataOption, std::string_view exportFile, std::ostream& out,
                std::ostream& err);

}  // namespace kv::app
