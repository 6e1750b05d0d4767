// The stores of drawn results: the whole archive, the two-year ring with its header,
// and RecentDraws, the ring's draws oldest first plus the empty next-draw record.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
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

// Period tables, indexed by TimePeriod; index 0 is unused.
inline constexpr std::array<std::uint8_t, 7> PeriodStart = {0, 1, 105, 157, 183, 197, 209};
inline constexpr std::array<std::uint8_t, 6> PeriodLength = {0, 208, 104, 52, 26, 12};
inline constexpr std::array<std::uint8_t, 6> HalfPeriodLength = {0, 104, 52, 26, 13, 6};

struct RingHeader {
  std::uint8_t position = 0;   // RingPosition: slot 1..208 holding the latest draw
  std::uint8_t wrapCount = 0;  // RingWrapCount: times the position passed 208 -> 1
};

class DrawHistory {
 public:
  // The built-in history: 1345 draws from June 12, 1982 to December 11, 1996, with the
  // ring at position 67 after 4 wraps, and RecentDraws built.
  static DrawHistory builtIn();
  // A history whose archive is `archive` (kBuiltInArchiveCount to kMaxArchiveCount records,
  // else std::invalid_argument); the ring, its header and RecentDraws are derived from it
  // (ring draw t = archive record t + 446).
  static DrawHistory fromArchive(std::vector<DrawRecord> archive);

  // DrawArchive, 0-based index 0..archiveCount()-1.
  int archiveCount() const { return static_cast<int>(archive_.size()); }
  const DrawRecord& archive(int index) const { return archive_[static_cast<size_t>(index)]; }
  const std::vector<DrawRecord>& archiveRecords() const { return archive_; }

  // TwoYearRing.
  const RingHeader& ringHeader() const { return header_; }
  int ringPosition() const { return header_.position; }
  int ringWrapCount() const { return header_.wrapCount; }
  int ringDrawCount() const { return ringDrawCount_; }  // RingWrapCount * 208 + RingPosition
  const DrawRecord& ringSlot(int slot) const { return ring_[static_cast<size_t>(slot)]; }

  // RecentDraws, index 1..209 (209 is NextDrawRecord, all zero).
  const DrawRecord& recent(int i) const { return recent_[static_cast<size_t>(i)]; }
  // The 0-based archive index of RecentDraws record i (1..208): the ring draw it holds,
  // RingDrawCount - 208 + i, is archive record that + 446.
  int archiveIndexOfRecent(int i) const {
    return ringDrawCount_ - kRingSize + i + kRingArchiveOffset - 1;
  }

  // Fills RecentDraws from the ring: record 1 is the slot after RingPosition.
  void buildRecentDraws();

  // Stores `record` as RecentDraws record `entryDraw` (1..208): RecentDraws, its ring slot
  // and the archive record are replaced. For entryDraw 209 the record becomes the newest
  // draw: the ring advances, RecentDraws is rebuilt and the archive grows by one.
  // Nothing changes for any other entryDraw, nor for 209 when the archive is full.
  void saveEntry(int entryDraw, const DrawRecord& record);
  // True when no further draw can be appended (kMaxArchiveCount draws).
  bool archiveFull() const { return archiveCount() >= kMaxArchiveCount; }

 private:
  // Builds histories whose stores disagree, which no public operation makes.
  friend struct DrawHistoryForTests;

  std::vector<DrawRecord> archive_;
  RingHeader header_{};
  int ringDrawCount_ = 0;
  std::array<DrawRecord, kRingSize + 1> ring_{};  // slot 0 unused, slots 1..208
  std::array<DrawRecord, kNextDrawRecord + 1> recent_{};  // index 0 unused, 1..209
};

// The 1345 published results of the built-in history, oldest first, in stored order.
const std::vector<DrawRecord>& builtInArchive();

}  // namespace kv::core
