// The tickets file's policy: where it is, what a damaged one becomes, what a save writes.
#include "app/TicketsStore.h"

#include <chrono>
#include <cstdint>

#include "app/Language.h"
#include "core/TicketsFile.h"
#include "platform/Translate.h"

namespace kv::app {

namespace fs = std::filesystem;

namespace {

// Ten lines of six numbers take under 200 bytes; anything far larger is not read at all.
constexpr std::uintmax_t kLargestTicketsFile = 64 * 1024;
// Another run's save of the tickets file is waited for this long; one takes milliseconds.
constexpr std::chrono::milliseconds kLongestTicketsWait{5000};

}  // namespace

fs::path ticketsFileBeside(const fs::path& drawsFile) {
  if (drawsFile.empty()) return {};
  return drawsFile.parent_path() / "tickets.csv";
}

std::string LoadedTickets::startupMessage() const {
  if (notAFile)
    return error.value_or("") + " The Ticket Checker starts with no lines and saves none there.";
  return error.value_or("") +
         " The Ticket Checker starts with no lines; the file is kept and will be moved aside"
         " before lines are saved.";
}

LoadedTickets TicketsStore::load() {
  LoadedTickets loaded;
  if (file().empty()) return loaded;
  const std::string name = "The tickets file " + file().string();
  const FileText content = file_.read(kLargestTicketsFile, "any file of tickets");
  if (!content.text) {
    if (content.error.empty()) return loaded;  // no file yet: no lines saved so far
    if (content.identity.exists && !content.identity.regular()) {
      notAFile_ = fileTypeName(content.identity.type);
      loaded.notAFile = true;
      loaded.error = name + " is " + *notAFile_ + ", not a file of tickets.";
      return loaded;
    }
    damaged_ = true;
    loaded.error = name + " cannot be read: " + content.error + ".";
    return loaded;
  }
  core::ParsedTickets parsed = core::parseTicketsFile(*content.text);
  if (parsed.error) {
    damaged_ = true;
    loaded.error = name + " is damaged at " + parsed.error->text() + ".";
    return loaded;
  }
  loaded.tickets = std::move(parsed.tickets);
  return loaded;
}

std::optional<std::string> TicketsStore::save(const std::vector<core::Ticket>& tickets,
                                              const FileLock& guard) {
  if (file().empty())
    return std::string("Could not save the lines: no home folder is known; start Korvalen"
                       " with --data FILE");
  const std::string failed = "Could not save the lines to " + file().string() + ": ";
  if (notAFile_) return failed + "it is " + *notAFile_ + ", not a file of tickets";
  if (!guard.held()) return failed + lockRefusal(guard);
  // Every draws file in the folder shares the tickets file: its own lock keeps their
  // runs' saves apart.
  const FileLock own = FileLock::waitFor(file_.target(), kLongestTicketsWait);
  if (!own.held()) return failed + lockRefusal(own);
  const std::optional<std::string> keepDamagedAs =
      damaged_ ? std::optional<std::string>(damagedSuffix()) : std::nullopt;
  if (auto reason = file_.replace(core::serializeTicketsFile(tickets), own, {}, keepDamagedAs)) {
    if (*reason == kChangedSinceRead)
      return failed + *reason + "; start Korvalen again to read the file as it is now";
    if (damaged_) return failed + *reason + "; the damaged file was left where it is";
    return failed + *reason;
  }
  damaged_ = false;
  return std::nullopt;
}

RunTickets::RunTickets(const DrawsStore& draws)
    : guard_(draws.lock()), store_(ticketsFileBeside(draws.target())) {}

void RunTickets::attach(Program& program) {
  LoadedTickets loaded = store_.load();
  program.state().tickets = std::move(loaded.tickets);
  program.files().useTickets(*this);
  if (loaded.error) {
    failed_ = true;
    program.app().messageBox(
        kTicketsFileCaption,
        platform::shownAsIs(trNaming(loaded.startupMessage(), {store_.file().string()})));
  }
}

std::optional<std::string> RunTickets::save(const std::vector<core::Ticket>& tickets) {
  std::optional<std::string> error = store_.save(tickets, guard_);
  if (error) failed_ = true;
  return error;
}

}  // namespace kv::app
