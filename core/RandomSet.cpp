// The random generator's sets: six distinct numbers, each redrawn until it is new.
#include "core/RandomSet.h"

#include <algorithm>
#include <random>

#include "core/DrawRecord.h"

namespace kv::core {

RandomSet generateRandomSet(std::uint64_t seed) {
  std::mt19937_64 engine(seed);
  std::uniform_int_distribution<int> pick(0, kHighestNumber - 1);
  RandomSet set{};
  for (size_t i = 0; i < set.size(); ++i) {
    const auto drawn = set.begin() + static_cast<std::ptrdiff_t>(i);
    do {
      set[i] = static_cast<std::uint8_t>(pick(engine) + 1);
    } while (std::find(set.begin(), drawn, set[i]) != drawn);
  }
  return set;
}

}  // namespace kv::core
