// The trend graph's computation: the line that falls one pixel for each draw without the
// tested number and rises by a larger step for each draw with it, over up to 600 draws
// from a start draw; and the texts of its heading.
#pragma once
#include <string>
#include <vector>

#include "core/DrawHistory.h"

namespace kv::core {

inline constexpr int kTrendMaxDraws = 600;
inline constexpr int kTrendZeroLevel = 220;  // y of the zero line
inline constexpr int kTrendStartX = 7;       // x of the line's starting point

struct TrendPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const TrendPoint&, const TrendPoint&) = default;
};

// The change of the level for a draw holding the tested number: 1 - 49 / countedPerDraw.
double trendStep(int countedPerDraw);

// The points after the start point (7, 220), one per draw from selectedDraw on, at most
// 600 and never past the last archive record.
std::vector<TrendPoint> traceTrend(const DrawHistory& history, int selectedDraw, int testedNumber,
                                   int countedPerDraw);

// The last draw of the graph: min(selectedDraw + 599, archiveCount - 1).
int trendEndDraw(int archiveCount, int selectedDraw);
// "600  Draws" when more than 600 draws are available, "1 Draw", else "N  Draws".
std::string trendCountText(int archiveCount, int selectedDraw);
// The date of the end draw, with two blanks after the day name: "Saturday  October 21, 1989".
std::string trendEndDateText(int archiveCount, int selectedDraw);

}  // namespace kv::core
