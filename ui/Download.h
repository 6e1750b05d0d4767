// What the windows know of a download of the published results: the program around them
// starts it (AppState::startDownload) and reports on the event loop's thread how far it
// got and how it ended. The network and the files stay outside the windows.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/DrawRecord.h"

namespace kv::ui {

struct DownloadEnd {
  enum class Kind {
    Added,       // `archive`: the stored draws, then the new ones
    NothingNew,  // the results hold no draw after the stored ones
    NotChanged,  // the server says the file is as at the last download; `text`: since when
    Refused,     // `text`: why (the transfer, the file, or a draw that differs)
    Cancelled,
  };
  Kind kind = Kind::Refused;
  std::vector<core::DrawRecord> archive;
  std::string text;
  // Added, NothingNew: remembers the download, for the next request to be conditional;
  // called once the longer history is saved.
  std::function<void()> remember;
};

struct DownloadListener {
  // Bytes received so far, of `total` (0: the server did not say).
  std::function<void(std::uint64_t received, std::uint64_t total)> progress;
  std::function<void(DownloadEnd)> ended;
};

// A download under way; destroying it stops it and waits for its thread to end.
class RunningDownload {
 public:
  virtual ~RunningDownload() = default;
  // Stops the transfer soon; `ended` then reports Cancelled.
  virtual void cancel() = 0;
};

using DownloadStarter = std::function<std::unique_ptr<RunningDownload>(
    const std::vector<core::DrawRecord>& stored, DownloadListener listener)>;

}  // namespace kv::ui
