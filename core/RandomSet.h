// Sets of six distinct random numbers 1..49.
#pragma once
#include <array>
#include <cstdint>

namespace kv::core {

using RandomSet = std::array<std::uint8_t, 6>;  // in the order drawn

// Draws six distinct uniform numbers 1..49 from a generator seeded with `seed`:
// each element is redrawn until it differs from the ones before it.
RandomSet generateRandomSet(std::uint64_t seed);

}  // namespace kv::core
