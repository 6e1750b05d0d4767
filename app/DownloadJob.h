// The Draws menu's download: the transfer, the unpacking and the check against the stored
// draws on a thread of its own, so that the window stays responsive; what it got is posted
// back to the event loop, where the window saves it. Cancelling stops the transfer within
// about a second and leaves everything as it was.
#pragma once
#include <memory>

#include "app/DrawsStore.h"
#include "app/ResultsDownload.h"
#include "platform/TaskQueue.h"
#include "ui/Download.h"

namespace kv::app {

// The AppState::startDownload of a window run on `store` (which must outlive the program);
// the results are posted to `tasks`.
ui::DownloadStarter downloadStarter(DownloadSettings settings, DrawsStore& store,
                                    std::shared_ptr<platform::TaskQueue> tasks);

}  // namespace kv::app
