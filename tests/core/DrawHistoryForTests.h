// Histories that no public operation of DrawHistory makes: a ring and header given as
// they are, whatever the archive says, for the tests of RecentDraws and of the checks
// that find stores disagreeing.
#pragma once
#include <array>
#include <utility>
#include <vector>

#include "core/DrawHistory.h"

namespace kv::core {

struct DrawHistoryForTests {
  // A history with the given ring and header, RecentDraws built from them.
  static DrawHistory fromRing(const RingHeader& header,
                              const std::array<DrawRecord, kRingSize + 1>& ring,
                              std::vector<DrawRecord> archive) {
    DrawHistory h;
    h.archive_ = std::move(archive);
    h.header_ = header;
    h.ring_ = ring;
    h.buildRecentDraws();
    return h;
  }
};

}  // namespace kv::core
