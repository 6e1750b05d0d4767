// What a set of lines can win in one draw: for each prize class, the exact chance that at
// least one of the lines reaches it, counted over every possible draw (six regular numbers
// and a bonus number from the 43 left), beside the same chance for as many different lines
// picked at random. And what the set won over the stored draws.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/DrawRecord.h"
#include "core/TicketCheck.h"

namespace kv::core {

// The six prize classes (kMatchClasses' order) and "any prize".
inline constexpr int kChanceClassCount = kMatchClassCount + 1;
inline constexpr int kAnyPrize = kMatchClassCount;  // the index of "any prize"
// "6", "5+bonus", "5", "4", "3", "2+bonus", "any".
std::string_view chanceClassName(int index);

// 13,983,816 sets of six regular numbers, each with 43 bonus numbers.
inline constexpr std::int64_t kRegularDraws = 13'983'816;
inline constexpr std::int64_t kBonusNumbers = 43;
inline constexpr std::int64_t kAllDraws = kRegularDraws * kBonusNumbers;

struct LineChances {
  // Draws (of kAllDraws) in which at least one line wins the class.
  std::array<std::int64_t, kChanceClassCount> draws{};
  double chance(int index) const { return static_cast<double>(draws[index]) / kAllDraws; }
};

// Counted over every draw; repeated lines count once. Nothing for more than
// kMostChanceLines different lines (the count would take minutes).
inline constexpr int kMostChanceLines = 2048;
std::optional<LineChances> lineChances(std::span<const Ticket> lines);

// The chance per draw that at least one of `lines` different lines chosen at random wins
// the class: one minus the chance that all of them miss it.
std::array<double, kChanceClassCount> randomLinesChances(int lines);

// The stored draws against every line: for each class, the prizes the lines won together
// (a draw in which two lines win a 3 counts two), and the draws in which any line won.
struct LinesHistory {
  int draws = 0;
  std::array<int, kMatchClassCount> prizes{};
  int drawsWithPrize = 0;
};
LinesHistory linesHistory(std::span<const DrawRecord> archive, std::span<const Ticket> lines);

}  // namespace kv::core
