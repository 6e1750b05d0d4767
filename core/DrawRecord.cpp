// What makes a stored draw sound: seven numbers 1..49, no number twice.
#include "core/DrawRecord.h"

namespace kv::core {

bool isValidDraw(const DrawRecord& r) {
  std::array<bool, kHighestNumber + 1> seen{};
  for (auto n : r.numbers) {
    if (n < 1 || n > kHighestNumber || seen[n]) return false;
    seen[n] = true;
  }
  return true;
}

}  // namespace kv::core
