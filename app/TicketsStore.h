// The tickets file on disk: tickets.csv beside the draws file, the player's lines for the
// ticket checker. Read with the draws file's care (a damaged file is reported with its
// line, kept, and moved aside when something replaces it) and written with its safe
// write, while the draws file's lock is held, under a lock of its own: every draws file
// in the folder shares it.
//
// How main uses it: after `RunDraws::start`, build `RunTickets tickets(draws.store())`, and
// after `draws.attach(program)` call `tickets.attach(program)`, which reads the file, puts
// its lines in the program's state, binds their saves to the file and shows what the user
// must know about it over the main window; `tickets` must outlive the program. A headless
// run ends with code 1 when `tickets.failed()`.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/DrawsStore.h"
#include "app/FileLock.h"
#include "app/Program.h"
#include "app/TrackedFile.h"
#include "core/TicketCheck.h"

namespace kv::app {

inline constexpr std::string_view kTicketsFileCaption = "Tickets File";

// tickets.csv in the folder of `drawsFile` (empty when that is empty).
std::filesystem::path ticketsFileBeside(const std::filesystem::path& drawsFile);

struct LoadedTickets {
  std::vector<core::Ticket> tickets;
  // Set when the file exists but cannot be used: names the file, the line and what is
  // wrong there. There are no lines then.
  std::optional<std::string> error;
  // The path names no file at all (a folder, a FIFO): nothing is ever saved there.
  bool notAFile = false;
  // The error with what happens next, for the message box of a window run.
  std::string startupMessage() const;
};

class TicketsStore {
 public:
  explicit TicketsStore(std::filesystem::path file) : file_(std::move(file)) {}

  const std::filesystem::path& file() const { return file_.path(); }

  // A missing file gives no lines and no error.
  LoadedTickets load();
  // Writes the lines while `guard` (the draws file's lock) is held, under the tickets
  // file's own lock (waiting a moment for another run's save); an error text for the user
  // when they could not be written. A file found damaged by load() is kept as
  // tickets.csv.damaged-YYYYMMDD-HHMMSS once the new one is safe, and left where it is if
  // the save fails; a file changed by someone else since it was read is not written over.
  std::optional<std::string> save(const std::vector<core::Ticket>& tickets,
                                  const FileLock& guard);

 private:
  TrackedFile file_;
  bool damaged_ = false;
  std::optional<std::string> notAFile_;
};

// The tickets file of a window run, beside its draws file and under its lock.
class RunTickets {
 public:
  explicit RunTickets(const DrawsStore& draws);

  // Reads the file into the program's lines; their saves go to the file.
  void attach(Program& program);
  // Saves the lines to the file; a failure, told in the text returned, marks the run failed.
  std::optional<std::string> save(const std::vector<core::Ticket>& tickets);
  // The file could not be read, or a save failed.
  bool failed() const { return failed_; }

  TicketsStore& store() { return store_; }

 private:
  const FileLock& guard_;
  TicketsStore store_;
  bool failed_ = false;
};

}  // namespace kv::app
