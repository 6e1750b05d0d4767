// The program's files in a test: each routine is what the test gives it; one not given
// writes nothing and answers that all went well (a results file then adds nothing).
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/ProgramFiles.h"

namespace kv::ui::testing {

struct FilesForTests final : ProgramFiles {
  std::function<std::optional<std::string>(const core::DrawHistory&)> draws;
  std::function<std::optional<std::string>(const std::vector<core::Ticket>&)> tickets;
  std::function<MergedResults(const std::vector<core::DrawRecord>&, const std::string&)> merge;
  std::function<std::optional<std::string>(const std::string&, std::string_view)> userFile;

  std::optional<std::string> saveDraws(const core::DrawHistory& history) override {
    return draws ? draws(history) : std::nullopt;
  }
  std::optional<std::string> saveTickets(const std::vector<core::Ticket>& lines) override {
    return tickets ? tickets(lines) : std::nullopt;
  }
  MergedResults mergeResultsFile(const std::vector<core::DrawRecord>& stored,
                                 const std::string& file) override {
    return merge ? merge(stored, file) : MergedResults{};
  }
  std::optional<std::string> writeUserFile(const std::string& file, std::string_view bytes) override {
    return userFile ? userFile(file, bytes) : std::nullopt;
  }
};

}  // namespace kv::ui::testing
