// Wheels that the program's own search found in runs of 10 s to 10 minutes (with other
// seeds, and some with settings of their own: one rotation of the pool for the wheels made
// of orbits, or a hotter schedule for the moves of single lines; each entry says how), kept
// so that a search of seconds starts from them where it would not reach them in that time
// or with its seed. A wheel is stored as its lines, each the bit mask of its positions
// 0..v-1 in the pool. A stored wheel is checked before the search takes it, and the wheel
// shown is proven as any other.
#pragma once
#include <cstdint>
#include <span>

#include "core/Wheel.h"

namespace kv::core {

struct StoredWheel {
  int pool = 0;
  Guarantee guarantee;
  std::span<const std::uint32_t> lines;
};

std::span<const StoredWheel> storedWheels();

}  // namespace kv::core
