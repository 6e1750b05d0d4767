// The draw stores: deriving the ring from the archive, RecentDraws from the ring, and
// storing an entered draw in all three so that they keep describing the same draws.
#include "core/DrawHistory.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace kv::core {

namespace {

// The slot that ring draw t occupies.
int slotOfRingDraw(int t) { return (t - 1) % kRingSize + 1; }

}  // namespace

DrawHistory DrawHistory::builtIn() { return fromArchive(builtInArchive()); }

DrawHistory DrawHistory::fromArchive(std::vector<DrawRecord> archive) {
  const int count = static_cast<int>(archive.size());
  if (count < kBuiltInArchiveCount || count > kMaxArchiveCount)
    throw std::invalid_argument("a draw history holds " + std::to_string(kBuiltInArchiveCount) +
                                " to " + std::to_string(kMaxArchiveCount) + " draws, not " +
                                std::to_string(count));
  DrawHistory h;
  h.archive_ = std::move(archive);
  const int ringDrawCount = count - kRingArchiveOffset;
  const int position = slotOfRingDraw(ringDrawCount);
  h.header_.position = static_cast<std::uint8_t>(position);
  h.header_.wrapCount = static_cast<std::uint8_t>((ringDrawCount - position) / kRingSize);
  for (int t = ringDrawCount - kRingSize + 1; t <= ringDrawCount; ++t)
    h.ring_[static_cast<size_t>(slotOfRingDraw(t))] = h.archive(t + kRingArchiveOffset - 1);
  h.buildRecentDraws();
  return h;
}

void DrawHistory::buildRecentDraws() {
  ringDrawCount_ = header_.wrapCount * kRingSize + header_.position;
  int cursor = header_.position;
  for (int i = 1; i <= kRingSize; ++i) {
    ++cursor;
    if (cursor > kRingSize) cursor = 1;
    recent_[static_cast<size_t>(i)] = ring_[static_cast<size_t>(cursor)];
  }
  recent_[kNextDrawRecord] = DrawRecord{};
}

void DrawHistory::saveEntry(int entryDraw, const DrawRecord& record) {
  if (entryDraw >= 1 && entryDraw <= kRingSize) {
    recent_[static_cast<size_t>(entryDraw)] = record;
    ring_[static_cast<size_t>((header_.position + entryDraw - 1) % kRingSize + 1)] = record;
    archive_[static_cast<size_t>(archiveCount() - kNextDrawRecord + entryDraw)] = record;
    return;
  }
  if (entryDraw != kNextDrawRecord || archiveFull()) return;
  int position = header_.position + 1;
  if (position > kRingSize) {
    position = 1;
    ++header_.wrapCount;
  }
  header_.position = static_cast<std::uint8_t>(position);
  ring_[static_cast<size_t>(position)] = record;
  buildRecentDraws();
  archive_.push_back(record);
}

}  // namespace kv::core
