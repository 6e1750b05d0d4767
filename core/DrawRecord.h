// One draw: six regular numbers (ascending as entered) and the bonus number.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace kv::core {

inline constexpr int kNumbersPerDraw = 7;  // six regular numbers and the bonus
inline constexpr int kHighestNumber = 49;

struct DrawRecord {
  // Positions 1..6 are the regular numbers, position 7 the bonus; 0 marks an empty record.
  std::array<std::uint8_t, kNumbersPerDraw> numbers{};

  // Position j = 1..7.
  std::uint8_t at(int j) const { return numbers[static_cast<size_t>(j - 1)]; }
  std::uint8_t& at(int j) { return numbers[static_cast<size_t>(j - 1)]; }
  std::uint8_t bonus() const { return numbers[6]; }
  bool empty() const {
    for (auto n : numbers)
      if (n != 0) return false;
    return true;
  }
  // True when the number stands at one of positions 1..countedPerDraw.
  bool holds(int number, int countedPerDraw) const {
    for (int j = 1; j <= countedPerDraw; ++j)
      if (at(j) == number) return true;
    return false;
  }
  friend bool operator==(const DrawRecord&, const DrawRecord&) = default;
};

// Seven numbers 1..49, pairwise distinct.
bool isValidDraw(const DrawRecord& r);

// The records of a table of rows of seven numbers (the generated tables of published draws).
std::vector<DrawRecord> recordsFromRows(std::span<const std::uint8_t[kNumbersPerDraw]> rows);

}  // namespace kv::core
