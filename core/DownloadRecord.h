// What the last download of the published results left beside the draws file: the address
// it came from, the validators the server sent with it (so that the next request can ask
// for the file only if it changed), how many draws the history held after it and the day
// it was made. A small text of "name value" lines:
//
//   source https://www.playnow.com/resources/documents/downloadable-numbers/649.zip
//   etag "5f2a-61c3e"
//   last-modified Wed, 23 Dec 2026 10:15:00 GMT
//   draws 4519
//   day 2026-12-24
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace kv::core {

struct DownloadRecord {
  std::string source;
  std::string etag;
  std::string lastModified;
  int drawCount = 0;
  std::string day;  // YYYY-MM-DD
  friend bool operator==(const DownloadRecord&, const DownloadRecord&) = default;
};

std::string serializeDownloadRecord(const DownloadRecord& record);
// Nullopt for a text that is not such a record (a record that cannot be read is only a
// request that is not conditional: nothing else depends on it).
std::optional<DownloadRecord> parseDownloadRecord(std::string_view text);

// The day of an HTTP date ("Wed, 23 Dec 2026 10:15:00 GMT" gives "2026-12-23"); empty when
// the text is no such date.
std::string dayOfHttpDate(std::string_view httpDate);

}  // namespace kv::core
