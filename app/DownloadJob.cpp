// One download on its thread, and the tasks it posts.
#include "app/DownloadJob.h"

#include <atomic>
#include <thread>
#include <utility>

#include "app/CurlLibrary.h"
#include "app/ImportCommand.h"
#include "app/Language.h"
#include "platform/Translate.h"

namespace kv::app {

namespace {

using End = ui::DownloadEnd;

// What the thread and the tasks it posts share with the window's side.
struct Shared {
  // Weak: a thread that ends after the application posts nothing, and the tasks waiting in
  // the queue keep no queue alive.
  std::weak_ptr<platform::TaskQueue> tasks;
  ui::DownloadListener listener;
  std::atomic<bool> cancelled{false};
  // One progress task waits at a time, showing the latest figures when it runs.
  std::atomic<bool> progressPosted{false};
  std::atomic<std::uint64_t> received{0};
  std::atomic<std::uint64_t> total{0};
};

// A refusal in the user's language, with the capital the window's sentence begins with:
// translated on the window's thread, where the address is known, and shown as it is.
std::string shownRefusal(const std::string& text, const std::string& source) {
  std::string shown = trNaming(text, {source});
  if (shown == text) return text;  // English, or no translation: written as it always was
  if (!shown.empty() && shown[0] >= 'a' && shown[0] <= 'z') shown[0] = static_cast<char>(shown[0] - 'a' + 'A');
  return platform::shownAsIs(std::move(shown));
}

std::string withoutNothingImported(std::string line) {
  constexpr std::string_view tail = "; nothing was imported";
  if (line.ends_with(tail)) line.resize(line.size() - tail.size());
  return line;
}

// The end of a download in the window's terms; the merge with the stored draws is made
// here, off the loop's thread (the progress box keeps the history as it was meanwhile).
End endOf(DownloadedResults download, const std::vector<core::DrawRecord>& stored,
          const std::filesystem::path& recordFile, const DrawsStore& store) {
  End end;
  switch (download.status) {
    case DownloadedResults::Status::Cancelled:
      end.kind = End::Kind::Cancelled;
      return end;
    case DownloadedResults::Status::Failed:
      end.text = withoutNothingImported(download.error);
      return end;
    case DownloadedResults::Status::NotModified:
      end.kind = End::Kind::NotChanged;
      end.text = notChangedLine(download.record);
      end.text.erase(0, end.text.rfind(' ') + 1);
      return end;
    case DownloadedResults::Status::Received:
      break;
  }
  ResultsMerge merged = mergeResults(download.name, *download.results, stored, "the history");
  if (merged.outcome == ResultsMerge::Outcome::Refused) {
    end.text = withoutNothingImported(merged.line);
    return end;
  }
  end.kind = merged.outcome == ResultsMerge::Outcome::Added ? End::Kind::Added : End::Kind::NothingNew;
  core::DownloadRecord record = download.record;
  record.drawCount = static_cast<int>(end.kind == End::Kind::Added ? merged.archive.size() : stored.size());
  end.archive = std::move(merged.archive);
  // Only a run that may write beside the draws file keeps the record.
  end.remember = [recordFile, record, &store] {
    if (store.lock().held()) writeDownloadRecord(recordFile, record);
  };
  return end;
}

class DownloadJob : public ui::RunningDownload {
 public:
  DownloadJob(const DownloadSettings& settings, const DrawsStore& store,
              std::shared_ptr<platform::TaskQueue> tasks, const std::vector<core::DrawRecord>& stored,
              ui::DownloadListener listener)
      : shared_(std::make_shared<Shared>()) {
    shared_->tasks = tasks;
    shared_->listener = std::move(listener);
    // Here, before the thread: libcurl's initialisation is not safe beside other threads.
    CurlLibrary::load(nullptr);
    tasks->hold();
    const std::filesystem::path recordFile = downloadRecordFile(store.target());
    thread_ = std::thread([shared = shared_, settings, stored, recordFile, &store] {
      const auto progress = [&shared](std::uint64_t received, std::uint64_t total) {
        shared->received = received;
        shared->total = total;
        if (!shared->progressPosted.exchange(true))
          if (auto queue = shared->tasks.lock())
            queue->post([shared] {
              shared->progressPosted = false;
              if (shared->listener.progress) shared->listener.progress(shared->received, shared->total);
            });
        return !shared->cancelled;
      };
      End end = endOf(downloadResults(settings, readDownloadRecord(recordFile), static_cast<int>(stored.size()),
                                      progress),
                      stored, recordFile, store);
      if (shared->cancelled) end = End{End::Kind::Cancelled, {}, {}, {}};
      if (auto queue = shared->tasks.lock())
        queue->post([shared, end = std::move(end), source = settings.source]() mutable {
          if (end.kind == End::Kind::Refused) end.text = shownRefusal(end.text, source);
          if (shared->listener.ended) shared->listener.ended(std::move(end));
          if (auto held = shared->tasks.lock()) held->release();
        });
    });
  }
  DownloadJob(const DownloadJob&) = delete;
  DownloadJob& operator=(const DownloadJob&) = delete;
  ~DownloadJob() override {
    cancel();
    if (thread_.joinable()) thread_.join();
  }
  void cancel() override { shared_->cancelled = true; }

 private:
  std::shared_ptr<Shared> shared_;
  std::thread thread_;
};

}  // namespace

ui::DownloadStarter downloadStarter(DownloadSettings settings, DrawsStore& store,
                                    std::shared_ptr<platform::TaskQueue> tasks) {
  return [settings = std::move(settings), &store, tasks = std::move(tasks)](
             const std::vector<core::DrawRecord>& stored,
             ui::DownloadListener listener) -> std::unique_ptr<ui::RunningDownload> {
    return std::make_unique<DownloadJob>(settings, store, tasks, stored, std::move(listener));
  };
}

}  // namespace kv::app
