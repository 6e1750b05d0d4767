// The dot-matrix digits of the random numbers display: each digit three dots wide and
// seven high, built from seven row patterns.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace kv::ui {

inline constexpr int kDigitRows = 7;
inline constexpr int kDigitColumns = 3;

// Row pattern p: whether the left, middle and right cell holds a dot.
inline constexpr std::array<std::array<std::uint8_t, kDigitColumns>, 7> DigitRowPatterns = {{
    {0, 0, 1}, {0, 1, 0}, {0, 1, 1}, {1, 0, 0}, {1, 0, 1}, {1, 1, 0}, {1, 1, 1},
}};

// The row patterns of each digit 0..9, top row first.
inline constexpr std::array<std::array<std::uint8_t, kDigitRows>, 10> DigitGlyphRows = {{
    {6, 4, 4, 4, 4, 4, 6},  // 0
    {1, 1, 1, 1, 1, 1, 1},  // 1
    {6, 4, 0, 1, 3, 3, 6},  // 2
    {6, 4, 0, 2, 0, 4, 6},  // 3
    {3, 4, 4, 6, 0, 0, 0},  // 4
    {6, 3, 3, 6, 0, 4, 6},  // 5
    {6, 4, 3, 3, 6, 4, 6},  // 6
    {6, 0, 0, 1, 1, 3, 3},  // 7
    {6, 4, 6, 1, 6, 4, 6},  // 8
    {6, 4, 6, 0, 0, 4, 6},  // 9
}};

constexpr bool digitHasDot(int digit, int row, int column) {
  const auto pattern = DigitGlyphRows[static_cast<size_t>(digit)][static_cast<size_t>(row)];
  return DigitRowPatterns[pattern][static_cast<size_t>(column)] != 0;
}

}  // namespace kv::ui
