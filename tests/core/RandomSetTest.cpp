// Random sets: six distinct numbers 1..49, the same set for the same seed.
#include "core/RandomSet.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace kv::core {
namespace {

TEST(RandomSet, SixDistinctNumbersFrom1To49) {
  std::array<int, 50> seenAnywhere{};
  for (std::uint64_t seed = 0; seed < 2000; ++seed) {
    const RandomSet set = generateRandomSet(seed);
    const std::set<int> distinct(set.begin(), set.end());
    ASSERT_EQ(distinct.size(), 6u) << "seed " << seed;
    ASSERT_GE(*distinct.begin(), 1) << "seed " << seed;
    ASSERT_LE(*distinct.rbegin(), 49) << "seed " << seed;
    for (int n : distinct) ++seenAnywhere[n];
  }
  // Over many sets every number turns up, 1 and 49 included.
  for (int n = 1; n <= 49; ++n) EXPECT_GT(seenAnywhere[n], 0) << n;
}

TEST(RandomSet, SameSeedSameSetInTheSameOrder) {
  EXPECT_EQ(generateRandomSet(12345), generateRandomSet(12345));
  EXPECT_NE(generateRandomSet(12345), generateRandomSet(12346));
}

}  // namespace
}  // namespace kv::core
