// The files the windows of one program read and write, as the command line does: results
// files read and checked as --import reads them, files the user names written as --export
// writes them, and, once a run gives them, its draws file and tickets file.
#pragma once
#include "ui/ProgramFiles.h"

namespace kv::app {

class RunDraws;
class RunTickets;

class WindowFiles final : public ui::ProgramFiles {
 public:
  // The run's draws file and tickets file, which must outlive the windows. Without them a
  // save writes nothing.
  void useDraws(RunDraws& draws) { draws_ = &draws; }
  void useTickets(RunTickets& tickets) { tickets_ = &tickets; }

  std::optional<std::string> saveDraws(const core::DrawHistory& history) override;
  std::optional<std::string> saveTickets(const std::vector<core::Ticket>& tickets) override;
  ui::MergedResults mergeResultsFile(const std::vector<core::DrawRecord>& stored,
                                     const std::string& file) override;
  // Never over the run's draws file.
  std::optional<std::string> writeUserFile(const std::string& file, std::string_view bytes) override;

 private:
  RunDraws* draws_ = nullptr;
  RunTickets* tickets_ = nullptr;
};

}  // namespace kv::app
