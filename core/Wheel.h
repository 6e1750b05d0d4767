// Wheels: lines spread over a pool of numbers with a guarantee "t if m": whenever m of the
// six numbers drawn are in the pool, at least one line holds t of them. The lines are found
// by a search (a greedy start, then simulated annealing that takes lines away one at a time,
// or whole orbits of a rotation of the pool, and repairs what they covered) and every set
// shown is proven first by checking each m-subset of the pool.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/TicketCheck.h"

namespace kv::core {

inline constexpr int kSmallestWheelPool = 7;
inline constexpr int kLargestWheelPool = 30;

struct Guarantee {
  int t = 3, m = 3;
  friend bool operator==(const Guarantee&, const Guarantee&) = default;
};

// "3if4" (also "3 if 4", any case), or nothing.
std::optional<Guarantee> parseGuarantee(std::string_view text);
std::string guaranteeText(Guarantee g);  // "3 if 4"

// Why no wheel can have the guarantee on a pool of that many numbers; empty when it can.
std::string guaranteeProblem(int poolSize, Guarantee g);

// Whether every m-subset of the pool shares at least t numbers with one of the lines,
// checked one m-subset at a time.
bool provesGuarantee(std::span<const int> pool, Guarantee g, std::span<const Ticket> lines);

struct WheelSearch {
  std::uint64_t seed = 1;
  // Asked now and then: true ends the search with the best proven set so far. The greedy
  // start always completes, so that there is a set to show.
  std::function<bool()> stop = [] { return false; };
  // Told each smaller set found (its size), for a progress display.
  std::function<void(int)> found = [](int) {};
  // The share of the search's time used so far, 0 to 1, asked now and then. With it the
  // first half of a large wheel's search goes to wheels made of whole orbits of a rotation
  // of the pool; without it the whole search moves single lines.
  std::function<double()> spent;
};

struct Wheel {
  std::vector<Ticket> lines;  // ascending; empty when the search could not prove a set
  bool proven = false;
  int greedyLines = 0;        // the size of the greedy start
};

// The smallest set the search finds, proven. The pool must be one guaranteeProblem accepts.
Wheel searchWheel(std::span<const int> pool, Guarantee g, const WheelSearch& search);

// Lower bounds on a wheel's size: for "t if t" the Schonheim bound of covering designs;
// for m > t the count of m-subsets divided by the most that one line covers.
std::int64_t wheelLowerBound(int poolSize, Guarantee g);

}  // namespace kv::core
