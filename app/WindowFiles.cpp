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

namespace {

// A save's failure in the user's language now, while the file's name is known: the window
// shows it as it is.
std::optional<std::string> shownFailure(std::optional<std::string> error,
                                        const std::filesystem::path& file) {
  if (!error) return error;
  return platform::shownAsIs(trNaming(*error, {file.string()}));
}

}  // namespace

std::optional<std::string> WindowFiles::saveDraws(const core::DrawHistory& history) {
  if (!draws_) return std::nullopt;
  return shownFailure(draws_->save(history), draws_->store().file());
}

std::optional<std::string> WindowFiles::saveTickets(const std::vector<core::Ticket>& tickets) {
  if (!tickets_) return std::nullopt;
  return shownFailure(tickets_->save(tickets), tickets_->store().file());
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
