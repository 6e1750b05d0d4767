// The steps of a download, from the request to the parsed rows.
#include "app/ResultsDownload.h"

#include <ctime>

#include "app/ImportCommand.h"
#include "app/Program.h"
#include "app/ResultsArchive.h"
#include "app/SafeFile.h"

namespace kv::app {

namespace {

// gmtime_r fills a local struct, since a download may run on a thread of its own. The ten
// characters of a date like "2026-12-23" and the final null fit in the buffer.
std::string todayUtc() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &utc);
  return text;
}

}  // namespace

// Each stage either fills in the status and returns or hands its product to the next: request,
// unpack, parse. The results are set only when all three succeed.
DownloadedResults downloadResults(const DownloadSettings& settings,
                                  const std::optional<core::DownloadRecord>& previous, int storedCount,
                                  std::function<bool(std::uint64_t, std::uint64_t)> progress) {
  using Status = DownloadedResults::Status;
  DownloadedResults out;
  out.name = settings.source;
  HttpsRequest request;
  request.url = settings.source;
  request.caFile = settings.caFile;
  request.userAgent = "Korvalen/" + std::string(programVersion());
  request.stallSeconds = settings.stallSeconds;
  request.progress = std::move(progress);
  // Both must match. If the last download left 4000 draws and 3990 are stored now, a "not
  // modified" answer would leave the ten missing ones out, so the whole file is asked for again.
  const bool conditional = previous && previous->source == settings.source && previous->drawCount == storedCount;
  if (conditional) {
    request.etag = previous->etag;
    request.lastModified = previous->lastModified;
  }
  const auto failed = [&](const std::string& why) {
    out.status = Status::Failed;
    out.error = "cannot download " + settings.source + ": " + why;
    return out;
  };
  // A failed lookup and a missing file both end as an identity that is not regular, so one test
  // covers them, before any request is made.
  if (!settings.caFile.empty() && !identityOf(settings.caFile).value_or(FileIdentity{}).regular())
    return failed("the certificate file " + settings.caFile + " is not a file that can be read");

  HttpsResponse response = httpsGet(request);
  switch (response.status) {
    case HttpsResponse::Status::Cancelled:
      out.status = Status::Cancelled;
      return out;
    case HttpsResponse::Status::Failed:
      return failed(response.error);
    case HttpsResponse::Status::NotModified:
      // Only a conditional request can get this answer honestly.
      if (!conditional) return failed("the server answered \"not modified\" to a request that asked for the file");
      out.status = Status::NotModified;
      out.record = *previous;
      return out;
    case HttpsResponse::Status::Received:
      break;
  }
  // From here on errors concern the content, not the transfer, so they drop the "cannot download"
  // wording.
  UnpackedResults unpacked = unpackResults(std::move(response.body), kLargestResultsFile);
  if (!unpacked.text) {
    out.status = Status::Failed;
    out.error = settings.source + ": " + unpacked.error;
    return out;
  }
  // Extended before parsing, so that the parser is given a name showing both the source and the
  // CSV inside the zip.
  if (!unpacked.member.empty()) out.name += " (" + unpacked.member + ")";
  ResultsFile parsed = resultsFromText(out.name, *unpacked.text);
  if (!parsed.results) {
    out.status = Status::Failed;
    out.error = parsed.error;
    return out;
  }
  out.status = Status::Received;
  out.results = std::move(parsed.results);
  // The count stays 0 until the caller has merged the rows; kept that way, the record would not
  // match a history that holds draws, and the next request would be unconditional.
  out.record = {settings.source, response.etag, response.lastModified, 0, todayUtc()};
  return out;
}

std::string notChangedLine(const core::DownloadRecord& record) {
  // The server's own date comes first, then the day of the recorded download, then plain words
  // when neither is known.
  std::string day = core::dayOfHttpDate(record.lastModified);
  if (day.empty()) day = record.day.empty() ? "the last download" : record.day;
  return "nothing to import: the published results have not changed since " + day;
}

std::filesystem::path downloadRecordFile(const std::filesystem::path& drawsTarget) {
  // For "draws.csv" this gives ".draws.csv.download" in the same folder; besideName shortens names
  // that would be too long.
  return drawsTarget.parent_path() / besideName(drawsTarget, ".download");
}

// A missing, unreadable or oversized file gives no record rather than an error; the cost is only
// an unconditional download.
std::optional<core::DownloadRecord> readDownloadRecord(const std::filesystem::path& file) {
  const FileText content = readWholeFile(file, 64 * 1024, "any record of a download");
  if (!content.text) return std::nullopt;
  return core::parseDownloadRecord(*content.text);
}

std::optional<std::string> writeDownloadRecord(const std::filesystem::path& file,
                                               const core::DownloadRecord& record) {
  return writeFileSafely(file, core::serializeDownloadRecord(record));
}

}  // namespace kv::app
