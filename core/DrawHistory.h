// The draw history: one store, the whole archive, oldest first. The two-year ring and
// RecentDraws (the ring's draws oldest first, then the empty next-draw record) are views
// of its last 208 records, so that they always describe the same draws.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/DrawRecord.h"

namespace kv::core {

inline constexpr int kRingSize = 208;
inline constexpr int kNextDrawRecord = 209;  // RecentDraws index of the draw to come
// Ring draw t is the same draw as archive record t + 446 (1-based).
inline constexpr int kRingArchiveOffset = 446;
inline constexpr int kBuiltInArchiveCount = 1345;
// The most draws a history holds: archive indices stay within 16 bits.
inline constexpr int kMaxArchiveCount = 32767;

class DrawHistory {
 public:
  // The built-in history: 1345 draws from June 12, 1982 to December 11, 1996, with the
  // ring at position 67 after 4 wraps.
  static DrawHistory builtIn();
  // A history whose archive is `archive` (kBuiltInArchiveCount to kMaxArchiveCount records,
  // else std::invalid_argument).
  static DrawHistory fromArchive(std::vector<DrawRecord> archive);

  // DrawArchive, 0-based index 0..archiveCount()-1.
  int archiveCount() const { return static_cast<int>(archive_.size()); }
  const DrawRecord& archive(int index) const { return archive_[static_cast<size_t>(index)]; }
  const std::vector<DrawRecord>& archiveRecords() const { return archive_; }

  // TwoYearRing: ring draw t (1..RingDrawCount) is archive record t + 446 and sits in slot
  // (t - 1) % 208 + 1; RingPosition is the slot of the latest draw.
  int ringDrawCount() const { return archiveCount() - kRingArchiveOffset; }
  int ringPosition() const { return (ringDrawCount() - 1) % kRingSize + 1; }
  int ringWrapCount() const { return (ringDrawCount() - 1) / kRingSize; }
  // Slot 1..208: the one ring draw of the last 208 that it holds.
  const DrawRecord& ringSlot(int slot) const {
    return recent((slot - ringPosition() + kRingSize - 1) % kRingSize + 1);
  }

  // RecentDraws, index 1..209: the last 208 archive records, then NextDrawRecord (empty).
  const DrawRecord& recent(int i) const {
    return i == kNextDrawRecord ? kNoDraw : recentDraws()[static_cast<size_t>(i - 1)];
  }
  // RecentDraws 1..208 in one span (record i at i - 1), for the loops that walk them.
  std::span<const DrawRecord, kRingSize> recentDraws() const {
    return std::span<const DrawRecord, kRingSize>(archive_.data() + archive_.size() - kRingSize,
                                                  kRingSize);
  }
  // The 0-based archive index of RecentDraws record i (1..209; 209 is the draw to come).
  int archiveIndexOfRecent(int i) const { return archiveCount() - kNextDrawRecord + i; }

  // Stores `record` as RecentDraws record `entryDraw` (1..208): that archive record is
  // replaced. For entryDraw 209 the record becomes the newest draw: the archive grows by
  // one, and with it the ring. Nothing changes for any other entryDraw, nor for 209 when
  // the archive is full.
  void saveEntry(int entryDraw, const DrawRecord& record);
  // True when no further draw can be appended (kMaxArchiveCount draws).
  bool archiveFull() const { return archiveCount() >= kMaxArchiveCount; }

 private:
  static constexpr DrawRecord kNoDraw{};
  std::vector<DrawRecord> archive_;
};

// The 1345 published results of the built-in history, oldest first, in stored order.
const std::vector<DrawRecord>& builtInArchive();

}  // namespace kv::core
