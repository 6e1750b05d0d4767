// The windows' files, each through the routine the command line uses for it.
#include "app/WindowFiles.h"

#include <utility>

#include "app/DataCommands.h"
#include "app/ImportCommand.h"
#include "app/Language.h"
#include "app/SafeFile.h"
#include "app/TicketsStore.h"
#include "platform/Translate.h"

namespace kv::app {

std::optional<std::string> WindowFiles::saveDraws(const core::DrawHistory& history) {
  return draws_ ? draws_->save(history) : std::nullopt;
}

std::optional<std::string> WindowFiles::saveTickets(const std::vector<core::Ticket>& tickets) {
  return tickets_ ? tickets_->save(tickets) : std::nullopt;
}

ui::MergedResults WindowFiles::mergeResultsFile(const std::vector<core::DrawRecord>& stored,
                                                const std::string& file) {
  ResultsMerge merged = app::mergeResultsFile(file, stored, "the history");
  ui::MergedResults out;
  if (merged.outcome == ResultsMerge::Outcome::Added) out.archive = std::move(merged.archive);
  // In the user's language now, while the file's name is known.
  out.message = platform::shownAsIs(trNaming(merged.line, {file}));
  return out;
}

std::optional<std::string> WindowFiles::writeUserFile(const std::string& file, std::string_view bytes) {
  if (draws_ && draws_->isDrawsFile(file))
    return std::optional<std::string>("it is the draws file this window reads and saves");
  return writeOutputFile(file, bytes);
}

}  // namespace kv::app
