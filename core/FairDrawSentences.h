// The fair-draw statistics in plain words, as the windows and the reports say them.
#pragma once
#include <string>
#include <string_view>

namespace kv::core {

// A chance as a share of periods: "43 %", "less than 1 %", "more than 99 %".
std::string percentShare(double chance);

// How surprising the most frequent pair or triple is, from the bound on the chance that
// some one of them reaches `topCount` in a fair draw:
// "A fair draw gives some pair 9 times or more in at most 4 % of periods like this one."
// A bound near 1 says nothing rare happened:
// "No surprise: a fair draw may well give some pair 5 times or more."
std::string surpriseSentence(std::string_view combination, int topCount, double bound);

}  // namespace kv::core
