// Regression of the 0/1 hit series of the tested number against the draw's position.
#include "core/Regression.h"

#include <cmath>
#include <cstdio>

#include "core/TimePeriod.h"

namespace kv::core {

namespace {

std::string padLeft(std::string text, size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

}  // namespace

std::string fixedText(double value, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  std::string text = buf;
  // "-0.00" would show a sign the value does not have at this precision.
  if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos)
    text.erase(0, 1);
  return text;
}

HitFlags markHits(const DrawHistory& history, int testedNumber, int countedPerDraw) {
  HitFlags hits{};
  int i = 1;
  for (const DrawRecord& draw : history.recentDraws())
    hits[static_cast<size_t>(i++)] = draw.holds(testedNumber, countedPerDraw) ? 1 : 0;
  return hits;
}

PeriodRegression regressPeriod(const HitFlags& hits, int k, int countedPerDraw) {
  PeriodRegression r;
  r.n = PeriodLength[static_cast<size_t>(k)];
  r.first = PeriodStart[static_cast<size_t>(k)];
  auto y = [&](int t) { return static_cast<double>(hits[static_cast<size_t>(r.first + t - 1)]); };

  double sumX = 0, sumY = 0;
  for (int t = 1; t <= r.n; ++t) {
    sumX += t;
    sumY += y(t);
  }
  r.meanX = sumX / r.n;
  r.meanY = sumY / r.n;
  for (int t = 1; t <= r.n; ++t) {
    const double dx = t - r.meanX;
    const double dy = y(t) - r.meanY;
    r.sxy += dx * dy;
    r.sxx += dx * dx;
    r.syy += dy * dy;
  }
  r.slope = r.sxy / r.sxx;
  r.intercept = r.meanY - r.slope * r.meanX;
  r.endValue = r.n * r.slope + r.intercept;

  const double covariance = r.sxy / r.n;
  const double sx = std::sqrt(r.sxx / r.n);
  const double sy = std::sqrt(r.syy / r.n);
  if (sx != 0 && sy != 0) r.correlation = (covariance / sx) / sy;

  const double rise = (r.endValue - r.intercept) / r.n;
  if (std::fabs(rise) < 10) r.factor = rise * 1000;
  if (r.correlation) r.determination = *r.correlation * *r.correlation * 100;
  r.frequency = r.meanY * 100;
  r.expected = countedPerDraw * 100.0 / kHighestNumber;

  r.factorText = padLeft(r.factor ? fixedText(*r.factor, 2) : " ---.--", 7);
  r.correlationText = padLeft(r.correlation ? fixedText(*r.correlation, 4) : "--.---", 8);
  r.determinationText =
      "{" + padLeft(r.determination ? fixedText(*r.determination, 3) : "--.---", 6) + "%}";
  r.frequencyText = padLeft(fixedText(r.frequency, 2), 5) + "%";
  r.expectedText = countedPerDraw == 7 ? "{14.29%}" : "{12.24%}";
  return r;
}

}  // namespace kv::core
