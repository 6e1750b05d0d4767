// Small hand-made draw histories for tests: a full-length archive of one filler draw
// whose last 208 records (RecentDraws 1..208) are chosen by the test.
#pragma once
#include <algorithm>
#include <array>
#include <functional>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "core/DrawHistory.h"

namespace kv::fixtures {

inline core::DrawRecord draw(std::array<std::uint8_t, 7> numbers) { return {numbers}; }

// RecentDraws record i is recent(i); the older archive records repeat the filler.
inline core::DrawHistory historyWithRecent(const std::function<core::DrawRecord(int)>& recent,
                                           core::DrawRecord filler = draw({1, 2, 3, 4, 5, 6, 7})) {
  std::vector<core::DrawRecord> archive(core::kBuiltInArchiveCount, filler);
  const int firstRecent = core::kBuiltInArchiveCount - core::kRingSize;
  for (int i = 1; i <= core::kRingSize; ++i)
    archive[static_cast<size_t>(firstRecent + i - 1)] = recent(i);
  return core::DrawHistory::fromArchive(std::move(archive));
}

// RecentDraws records first..208 hold every number n exactly counts[n] times (the counts
// must add up to 7 per record and none may exceed the number of records); records before
// first repeat the filler. Each record takes the seven numbers with most left to place,
// which always succeeds under those conditions.
inline core::DrawHistory historyWithCounts(const std::array<int, 50>& counts, int first) {
  std::array<int, 50> left = counts;
  std::vector<core::DrawRecord> records;
  for (int i = first; i <= core::kRingSize; ++i) {
    std::array<int, 49> order;
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return left[static_cast<size_t>(a)] > left[static_cast<size_t>(b)]; });
    core::DrawRecord r;
    for (int j = 0; j < 7; ++j) {
      const int n = order[static_cast<size_t>(j)];
      if (left[static_cast<size_t>(n)] == 0) throw std::invalid_argument("counts too small");
      --left[static_cast<size_t>(n)];
      r.numbers[static_cast<size_t>(j)] = static_cast<std::uint8_t>(n);
    }
    records.push_back(r);
  }
  if (std::any_of(left.begin(), left.end(), [](int c) { return c != 0; }))
    throw std::invalid_argument("counts too large");
  return historyWithRecent([&](int i) {
    return i < first ? draw({1, 2, 3, 4, 5, 6, 7}) : records[static_cast<size_t>(i - first)];
  });
}

// Counts over `draws` records with the given smallest (number 1) and largest (number 2)
// counts and the rest spread as evenly as the total of 7 per draw allows.
inline std::array<int, 50> countsWithRange(int draws, int smallest, int largest) {
  std::array<int, 50> counts{};
  counts[1] = smallest;
  counts[2] = largest;
  const int rest = 7 * draws - smallest - largest;
  for (int n = 3; n <= 49; ++n) counts[static_cast<size_t>(n)] = rest / 47 + (n - 3 < rest % 47 ? 1 : 0);
  return counts;
}

}  // namespace kv::fixtures
