// The draw history: the built-in data, the ring and RecentDraws as views of the archive,
// and saving entered draws.
#include "core/DrawHistory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kv::core {
namespace {

DrawRecord draw(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d, std::uint8_t e,
                std::uint8_t f, std::uint8_t bonus) {
  return DrawRecord{{a, b, c, d, e, f, bonus}};
}

// A record that tells which n (0..2400) it was made from; the stores never check numbers.
DrawRecord marker(int n) {
  return draw(static_cast<std::uint8_t>(n % 49 + 1), static_cast<std::uint8_t>(n / 49 % 49 + 1),
              40, 41, 42, 43, 44);
}

// What the views promise: RecentDraws is the ring oldest first and the archive's last 208
// records, record 209 is empty, and the counts agree.
void expectConsistent(const DrawHistory& h) {
  const int count = h.archiveCount();
  ASSERT_EQ(h.ringDrawCount(), count - kRingArchiveOffset);
  ASSERT_EQ(h.ringDrawCount(), h.ringWrapCount() * kRingSize + h.ringPosition());
  ASSERT_GE(h.ringPosition(), 1);
  ASSERT_LE(h.ringPosition(), kRingSize);
  for (int i = 1; i <= kRingSize; ++i) {
    SCOPED_TRACE("RecentDraws record " + std::to_string(i));
    EXPECT_EQ(h.recent(i), h.archive(count - kNextDrawRecord + i));
    EXPECT_EQ(h.archiveIndexOfRecent(i), count - kNextDrawRecord + i);
    EXPECT_EQ(h.recent(i), h.ringSlot((h.ringPosition() + i - 1) % kRingSize + 1));
  }
  EXPECT_TRUE(h.recent(kNextDrawRecord).empty());
}

TEST(BuiltInHistory, HeaderAndCounts) {
  const DrawHistory h = DrawHistory::builtIn();
  EXPECT_EQ(h.archiveCount(), 1345);
  EXPECT_EQ(h.ringPosition(), 67);
  EXPECT_EQ(h.ringWrapCount(), 4);
  EXPECT_EQ(h.ringDrawCount(), 899);
  expectConsistent(h);
}

struct TellingRow {
  int archiveRecord;  // 1-based
  int recentRecord;   // 0: not in RecentDraws
  int ringSlot;       // 0: not in the ring
  DrawRecord numbers;
};

TEST(BuiltInHistory, TellingRowsInEveryStore) {
  const TellingRow rows[] = {
      {1, 0, 0, draw(3, 11, 12, 14, 41, 43, 13)},
      {2, 0, 0, draw(8, 33, 36, 37, 39, 41, 9)},
      {171, 0, 0, draw(4, 9, 14, 15, 44, 45, 32)},
      {447, 0, 0, draw(2, 5, 9, 23, 38, 43, 3)},
      {1138, 1, 68, draw(11, 23, 30, 39, 40, 41, 16)},
      {1278, 141, 208, draw(1, 16, 17, 30, 44, 49, 37)},
      {1279, 142, 1, draw(11, 12, 13, 14, 39, 47, 24)},
      // Stored as entered, not sorted.
      {1293, 156, 15, draw(1, 14, 20, 25, 31, 27, 21)},
      {1345, 208, 67, draw(1, 3, 6, 11, 27, 47, 18)},
  };
  const DrawHistory h = DrawHistory::builtIn();
  for (const TellingRow& row : rows) {
    SCOPED_TRACE("archive record " + std::to_string(row.archiveRecord));
    EXPECT_EQ(h.archive(row.archiveRecord - 1), row.numbers);
    if (row.recentRecord) {
      EXPECT_EQ(h.recent(row.recentRecord), row.numbers);
    }
    if (row.ringSlot) {
      EXPECT_EQ(h.ringSlot(row.ringSlot), row.numbers);
    }
  }
  EXPECT_EQ(h.recent(kNextDrawRecord), DrawRecord{});
}

TEST(BuiltInHistory, EveryRecordIsAValidDraw) {
  const auto& archive = builtInArchive();
  for (size_t i = 0; i < archive.size(); ++i) EXPECT_TRUE(isValidDraw(archive[i])) << "record " << i + 1;
}

// Counting every draw: the spread between the most and the least drawn number.
TEST(BuiltInHistory, SpreadOfAllCounts) {
  for (const auto& [counted, spread] : {std::pair{6, 65}, std::pair{7, 74}}) {
    std::array<int, kHighestNumber + 1> counts{};
    for (const DrawRecord& r : builtInArchive())
      for (int n = 1; n <= kHighestNumber; ++n)
        if (r.holds(n, counted)) ++counts[n];
    const auto [least, most] = std::minmax_element(counts.begin() + 1, counts.end());
    EXPECT_EQ(*most - *least, spread) << counted << " numbers counted per draw";
  }
}

TEST(IsValidDraw, RejectsOutOfRangeAndRepeats) {
  EXPECT_TRUE(isValidDraw(draw(1, 14, 20, 25, 31, 27, 21)));
  EXPECT_FALSE(isValidDraw(draw(0, 14, 20, 25, 31, 27, 21)));
  EXPECT_FALSE(isValidDraw(draw(1, 14, 20, 25, 31, 50, 21)));
  EXPECT_FALSE(isValidDraw(draw(1, 14, 20, 25, 31, 27, 14)));  // bonus among the six
  EXPECT_FALSE(isValidDraw(DrawRecord{}));
}

// RecentDraws record i comes from the slot i after RingPosition, wrapping after 208, and
// slot s holds the ring draw of the last 208 that falls in it.
TEST(RingViews, RecentDrawsWrapAfterSlot208) {
  struct Case {
    int archiveCount;
    int position;
    int wraps;
  };
  for (const Case c : {Case{1486, 208, 4}, Case{1345, 67, 4}, Case{1487, 1, 5}, Case{1488, 2, 5}}) {
    SCOPED_TRACE("ArchiveCount " + std::to_string(c.archiveCount));
    std::vector<DrawRecord> archive;
    for (int n = 0; n < c.archiveCount; ++n) archive.push_back(marker(n));
    const DrawHistory h = DrawHistory::fromArchive(archive);
    EXPECT_EQ(h.ringPosition(), c.position);
    EXPECT_EQ(h.ringWrapCount(), c.wraps);
    EXPECT_EQ(h.ringDrawCount(), c.wraps * 208 + c.position);
    EXPECT_EQ(h.recent(1), h.ringSlot(c.position % kRingSize + 1));
    EXPECT_EQ(h.recent(208), h.ringSlot(c.position));
    EXPECT_EQ(h.recent(208), marker(c.archiveCount - 1));
    for (int slot = 1; slot <= kRingSize; ++slot) {
      // Ring draw t is archive record t + 446, in slot (t - 1) % 208 + 1.
      int t = h.ringDrawCount();
      while ((t - 1) % kRingSize + 1 != slot) --t;
      EXPECT_EQ(h.ringSlot(slot), marker(t + kRingArchiveOffset - 1)) << "slot " << slot;
    }
    expectConsistent(h);
  }
}

TEST(FromArchive, DerivesRingAndHeaderForLongerArchives) {
  // 1486 draws put the latest one in slot 208 after 4 wraps.
  std::vector<DrawRecord> archive = builtInArchive();
  for (int n = 0; archive.size() < 1486; ++n) archive.push_back(marker(n));
  const DrawHistory h = DrawHistory::fromArchive(archive);
  EXPECT_EQ(h.ringPosition(), 208);
  EXPECT_EQ(h.ringWrapCount(), 4);
  EXPECT_EQ(h.recent(1), h.ringSlot(1));
  expectConsistent(h);
}

TEST(FromArchive, RejectsSizesOutsideTheLimits) {
  std::vector<DrawRecord> archive(kBuiltInArchiveCount - 1, marker(1));
  EXPECT_THROW(DrawHistory::fromArchive(archive), std::invalid_argument);
  archive.resize(kMaxArchiveCount + 1, marker(2));
  EXPECT_THROW(DrawHistory::fromArchive(archive), std::invalid_argument);
  archive.resize(kMaxArchiveCount);
  const DrawHistory full = DrawHistory::fromArchive(archive);
  EXPECT_TRUE(full.archiveFull());
  expectConsistent(full);
}

// Replacing one of the last 208 draws changes that draw, seen in the archive, the ring and
// RecentDraws, and nothing else.
TEST(SaveEntry, ReplacesOneDraw) {
  const DrawHistory before = DrawHistory::builtIn();
  const DrawRecord entered = draw(2, 4, 8, 16, 32, 48, 49);
  for (int entryDraw : {1, 141, 142, 156, 208}) {
    SCOPED_TRACE("EntryDraw " + std::to_string(entryDraw));
    DrawHistory h = before;
    h.saveEntry(entryDraw, entered);
    EXPECT_EQ(h.recent(entryDraw), entered);
    expectConsistent(h);
    std::vector<DrawRecord> expected = before.archiveRecords();
    expected[static_cast<size_t>(1345 - 209 + entryDraw)] = entered;
    EXPECT_EQ(h.archiveRecords(), expected);
    EXPECT_EQ(h.ringPosition(), 67);
    EXPECT_EQ(h.ringWrapCount(), 4);
  }
}

TEST(SaveEntry, NextDrawBecomesTheLatest) {
  const DrawHistory before = DrawHistory::builtIn();
  DrawHistory h = before;
  const DrawRecord entered = draw(5, 10, 15, 20, 25, 30, 35);
  h.saveEntry(kNextDrawRecord, entered);
  EXPECT_EQ(h.archiveCount(), 1346);
  EXPECT_EQ(h.archive(1345), entered);
  EXPECT_EQ(h.ringPosition(), 68);
  EXPECT_EQ(h.ringWrapCount(), 4);
  EXPECT_EQ(h.ringDrawCount(), 900);
  EXPECT_EQ(h.ringSlot(68), entered);
  EXPECT_EQ(h.recent(208), entered);
  EXPECT_EQ(h.recent(207), before.recent(208));
  EXPECT_EQ(h.recent(1), before.recent(2));  // the oldest draw left the ring
  expectConsistent(h);
}

// Appending draw after draw carries the ring across slot 208.
TEST(SaveEntry, AppendsWrapTheRingAt208) {
  DrawHistory h = DrawHistory::builtIn();
  for (int n = 1; n <= 145; ++n) {
    h.saveEntry(kNextDrawRecord, marker(n));
    if (h.ringDrawCount() == 5 * 208) {
      EXPECT_EQ(h.ringPosition(), 208);
      EXPECT_EQ(h.ringWrapCount(), 4);
    }
  }
  EXPECT_EQ(h.ringPosition(), 4);
  EXPECT_EQ(h.ringWrapCount(), 5);
  EXPECT_EQ(h.ringSlot(4), marker(145));
  expectConsistent(h);
}

TEST(SaveEntry, IgnoresIndicesOutsideTheEntryRangeAndAFullArchive) {
  const DrawHistory before = DrawHistory::builtIn();
  for (int entryDraw : {0, -1, 210}) {
    DrawHistory h = before;
    h.saveEntry(entryDraw, marker(3));
    EXPECT_EQ(h.archiveRecords(), before.archiveRecords());
  }
  const DrawHistory full =
      DrawHistory::fromArchive(std::vector<DrawRecord>(kMaxArchiveCount, marker(4)));
  DrawHistory h = full;
  h.saveEntry(kNextDrawRecord, marker(5));
  EXPECT_EQ(h.archiveRecords(), full.archiveRecords());
}

}  // namespace
}  // namespace kv::core
