// The import on the command line: reading the results file, the draws file through its
// store, the merge, the safe write and the one line that tells the user what happened.
#include "app/ImportCommand.h"

#include <ctime>
#include <filesystem>

#include "app/DrawsStore.h"
#include "app/Language.h"
#include "app/SafeFile.h"
#include "core/DrawHistory.h"
#include "core/DrawsFile.h"
#include "core/Import.h"
#include "core/PublishedResults.h"

namespace kv::app {

namespace {

std::string drawsText(int count) {
  return std::to_string(count) + (count == 1 ? " draw" : " draws");
}

// The end of the summary line when the official export held rows of other games.
std::string skippedText(const core::PublishedResults& results) {
  // An empty text lets the callers append the result without asking first.
  if (results.otherProductRows == 0) return "";
  const int n = results.otherProductRows;
  return "; " + std::to_string(n) + (n == 1 ? " row" : " rows") + " of other games skipped";
}

}  // namespace

// Puts the reading and the parsing together; either results or error is filled in, and callers
// test results.
ResultsFile readResultsFile(const std::filesystem::path& file) {
  const FileText content = readWholeFile(file, kLargestResultsFile, "any file of draws");
  // No text and no error together mean that the file does not exist, so the reason is supplied
  // here.
  if (!content.text)
    return {std::nullopt, "cannot read " + file.string() + ": " +
                              (content.error.empty() ? std::string("there is no such file") : content.error)};
  return resultsFromText(file.string(), *content.text);
}

ResultsFile resultsFromText(const std::string& name, std::string_view text) {
  core::PublishedResults results = core::parsePublishedResults(text);
  if (results.error) return {std::nullopt, name + ", " + results.error->text() + kNothingImported};
  return {std::move(results), {}};
}

// An empty result means that the lock is held and the import may go on; every other status gives a
// refusal.
std::optional<std::string> lockForImport(DrawsStore& store, std::string_view doing) {
  const std::string draws = "the draws file " + store.file().string();
  switch (store.lockForRun(FileLock::Holder::Writer)) {
    case FileLock::Status::Acquired:
      return std::nullopt;
    case FileLock::Status::HeldByDesktop:
      return "Korvalen is open on " + draws + "; close it before " + std::string(doing) +
             ", or its next save would undo the import";
    case FileLock::Status::HeldByWriter:
      return "another Korvalen run is writing " + draws + kNothingImported;
    // A status of None is refused like a failure, so the import never goes on without the lock.
    case FileLock::Status::Failed:
    case FileLock::Status::None:
      break;
  }
  return draws + " cannot be locked: " + store.lock().error() + kNothingImported;
}

namespace {

// The user's own date: a draw dated after it has not been held.
core::Date localToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0: for 2 March 2024 they are 124 and 2, which gives
  // 2024, 3, 2.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace

// Works in memory only and writes nothing; saveMerge does the writing, so a caller can look at the
// outcome first.
ResultsMerge mergeResults(const std::filesystem::path& file, const core::PublishedResults& results,
                          const std::vector<core::DrawRecord>& stored, const std::string& storedIn) {
  using Outcome = ResultsMerge::Outcome;
  core::ImportResult merged = core::mergePublishedResults(stored, results.rows, localToday());
  if (merged.error) return {Outcome::Refused, {}, file.string() + ", " + merged.error->text() + kNothingImported};
  // Draws are dated by their index from 0, so this count is also the index of the first new draw,
  // and one less is the last stored one.
  const int storedCount = static_cast<int>(stored.size());
  if (merged.addedCount == 0)
    return {Outcome::NothingNew, {},
            "nothing to import: " + file.string() + " holds no draw after " +
                core::archiveDrawDate(storedCount - 1) + ", the last of the " + drawsText(storedCount) +
                " in " + storedIn + skippedText(results)};
  // With 100 stored draws and 3 new ones the total is 103, and the line gives the dates of indexes
  // 100 and 102. A single new draw gets one date and no "to".
  const int total = static_cast<int>(merged.archive.size());
  std::string line = "imported " + drawsText(merged.addedCount) + ", " + core::archiveDrawDate(storedCount);
  if (merged.addedCount > 1) line += " to " + core::archiveDrawDate(total - 1);
  line += "; the history now holds " + drawsText(total) + skippedText(results);
  return {Outcome::Added, std::move(merged.archive), std::move(line)};
}

ResultsMerge mergeResultsFile(const std::filesystem::path& file,
                              const std::vector<core::DrawRecord>& stored, const std::string& storedIn) {
  const ResultsFile read = readResultsFile(file);
  // A file that cannot be read or parsed becomes a refused merge, so the caller has one kind of
  // result to handle.
  if (!read.results) return {ResultsMerge::Outcome::Refused, {}, read.error};
  return mergeResults(file, *read.results, stored, storedIn);
}

// An empty result covers both a finished save and nothing to save; in either case merged.line is
// the summary to print.
std::optional<std::string> saveMerge(DrawsStore& store, ResultsMerge& merged) {
  switch (merged.outcome) {
    case ResultsMerge::Outcome::Refused:
      return merged.line;
    case ResultsMerge::Outcome::NothingNew:
      return std::nullopt;
    case ResultsMerge::Outcome::Added:
      // The archive is moved out, so a merge can be saved only once; merged.line is left intact
      // for the caller's summary.
      if (auto reason = store.save(core::DrawHistory::fromArchive(std::move(merged.archive))))
        return *reason + kNothingImported;
      return std::nullopt;
  }
  return std::nullopt;
}

// The order matters: lock, read the results, load the stored draws, merge, save, and only then
// print the summary. Each step that fails returns at once, before the save has changed anything.
int importResults(std::string_view resultsFile, std::string_view dataOption, std::ostream& out,
                  std::ostream& err) {
  // Owns the lock, which therefore lasts until this function returns.
  DrawsStore store(drawsFileLocation(dataOption));
  const std::vector<std::string> names{std::string(resultsFile), store.file().string()};
  // Prints the reason and returns the exit code, so a caller can write return fail(...). The store
  // is captured by reference because the lock file's name is empty until the lock was tried;
  // trNaming passes over an empty name.
  const auto fail = [&err, &names, &store](const std::string& text) {
    std::vector<std::string> named = names;
    named.push_back(store.lock().lockFile().string());  // known once the lock was tried
    err << "korvalen: " << trNaming(text, named) << '\n';
    return 1;
  };

  if (store.file().empty())
    return fail("no home folder is known; name the draws file with --data FILE");
  const std::string draws = "the draws file " + store.file().string();
  if (auto what = store.notAFile()) return fail(draws + " is " + *what + ", not a file of draws" + kNothingImported);
  // Held to the end, so that no other run writes the draws file between the read and the
  // write.
  if (std::optional<std::string> refusal = lockForImport(store, "importing")) return fail(*refusal);

  const std::filesystem::path file{std::string(resultsFile)};
  // Read before the stored draws are loaded, so a faulty results file ends the import early.
  const ResultsFile read = readResultsFile(file);
  if (!read.results) return fail(read.error);

  const LoadedDraws loaded = store.load();
  // Going on without the stored draws would let the save replace a file whose contents could not
  // be read.
  if (loaded.error)
    return fail(*loaded.error + " Nothing was imported, and the draws file was left as it is.");

  ResultsMerge merged = mergeResults(file, *read.results, loaded.history.archiveRecords(), store.file().string());
  // Nothing new is no refusal: it goes on to the summary and exit code 0.
  if (std::optional<std::string> refusal = saveMerge(store, merged)) return fail(*refusal);
  out << trNaming(merged.line, names) << '\n';
  return 0;
}

}  // namespace kv::app
