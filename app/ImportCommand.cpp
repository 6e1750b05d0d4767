// The import on the command line: reading the results file, the draws file through its
// store, the merge, the safe write and the one line that tells the user what happened.
#include "app/ImportCommand.h"

#include <filesystem>

#include "app/DrawsStore.h"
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
  if (results.otherProductRows == 0) return "";
  const int n = results.otherProductRows;
  return "; " + std::to_string(n) + (n == 1 ? " row" : " rows") + " of other games skipped";
}

}  // namespace

int importResults(std::string_view resultsFile, std::string_view dataOption, std::ostream& out,
                  std::ostream& err) {
  const std::string file(resultsFile);
  const auto fail = [&err](const std::string& text) {
    err << "korvalen: " << text << '\n';
    return 1;
  };
  const std::string nothingWritten = "; nothing was imported";

  DrawsStore store(drawsFileLocation(dataOption));
  if (store.file().empty())
    return fail("no home folder is known; name the draws file with --data FILE");
  const std::string draws = "the draws file " + store.file().string();
  if (auto what = store.notAFile()) return fail(draws + " is " + *what + ", not a file of draws" + nothingWritten);
  // Held to the end, so that no other run writes the draws file between the read and the
  // write.
  switch (store.lockForRun(FileLock::Holder::Writer)) {
    case FileLock::Status::Acquired:
      break;
    case FileLock::Status::HeldByDesktop:
      return fail("Korvalen is open on " + draws +
                  "; close it before importing, or its next save would undo the import");
    case FileLock::Status::HeldByWriter:
      return fail("another Korvalen run is writing " + draws + nothingWritten);
    case FileLock::Status::Failed:
    case FileLock::Status::None:
      return fail(draws + " cannot be locked: " + store.lock().error() + nothingWritten);
  }

  const FileText content = readWholeFile(std::filesystem::path(file), kLargestResultsFile, "any file of draws");
  if (!content.text)
    return fail("cannot read " + file + ": " +
                (content.error.empty() ? std::string("there is no such file") : content.error));
  const core::PublishedResults results = core::parsePublishedResults(*content.text);
  if (results.error) return fail(file + ", " + results.error->text() + nothingWritten);

  const LoadedDraws loaded = store.load();
  if (loaded.error)
    return fail(*loaded.error + " Nothing was imported, and the draws file was left as it is.");

  const std::vector<core::DrawRecord>& stored = loaded.history.archiveRecords();
  core::ImportResult merged = core::mergePublishedResults(stored, results.rows);
  if (merged.error) return fail(file + ", " + merged.error->text() + nothingWritten);

  const int storedCount = static_cast<int>(stored.size());
  if (merged.addedCount == 0) {
    out << "nothing to import: " << file << " holds no draw after "
        << core::archiveDrawDate(storedCount - 1) << ", the last of the " << drawsText(storedCount)
        << " in " << store.file().string() << skippedText(results) << '\n';
    return 0;
  }
  const int total = static_cast<int>(merged.archive.size());
  if (auto reason = store.save(core::DrawHistory::fromArchive(std::move(merged.archive))))
    return fail(*reason + nothingWritten);
  out << "imported " << drawsText(merged.addedCount) << ", " << core::archiveDrawDate(storedCount);
  if (merged.addedCount > 1) out << " to " << core::archiveDrawDate(total - 1);
  out << "; the history now holds " << drawsText(total) << skippedText(results) << '\n';
  return 0;
}

}  // namespace kv::app
