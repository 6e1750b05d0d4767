// The fair-draw sentences. Percentages are rounded to whole ones; the ends say "less
// than" and "more than" rather than show 0 % or 100 % for chances that are neither.
#include "core/FairDrawSentences.h"

#include <cmath>

namespace kv::core {

std::string percentShare(double chance) {
  const double percent = chance * 100;
  if (percent < 1) return "less than 1 %";
  if (percent > 99) return "more than 99 %";
  return std::to_string(static_cast<int>(std::lround(percent))) + " %";
}

std::string surpriseSentence(std::string_view combination, int topCount, double bound) {
  const std::string times = std::to_string(topCount) + (topCount == 1 ? " time" : " times");
  if (bound * 100 > 99)
    return "No surprise: a fair draw may well give some " + std::string(combination) + " " +
           times + " or more.";
  return "A fair draw gives some " + std::string(combination) + " " + times +
         " or more in at most " + percentShare(bound) + " of periods like this one.";
}

}  // namespace kv::core
