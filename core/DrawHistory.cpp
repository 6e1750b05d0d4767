// The draw history's one store, the archive: made from a list of draws within the limits,
// and changed only by storing an entered draw.
#include "core/DrawHistory.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace kv::core {

DrawHistory DrawHistory::builtIn() { return fromArchive(builtInArchive()); }

DrawHistory DrawHistory::fromArchive(std::vector<DrawRecord> archive) {
  const int count = static_cast<int>(archive.size());
  if (count < kBuiltInArchiveCount || count > kMaxArchiveCount)
    throw std::invalid_argument("a draw history holds " + std::to_string(kBuiltInArchiveCount) +
                                " to " + std::to_string(kMaxArchiveCount) + " draws, not " +
                                std::to_string(count));
  DrawHistory h;
  h.archive_ = std::move(archive);
  return h;
}

void DrawHistory::saveEntry(int entryDraw, const DrawRecord& record) {
  if (entryDraw >= 1 && entryDraw <= kRingSize) {
    archive_[static_cast<size_t>(archiveIndexOfRecent(entryDraw))] = record;
    return;
  }
  if (entryDraw == kNextDrawRecord && !archiveFull()) archive_.push_back(record);
}

}  // namespace kv::core
