// The draws file's policy: where it is, what a damaged one becomes, what a save writes.
#include "app/DrawsStore.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

#include "core/DrawsFile.h"

namespace kv::app {

namespace fs = std::filesystem;

namespace {

// No draws file comes near this (32767 draws of at most 40 bytes); anything larger is
// not read into memory at all.
constexpr std::uintmax_t kLargestDrawsFile = 4 * 1024 * 1024;

// The newest of the damaged files kept aside beside `target` (their names hold the
// date, so the greatest name is the newest).
std::optional<fs::path> latestKeptAside(const fs::path& target) {
  // For a target named draws.csv this is "draws.csv.damaged-", so files kept aside for another
  // draws file in the same folder do not match.
  const std::string prefix = target.filename().string() + ".damaged-";
  std::optional<fs::path> latest;
  std::error_code ec;
  // The error_code forms do not throw: a folder that is missing or cannot be listed ends the loop,
  // and the caller gets whatever was found before that.
  for (fs::directory_iterator it(target.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Comparing as text works because the date has a fixed width and runs from year to second:
    // "20240212-080000" sorts after "20240105-090000".
    if (name.starts_with(prefix) && (!latest || name > latest->filename().string())) latest = it->path();
  }
  return latest;
}

}  // namespace

// An empty string counts as not set, for the option and both variables. With no option, no XDG
// folder and a home of /home/u, the result is /home/u/.local/share/korvalen/draws.csv.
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
    // pw_dir lies in storage that a later getpwuid call may overwrite, so it is used at once and
    // not kept. With no entry for the user, home stays unset and the path may come out empty.
    if (const passwd* user = ::getpwuid(::getuid())) home = user->pw_dir;
  }
  return drawsFileLocation(dataOption, std::getenv("XDG_DATA_HOME"), home);
}

std::string LoadedDraws::startupMessage() const {
  if (notAFile)
    return error.value_or("") +
           " Korvalen starts from its built-in draws, leaves it as it is and saves nothing there.";
  return error.value_or("") +
         " Korvalen starts from its built-in draws; the file is kept and will be moved aside"
         " before the first save.";
}

// Must run before lockForRun(). The answer is kept in notAFile_, where load() and saveUnder() find
// it; a path with nothing there yet passes, since the first save creates the file.
std::optional<std::string> DrawsStore::notAFile() {
  if (file().empty()) return std::nullopt;
  if (auto reason = sharedFolderLink(file())) {
    notAFile_ = *reason;
    return notAFile_;
  }
  const std::optional<FileIdentity> there = identityOf(target());
  if (there && there->exists && !there->regular()) notAFile_ = fileTypeName(there->type);
  return notAFile_;
}

FileLock::Status DrawsStore::lockForRun(FileLock::Holder holder) {
  runLock_ = FileLock::take(target(), holder);
  return runLock_.status();
}

LoadedDraws DrawsStore::load() {
  // Begins with the built-in history so that each early return below hands back a history that can
  // be used.
  LoadedDraws loaded{core::DrawHistory::builtIn(), std::nullopt, false, std::nullopt, {}};
  if (file().empty()) return loaded;
  const std::string name = "The draws file " + file().string();
  if (notAFile_) {
    // Not even opened: a link another user chose may lead anywhere.
    loaded.notAFile = true;
    loaded.error = name + " is " + *notAFile_ + ", not a file of draws.";
    return loaded;
  }
  FileText content = file_.read(kLargestDrawsFile, "any file of draws");
  if (!content.text) {
    if (content.error.empty()) {  // no file yet: nothing saved so far, or all kept aside
      if (auto aside = latestKeptAside(target())) {
        loaded.keptAside = *aside;
        loaded.notice = "There is no draws file " + file().string() +
                        ", but a damaged one was kept aside as " + aside->string() +
                        ". Korvalen starts from its built-in draws.";
      }
      return loaded;
    }
    // Reached when notAFile() was not asked first, as in an export, or when the path changed after
    // it was.
    if (content.identity.exists && !content.identity.regular()) {
      notAFile_ = fileTypeName(content.identity.type);
      loaded.notAFile = true;
      loaded.error = name + " is " + *notAFile_ + ", not a file of draws.";
      return loaded;
    }
    // An unreadable file is treated like a damaged one: the next save moves it aside instead of
    // replacing it.
    damaged_ = true;
    loaded.error = name + " cannot be read: " + content.error + ".";
    return loaded;
  }
  core::ParsedDraws parsed = core::parseDrawsFile(*content.text);
  // One bad line rejects the whole file; no records from before it are used, since the next save
  // would then write an incomplete archive.
  if (parsed.error) {
    damaged_ = true;
    loaded.error = name + " is damaged at " + parsed.error->text() + ".";
    return loaded;
  }
  loaded.history = core::DrawHistory::fromArchive(std::move(parsed.records));
  return loaded;
}

std::optional<std::string> DrawsStore::save(const core::DrawHistory& history) {
  if (file().empty())
    return std::string("Could not save the draws: no home folder is known; start Korvalen with"
                       " --data FILE");
  // Tests for None, not for a lock that is held: a run that was refused the lock keeps that
  // refusal for all its saves, even after the other holder has ended, because its history may be
  // older than the file.
  if (runLock_.status() != FileLock::Status::None) return saveUnder(runLock_, history);
  const FileLock forThisSave = FileLock::take(target(), FileLock::Holder::Writer);
  return saveUnder(forThisSave, history);
}

std::optional<std::string> DrawsStore::saveUnder(const FileLock& lock,
                                                 const core::DrawHistory& history) {
  const std::string failed = "Could not save the draws to " + file().string() + ": ";
  // Checked before the lock, so the user is told the lasting reason rather than a lock problem.
  if (notAFile_) return failed + "it is " + *notAFile_ + ", not a file of draws";
  if (!lock.held()) return failed + lockRefusal(lock);
  // A damaged file is kept whole beside the new one, and stays at its path if the save
  // fails.
  const std::optional<std::string> keepDamagedAs =
      damaged_ ? std::optional<std::string>(damagedSuffix()) : std::nullopt;
  if (auto reason = file_.replace(core::serializeDrawsFile(history.archiveRecords()), lock,
                                  stepHook_, keepDamagedAs)) {
    // Trying again would not help here: this run's history came from the earlier contents, so only
    // a new start picks up the other change.
    if (*reason == kChangedSinceRead)
      return failed + *reason + "; start Korvalen again to read the file as it is now";
    if (damaged_) return failed + *reason + "; the damaged file was left where it is";
    return failed + *reason;
  }
  // Cleared only after a successful save. A failed one leaves it set, so the next attempt moves
  // the damaged file aside again; later saves simply replace the good file.
  damaged_ = false;
  return std::nullopt;
}

}  // namespace kv::app
