// The published results fetched from their source and made ready to merge: the one GET
// (conditional on the last download when that is still what the history holds), the zip
// unpacked, the CSV parsed. Shared by `korvalen update` and the Draws menu's download,
// which runs it on a thread of its own: nothing here touches the draws file.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/HttpsGet.h"
#include "core/DownloadRecord.h"
#include "core/PublishedResults.h"

namespace kv::app {

// Where the lottery corporation of British Columbia publishes the whole history.
inline constexpr std::string_view kDefaultResultsSource =
    "https://www.playnow.com/resources/documents/downloadable-numbers/649.zip";

struct DownloadSettings {
  std::string source{kDefaultResultsSource};
  std::string caFile;  // empty: the system's CA store
  long stallSeconds = kStallSeconds;
};

struct DownloadedResults {
  enum class Status { Received, NotModified, Failed, Cancelled };
  Status status = Status::Failed;
  std::optional<core::PublishedResults> results;  // Received
  std::string name;                               // the results' name in messages
  std::string error;                              // Failed: "cannot download URL: ..."
  // Received: the record to keep once the results are merged (its count still to set);
  // NotModified: the earlier one.
  core::DownloadRecord record;
};

// `previous` makes the request conditional when it is of the same source and the history
// still holds the `storedCount` draws it left. `progress` as for HttpsRequest.
DownloadedResults downloadResults(const DownloadSettings& settings,
                                  const std::optional<core::DownloadRecord>& previous, int storedCount,
                                  std::function<bool(std::uint64_t, std::uint64_t)> progress = {});

// "nothing to import: the published results have not changed since 2026-12-23".
std::string notChangedLine(const core::DownloadRecord& record);

// The record kept beside the draws file `drawsTarget` (the file its links end at).
std::filesystem::path downloadRecordFile(const std::filesystem::path& drawsTarget);
std::optional<core::DownloadRecord> readDownloadRecord(const std::filesystem::path& file);
// Written safely; the reason when it could not be.
std::optional<std::string> writeDownloadRecord(const std::filesystem::path& file,
                                               const core::DownloadRecord& record);

}  // namespace kv::app
