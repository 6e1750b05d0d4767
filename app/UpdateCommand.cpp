// The update on the command line: the lock, the stored draws, the download, the merge, the
// safe write, and the record of the download for the next, conditional, request.
#include "app/UpdateCommand.h"

#include "app/DrawsStore.h"
#include "app/ImportCommand.h"
#include "app/Language.h"

namespace kv::app {

int updateResults(const DownloadSettings& settings, std::string_view dataOption, std::ostream& out,
                  std::ostream& err) {
  DrawsStore store(drawsFileLocation(dataOption));
  const std::vector<std::string> names{store.file().string(), settings.source, settings.caFile};
  const auto fail = [&err, &names, &store](const std::string& text) {
    std::vector<std::string> named = names;
    named.push_back(store.lock().lockFile().string());  // known once the lock was tried
    err << "korvalen: " << trNaming(text, named) << '\n';
    return 1;
  };

  if (store.file().empty())
    return fail("no home folder is known; name the draws file with --data FILE");
  if (auto what = store.notAFile())
    return fail("the draws file " + store.file().string() + " is " + *what + ", not a file of draws" + kNothingImported);
  // Held from before the download to the write, as an import holds it.
  if (std::optional<std::string> refusal = lockForImport(store, "updating")) return fail(*refusal);
  const LoadedDraws loaded = store.load();
  if (loaded.error)
    return fail(*loaded.error + " Nothing was imported, and the draws file was left as it is.");
  const std::vector<core::DrawRecord> stored = loaded.history.archiveRecords();

  const std::filesystem::path recordFile = downloadRecordFile(store.target());
  DownloadedResults download =
      downloadResults(settings, readDownloadRecord(recordFile), static_cast<int>(stored.size()));
  switch (download.status) {
    case DownloadedResults::Status::Failed:
      return fail(download.error + kNothingImported);
    case DownloadedResults::Status::Cancelled:
      return fail("the download was stopped" + kNothingImported);
    case DownloadedResults::Status::NotModified:
      out << notChangedLine(download.record) << '\n';
      return 0;
    case DownloadedResults::Status::Received:
      break;
  }
  ResultsMerge merged = mergeResults(download.name, *download.results, stored, store.file().string());
  const bool added = merged.outcome == ResultsMerge::Outcome::Added;
  const int total = static_cast<int>(added ? merged.archive.size() : stored.size());
  if (std::optional<std::string> refusal = saveMerge(store, merged)) return fail(*refusal);
  download.record.drawCount = total;
  // Without the record the next update only asks for the whole file again.
  if (std::optional<std::string> reason = writeDownloadRecord(recordFile, download.record))
    err << "korvalen: note: " << recordFile.string() << " could not be written (" << *reason
        << "); the next update downloads the whole file again\n";
  out << merged.line << '\n';
  return 0;
}

}  // namespace kv::app
