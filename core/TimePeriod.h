// The time periods a window or a report counts over, said once: TimePeriod 1..5 are the last
// draws of RecentDraws (the past two years down to six weeks), 6 is every draw since the
// first. The windows show the captions, the reports take the names.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/DrawHistory.h"

namespace kv::core {

struct TimePeriod {
  std::string_view name;     // the reports' --period word: "2y"
  std::string_view caption;  // the windows' words: "Past 2 Years"
  int draws;                 // the last draws it covers; 0 for every draw
};

inline constexpr int kSinceDayOne = 6;
// Indexed by TimePeriod; index 0 is unused.
inline constexpr std::array<TimePeriod, 7> TimePeriods = {{
    {"", "", 0},
    {"2y", "Past 2 Years", 208},
    {"1y", "Past Year", 104},
    {"6m", "Past 6 Months", 52},
    {"3m", "Past 3 Months", 26},
    {"6w", "Past 6 Weeks", 12},
    {"all", "Since Day One", 0},
}};

namespace period_tables {
// The table of TimePeriod 1..last of f(draws), index 0 unused.
template <size_t N, class F>
constexpr std::array<std::uint8_t, N> of(F f) {
  std::array<std::uint8_t, N> table{};
  for (size_t p = 1; p < N; ++p) table[p] = static_cast<std::uint8_t>(f(TimePeriods[p].draws));
  return table;
}
}  // namespace period_tables

// The RecentDraws record each period starts at (6: none of them, the draw to come), its
// length and half its length, rounded down.
inline constexpr std::array<std::uint8_t, 7> PeriodStart =
    period_tables::of<7>([](int draws) { return kNextDrawRecord - draws; });
inline constexpr std::array<std::uint8_t, 6> PeriodLength =
    period_tables::of<6>([](int draws) { return draws; });
inline constexpr std::array<std::uint8_t, 6> HalfPeriodLength =
    period_tables::of<6>([](int draws) { return draws / 2; });

// The draws TimePeriod covers in a history of archiveCount draws: its own for 1..5, every
// draw for 6 (and any other value).
int periodDraws(int timePeriod, int archiveCount);

// "Past 2 Years - 208 Draws" ... "Past 6 Weeks - 12 Draws", "Since Day One - 1345 Draws".
std::string periodCaption(int timePeriod, int draws);

}  // namespace kv::core
