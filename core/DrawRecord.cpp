// What makes a stored draw sound (seven numbers 1..49, no number twice), and records made
// from the rows of a table.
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

std::vector<DrawRecord> recordsFromRows(std::span<const std::uint8_t[kNumbersPerDraw]> rows) {
  std::vector<DrawRecord> records;
  records.reserve(rows.size());
  for (const auto& row : rows) {
    DrawRecord record;
    for (int j = 1; j <= kNumbersPerDraw; ++j) record.at(j) = row[j - 1];
    records.push_back(record);
  }
  return records;
}

}  // namespace kv::core
