// Tracing the trend line and composing the trend graph's heading texts.
#include "core/Trend.h"

#include <algorithm>

#include "core/Calendar.h"

namespace kv::core {

double trendStep(int countedPerDraw) { return 1.0 - 49.0 / countedPerDraw; }

std::vector<TrendPoint> traceTrend(const DrawHistory& history, int selectedDraw, int testedNumber,
                                   int countedPerDraw) {
  std::vector<TrendPoint> points;
  const double step = trendStep(countedPerDraw);
  double level = kTrendZeroLevel;
  int x = kTrendStartX;
  const int end = std::min(selectedDraw + kTrendMaxDraws, history.archiveCount());
  for (int k = std::max(selectedDraw, 0); k < end; ++k) {
    ++x;
    level += history.archive(k).holds(testedNumber, countedPerDraw) ? step : 1.0;
    points.push_back({x, static_cast<int>(level)});  // truncated toward zero
  }
  return points;
}

int trendEndDraw(int archiveCount, int selectedDraw) {
  return std::min(selectedDraw + kTrendMaxDraws - 1, archiveCount - 1);
}

std::string trendCountText(int archiveCount, int selectedDraw) {
  const int available = archiveCount - selectedDraw;
  if (available > kTrendMaxDraws) return std::to_string(kTrendMaxDraws) + "  Draws";
  if (available == 1) return "1 Draw";
  return std::to_string(available) + "  Draws";
}

std::string trendEndDateText(int archiveCount, int selectedDraw) {
  const Date date = dateOfArchiveDraw(trendEndDraw(archiveCount, selectedDraw));
  std::string day = std::to_string(date.day());
  if (day.size() == 1) day.insert(0, " ");
  return std::string(DayNames[static_cast<size_t>(date.weekday())]) + "  " +
         MonthNames[static_cast<size_t>(date.month())] + " " + day + ", " +
         std::to_string(date.year());
}

}  // namespace kv::core
