// The fair-draw statistics in plain words, as the windows and the reports say them.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/FairDraw.h"

namespace kv::core {

// A chance as a share of periods: "43 %", "less than 1 %", "more than 99 %".
std::string percentShare(double chance);

// An upper bound on a chance as a share of periods, rounded up: "at most 2 %" for 0.01005,
// "less than 1 %" below 0.01.
std::string percentAtMost(double bound);

// How surprising the most frequent pair or triple is, from the bound on the chance that
// some one of them reaches `topCount` in a fair draw:
// "A fair draw gives some pair 9 times or more in at most 4 % of periods like this one."
// A bound near 1 says nothing rare happened:
// "No surprise: a fair draw may well give some pair 5 times or more."
std::string surpriseSentence(std::string_view combination, int topCount, double bound);

// The tests of the make-ups in one sentence: "A fair draw gives classes this uneven or more
// in 52 % (odd), 31 % (low), 4 % (sums), 77 % (neighbours) and 12 % (tens) of periods like
// this one." Make-ups with too few draws for a test are named after it.
std::string makeupSentence(const std::vector<MakeupTable>& tables);

}  // namespace kv::core
