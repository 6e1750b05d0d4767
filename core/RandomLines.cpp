// Random tries first, which find the lines at once for any filters that many lines pass;
// when they find too few, every line of the pool is counted, which both proves a refusal
// and picks the lines for filters that only a few lines pass.
#include "core/RandomLines.h"

#include <algorithm>
#include <random>
#include <unordered_set>
#include <utility>

namespace kv::core {

namespace {

// Sets bit n for each number n, so the order of the numbers doesn't matter and two lines are equal
// exactly when their masks are; 1 to 6 gives 126. Numbers up to 49 fit in the 64 bits.
std::uint64_t maskOf(const Ticket& line) {
  std::uint64_t mask = 0;
  for (auto n : line) mask |= std::uint64_t{1} << n;
  return mask;
}

// A uniform number 0..n-1 from the engine, the same on every platform (the standard
// distributions' results are the library's choice).
std::uint64_t below(std::mt19937_64& engine, std::uint64_t n) {
  // The limit is a multiple of n, and values from it upwards are drawn again, so every remainder
  // is equally likely. In 8 bits with n = 10 it would be 250, and 250 to 255 would be rejected. n
  // must not be 0.
  const std::uint64_t limit = ~std::uint64_t{0} - (~std::uint64_t{0} % n);
  std::uint64_t x = engine();
  while (x >= limit) x = engine();
  return x % n;
}

// A partial shuffle: each step swaps a random number from the untouched rest into place i, so no
// number repeats within a line. The pool stays reordered for the caller, which leaves later lines
// just as random but loses its ascending order. It needs at least six numbers.
Ticket randomLine(std::vector<int>& pool, std::mt19937_64& engine) {
  Ticket line{};
  for (size_t i = 0; i < line.size(); ++i) {
    const size_t j = i + below(engine, pool.size() - i);
    std::swap(pool[i], pool[j]);
    line[i] = static_cast<std::uint8_t>(pool[i]);
  }
  std::sort(line.begin(), line.end());
  return line;
}

// Reasons that the pool's make-up alone gives, in the player's words.
std::string obviousReason(const LineFilters& f, const std::vector<int>& pool) {
  const auto countIf = [&](auto pred) {
    return static_cast<int>(std::count_if(pool.begin(), pool.end(), pred));
  };
  const int odd = countIf([](int n) { return n % 2 == 1; });
  const int low = countIf([](int n) { return n <= kHighestLowNumber; });
  const int size = static_cast<int>(pool.size());
  const auto outside = [](const CountRange& r, int least, int most) {
    return r.most < least || r.least > most;
  };
  // The limits come from what the other parity can fill: with 8 odd and 2 even numbers, at least 4
  // of the six must be odd and at most 6 can be, so a range of 0 to 3 is refused.
  if (f.odd && outside(*f.odd, std::max(0, 6 - (size - odd)), std::min(6, odd)))
    return "the pool's " + std::to_string(odd) + " odd and " + std::to_string(size - odd) +
           " even numbers give no line with " + std::to_string(f.odd->least) + " to " +
           std::to_string(f.odd->most) + " odd numbers";
  if (f.low && outside(*f.low, std::max(0, 6 - (size - low)), std::min(6, low)))
    return "the pool's " + std::to_string(low) + " numbers from 1 to 24 and " +
           std::to_string(size - low) + " from 25 to 49 give no line with " +
           std::to_string(f.low->least) + " to " + std::to_string(f.low->most) + " low numbers";
  // The first six and last six entries give the extreme sums only while the pool is ascending, so
  // this has to run before any random line is drawn from it.
  if (f.sum) {
    int least = 0, most = 0;
    for (int k = 0; k < 6; ++k) {
      least += pool[static_cast<size_t>(k)];
      most += pool[pool.size() - 1 - static_cast<size_t>(k)];
    }
    if (outside(*f.sum, least, most))
      return "the sums of the pool's lines run from " + std::to_string(least) + " to " +
             std::to_string(most) + ", outside " + std::to_string(f.sum->least) + " to " +
             std::to_string(f.sum->most);
  }
  // Empty means only that no single filter is impossible by itself; filters that clash with each
  // other are found by the full count.
  return {};
}

// Every passing line of the pool, in ascending order.
std::vector<Ticket> everyPassingLine(const LineFilters& f, const std::vector<int>& pool,
                                     const DrawnLines& drawn) {
  std::vector<Ticket> found;
  const int size = static_cast<int>(pool.size());
  // Positions in the pool, kept strictly rising, so each set of six comes up exactly once.
  std::array<int, 6> at{0, 1, 2, 3, 4, 5};
  while (true) {
    Ticket line{};
    for (size_t k = 0; k < 6; ++k) line[k] = static_cast<std::uint8_t>(pool[static_cast<size_t>(at[k])]);
    if (passesFilters(f, line, drawn)) found.push_back(line);
    // Finds the rightmost position that can still move up, moves it one step and packs the later
    // ones right behind it. With 8 numbers, 0 1 2 5 6 7 is followed by 0 1 3 4 5 6. When none can
    // move, the last set has already been tested.
    int k = 5;
    while (k >= 0 && at[static_cast<size_t>(k)] == size - 6 + k) --k;
    if (k < 0) return found;
    ++at[static_cast<size_t>(k)];
    for (int j = k + 1; j < 6; ++j) at[static_cast<size_t>(j)] = at[static_cast<size_t>(j - 1)] + 1;
  }
}

}  // namespace

DrawnLines::DrawnLines(std::span<const DrawRecord> archive) {
  masks_.reserve(archive.size());
  for (const DrawRecord& draw : archive) {
    std::uint64_t mask = 0;
    // Position 7, the bonus number, is left out, so a line counts as drawn only when it equals the
    // six regular numbers.
    for (int j = 1; j <= 6; ++j) mask |= std::uint64_t{1} << draw.at(j);
    masks_.push_back(mask);
  }
  // The binary search in contains depends on this order.
  std::sort(masks_.begin(), masks_.end());
}

bool DrawnLines::contains(const Ticket& line) const {
  return std::binary_search(masks_.begin(), masks_.end(), maskOf(line));
}

bool passesFilters(const LineFilters& f, const Ticket& line, const DrawnLines& drawn) {
  int odd = 0, low = 0, sum = 0, consecutive = 0;
  for (size_t k = 0; k < line.size(); ++k) {
    odd += line[k] % 2;
    low += line[k] <= kHighestLowNumber ? 1 : 0;
    sum += line[k];
    // Compares neighbours, so the line must be ascending; 4, 5, 6 counts as two pairs.
    if (k > 0 && line[k] == line[k - 1] + 1) ++consecutive;
  }
  if (f.odd && !f.odd->holds(odd)) return false;
  if (f.low && !f.low->holds(low)) return false;
  if (f.sum && !f.sum->holds(sum)) return false;
  if (f.maxConsecutive && consecutive > *f.maxConsecutive) return false;
  return !f.notDrawn || !drawn.contains(line);
}

PoolOrReason checkedPool(std::span<const int> numbers, int least) {
  PoolOrReason checked;
  // An empty list stands for all 49 numbers and returns before `least` is looked at.
  if (numbers.empty()) {
    for (int n = 1; n <= kHighestNumber; ++n) checked.pool.push_back(n);
    return checked;
  }
  std::vector<int> pool(numbers.begin(), numbers.end());
  std::sort(pool.begin(), pool.end());
  // After the sort equal numbers are neighbours, so one comparison finds duplicates, and the fault
  // reported is the first in ascending order, not in the order given.
  for (size_t i = 0; i < pool.size(); ++i) {
    if (pool[i] < 1 || pool[i] > kHighestNumber) {
      checked.reason = std::to_string(pool[i]) + " is not a number from 1 to 49";
      return checked;
    }
    if (i > 0 && pool[i] == pool[i - 1]) {
      checked.reason = std::to_string(pool[i]) + " is in the pool twice";
      return checked;
    }
  }
  if (static_cast<int>(pool.size()) < least) {
    checked.reason = "the pool holds " + std::to_string(pool.size()) + " numbers; it needs at least " +
                     std::to_string(least);
    return checked;
  }
  checked.pool = std::move(pool);
  return checked;
}

LinesOrReason randomLines(const LineFilters& f, int count, std::uint64_t seed,
                          const DrawnLines& drawn) {
  LinesOrReason result;
  PoolOrReason checked = checkedPool(f.pool, kTicketNumbers);
  if (!checked.reason.empty()) return {{}, checked.reason};
  std::vector<int> pool = std::move(checked.pool);
  if (count < 1) return {{}, "at least one line is needed"};
  for (const auto& [range, what] : {std::pair{f.odd, "odd numbers"}, std::pair{f.low, "low numbers"},
                                    std::pair{f.sum, "sum"}})
    if (range && range->least > range->most)
      return {{}, "the range of the " + std::string(what) + " runs backwards (" +
                      std::to_string(range->least) + " to " + std::to_string(range->most) + ")"};
  if (std::string reason = obviousReason(f, pool); !reason.empty()) return {{}, reason};

  // One engine serves both the tries and the later picking, so the result depends on the seed
  // together with the filters, the count and the stored draws.
  std::mt19937_64 engine(seed);
  std::unordered_set<std::uint64_t> taken;
  // Enough tries to fill any count when one line in a few hundred passes.
  const int tries = 2000 + 500 * count;
  for (int i = 0; i < tries && static_cast<int>(result.lines.size()) < count; ++i) {
    const Ticket line = randomLine(pool, engine);
    if (!passesFilters(f, line, drawn)) continue;
    const std::uint64_t mask = maskOf(line);
    // A line already taken is skipped but still uses up one of the tries.
    if (!taken.insert(mask).second) continue;
    result.lines.push_back(line);
  }
  if (static_cast<int>(result.lines.size()) == count) return result;

  // Few lines pass: count them all (sorted pool, so in ascending order) and pick among them.
  std::sort(pool.begin(), pool.end());
  std::vector<Ticket> passing = everyPassingLine(f, pool, drawn);
  // The list is complete, so a shortfall here proves that the request can't be met, which failed
  // random tries alone could not.
  if (static_cast<int>(passing.size()) < count) {
    if (passing.empty()) return {{}, "no line of the pool passes all the filters"};
    return {{}, "only " + std::to_string(passing.size()) + (passing.size() == 1 ? " line" : " lines") +
                    " of the pool pass all the filters, fewer than the " + std::to_string(count) +
                    " asked for"};
  }
  // Lines found by the tries are dropped because they are also in the full list and could be
  // picked a second time.
  result.lines.clear();
  for (int i = 0; i < count; ++i) {
    // The same partial shuffle as in randomLine, now over whole lines, so none is picked twice.
    // The check above ensures that at least one line is left to choose from at each step.
    const size_t j = static_cast<size_t>(i) + below(engine, passing.size() - static_cast<size_t>(i));
    std::swap(passing[static_cast<size_t>(i)], passing[j]);
    result.lines.push_back(passing[static_cast<size_t>(i)]);
  }
  return result;
}

}  // namespace kv::core
