// What the windows ask of the files around them. The program that runs the windows (app/)
// implements it with the run's draws file and tickets file and the command line's readers
// and writers; the windows never open a file themselves.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DrawHistory.h"
#include "core/DrawRecord.h"
#include "core/TicketCheck.h"

namespace kv::ui {

// A results file read and checked against the stored draws.
struct MergedResults {
  std::optional<std::vector<core::DrawRecord>> archive;  // the longer archive, when draws were added
  std::string message;  // what was imported, that nothing was new, or why nothing could be
};

class ProgramFiles {
 public:
  virtual ~ProgramFiles() = default;
  // Each returns an error text for the user when the file could not be written.
  // The history, to the draws file after a save.
  virtual std::optional<std::string> saveDraws(const core::DrawHistory& history) = 0;
  // The player's lines, to the tickets file after a change.
  virtual std::optional<std::string> saveTickets(const std::vector<core::Ticket>& tickets) = 0;
  // A results file read and checked against `stored` as --import does.
  virtual MergedResults mergeResultsFile(const std::vector<core::DrawRecord>& stored,
                                         const std::string& file) = 0;
  // A file the user named (an export, a picture, saved lines), written as --export writes one.
  virtual std::optional<std::string> writeUserFile(const std::string& file, std::string_view bytes) = 0;
};

}  // namespace kv::ui
