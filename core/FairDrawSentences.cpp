// The fair-draw sentences. Percentages are rounded to whole ones; the ends say "less
// than" and "more than" rather than show 0 % or 100 % for chances that are neither. A
// bound is rounded up, so that the sentence never states less than the bound.
#include "core/FairDrawSentences.h"

#include <cmath>

namespace kv::core {

std::string percentShare(double chance) {
  const double percent = chance * 100;
  if (percent < 1) return "less than 1 %";
  if (percent > 99) return "more than 99 %";
  return std::to_string(static_cast<int>(std::lround(percent))) + " %";
}

std::string percentAtMost(double bound) {
  if (bound < 0.01) return "less than 1 %";
  // The bound's last bits are rounding: 0.03 reads as 3 %, not 4 %.
  const double percent = std::ceil(bound * 100 * (1 - 1e-12));
  return "at most " + std::to_string(static_cast<int>(percent)) + " %";
}

std::string surpriseSentence(std::string_view combination, int topCount, double bound) {
  const std::string times = std::to_string(topCount) + (topCount == 1 ? " time" : " times");
  if (bound * 100 > 99)
    return "No surprise: a fair draw may well give some " + std::string(combination) + " " +
           times + " or more.";
  return "A fair draw gives some " + std::string(combination) + " " + times +
         " or more in " + percentAtMost(bound) + " of periods like this one.";
}

namespace {

std::string_view shortName(Makeup makeup) {
  switch (makeup) {
    case Makeup::OddNumbers: return "odd";
    case Makeup::LowNumbers: return "low";
    case Makeup::Sum: return "sums";
    case Makeup::ConsecutivePairs: return "neighbours";
    case Makeup::Tens: return "tens";
  }
  return {};
}

// "a", "a and b", "a, b and c".
std::string listed(const std::vector<std::string>& items) {
  std::string text;
  for (size_t i = 0; i < items.size(); ++i)
    text += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
  return text;
}

}  // namespace

std::string makeupSentence(const std::vector<MakeupTable>& tables) {
  std::vector<std::string> shares, untested;
  for (const MakeupTable& table : tables) {
    const std::string name(shortName(table.makeup));
    if (table.test.tested())
      shares.push_back(percentShare(table.test.p) + " (" + name + ")");
    else
      untested.push_back(table.makeup == Makeup::OddNumbers   ? "the odd numbers"
                         : table.makeup == Makeup::LowNumbers ? "the low numbers"
                                                              : "the " + name);
  }
  if (shares.empty()) return "Too few draws in this period to test the make-up.";
  std::string sentence =
      "A fair draw gives classes this uneven or more in " + listed(shares) + " of periods like this one";
  if (!untested.empty()) sentence += "; too few draws to test " + listed(untested);
  return sentence + ".";
}

}  // namespace kv::core
