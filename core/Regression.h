// The least-squares trend of one number's drawings over the five periods of RecentDraws,
// and the texts in which the trend is shown.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/DrawHistory.h"

namespace kv::core {

// One flag per RecentDraws record 1..208 (index 0 unused): 1 when the tested number
// stands at one of positions 1..countedPerDraw.
using HitFlags = std::array<std::uint8_t, kRingSize + 1>;

HitFlags markHits(const DrawHistory& history, int testedNumber, int countedPerDraw);

struct PeriodRegression {
  int n = 0;      // PeriodLength
  int first = 0;  // PeriodStart
  double meanX = 0, meanY = 0;
  double sxy = 0, sxx = 0, syy = 0;
  double slope = 0;
  double intercept = 0;  // the line at x = 0
  double endValue = 0;   // the line at x = n, the latest draw
  std::optional<double> correlation;  // none when the number was drawn never or always

  // The values as the window shows them (percentages in percent).
  std::optional<double> factor;         // 1000 x slope; none when too steep to show
  std::optional<double> determination;  // r squared x 100; none without a correlation
  double frequency = 0;                 // mean y x 100: the share of draws with the number
  double expected = 0;                  // countedPerDraw / 49 x 100: the share by chance

  std::string factorText;         // 1000 x slope, 2 decimals, at least 7 characters
  std::string correlationText;    // 4 decimals, at least 8 characters
  std::string determinationText;  // "{" r squared in percent, 3 decimals "%}"
  std::string frequencyText;      // drawn share in percent, 2 decimals, then "%"
  std::string expectedText;       // "{14.29%}" or "{12.24%}"
};

// Period k = 1..5 (past 2 years .. past 6 weeks); x runs 1..n over the period's draws.
PeriodRegression regressPeriod(const HitFlags& hits, int k, int countedPerDraw);

// Fixed-point text rounded to the nearest value with `decimals` decimals; a value that
// rounds to zero carries no minus sign.
std::string fixedText(double value, int decimals);

}  // namespace kv::core
