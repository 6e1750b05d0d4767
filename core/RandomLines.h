// Random lines from a pool of numbers, kept to those that pass the player's filters: how
// many odd numbers, how many low ones (1 to 24), the sum, how many pairs of consecutive
// numbers, and never the six numbers of a stored draw. The lines are different from each
// other and come from a generator seeded with the given seed, so a seed gives its lines
// again.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/DrawRecord.h"
#include "core/TicketCheck.h"

namespace kv::core {

inline constexpr int kHighestLowNumber = 24;

struct CountRange {
  int least = 0, most = 0;  // both included
  bool holds(int n) const { return n >= least && n <= most; }
};

struct LineFilters {
  std::vector<int> pool;                 // 6 to 49 different numbers 1..49; empty = all 49
  std::optional<CountRange> odd;         // odd numbers in the line
  std::optional<CountRange> low;         // numbers 1..24 in the line
  std::optional<CountRange> sum;         // the sum of the six numbers
  std::optional<int> maxConsecutive;     // at most this many pairs n, n+1
  bool notDrawn = false;                 // never the six regular numbers of a stored draw
};

// The stored draws' six regular numbers, to look a line up quickly.
class DrawnLines {
 public:
  explicit DrawnLines(std::span<const DrawRecord> archive);
  bool contains(const Ticket& line) const;

 private:
  std::vector<std::uint64_t> masks_;  // sorted
};

// Whether the line passes every filter (the pool is not checked).
bool passesFilters(const LineFilters& filters, const Ticket& line, const DrawnLines& drawn);

struct LinesOrReason {
  std::vector<Ticket> lines;  // `count` different lines, each passing; empty with a reason
  std::string reason;         // one sentence: why no such set of lines exists
};

// `count` (at least 1) different lines. A pool or filters that not enough lines can pass
// are refused with the reason; the work is bounded (a few random tries, then every line
// of the pool is counted), never an endless search.
LinesOrReason randomLines(const LineFilters& filters, int count, std::uint64_t seed,
                          const DrawnLines& drawn);

// The pool as given, checked: empty = 1..49; otherwise why it is not one.
struct PoolOrReason {
  std::vector<int> pool;  // ascending
  std::string reason;
};
PoolOrReason checkedPool(std::span<const int> numbers, int least);

}  // namespace kv::core
