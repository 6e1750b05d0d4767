// Every report against its window: for one table of settings, the numbers a report prints
// as JSON are the numbers its window draws (read back from a RecordingDC), on the built-in
// history and on the history brought up to date.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/Report.h"
#include "app/ReportOutput.h"
#include "core/ArchiveFrequency.h"
#include "core/DrawsFile.h"
#include "core/Regression.h"
#include "platform/RecordingDC.h"
#include "ui/Draw.h"
#include "ui/FairDrawParts.h"
#include "ui/views/ConjunctionView.h"
#include "ui/views/DrawStatisticsView.h"
#include "ui/views/FrequencyAnalyzerView.h"
#include "ui/views/FrequencyChartView.h"
#include "ui/views/ObservedExpectedView.h"
#include "ui/views/OverdueView.h"
#include "ui/views/PairsTriplesView.h"
#include "ui/views/PatternsView.h"
#include "ui/views/RegressionView.h"
#include "ui/views/SkippingHabitView.h"
#include "ui/views/TrendGraphView.h"

namespace kv::app {
namespace {

using core::DrawHistory;
using platform::DrawCall;
using platform::PenStyle;
using platform::RecordingDC;
using ui::AppState;
using ui::Color;
namespace colour = ui::colour;

// ---- Reading a window's drawing back ---------------------------------------------------

std::vector<DrawCall> lines(const RecordingDC& dc, int width, PenStyle style, Color colour) {
  // Selects lines by their exact pen, which is how bars, ticks and curves are told apart in the
  // recording. The order of the recorded calls is kept, and the trend's points depend on it.
  std::vector<DrawCall> out;
  for (const DrawCall& c : dc.ofKind(DrawCall::Kind::Line))
    if (c.pen.width == width && c.pen.style == style && c.pen.color == colour) out.push_back(c);
  return out;
}

// The position must match exactly. The result is empty where nothing was written, and the callers
// give that their own meaning: a count of 0 in the skip table, a "?" in the regression rows.
std::optional<std::string> textAt(const RecordingDC& dc, int x, int y) {
  std::optional<std::string> found;
  for (const DrawCall& c : dc.ofKind(DrawCall::Kind::Text))
    if (c.x1 == x && c.y1 == y) found = c.text;  // the last text written there stays
  return found;
}

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. The -1 lets the
// case go on after the failure has been recorded.
int numberAt(const RecordingDC& dc, int x, int y) {
  const std::optional<std::string> text = textAt(dc, x, y);
  EXPECT_TRUE(text) << "no text at " << x << "," << y;
  return text ? std::stoi(*text) : -1;
}

// The bar charts put number n's bar at x = 12n + 39, from y 355 up to its top (356 for none).
std::vector<int> barHeights(const RecordingDC& dc, Color colour) {
  // An entry stays at -1 when no bar is found for its number, which differs from the 0 of a bar
  // without height. For example, a line at x 123 belongs to number 7, since 12 * 7 + 39 = 123, and
  // a top at y 335 gives a height of 20.
  std::vector<int> heights(core::kHighestNumber + 1, -1);
  for (const DrawCall& c : lines(dc, 3, PenStyle::Solid, colour))
    if (c.y1 == 355 && c.x1 == c.x2 && (c.x1 - 39) % 12 == 0)
      heights[static_cast<size_t>((c.x1 - 39) / 12)] = c.y2 == 356 ? 0 : 355 - c.y2;
  return heights;
}

// Removes the characters of `strip` from both ends and leaves those inside alone, so " {12.50%}"
// becomes "12.50" when braces and the percent sign are among them.
std::string trimmed(std::string text, std::string_view strip = " ") {
  while (!text.empty() && strip.find(text.front()) != std::string_view::npos) text.erase(0, 1);
  while (!text.empty() && strip.find(text.back()) != std::string_view::npos) text.pop_back();
  return text;
}

// ---- What each window shows, and the same from its report -----------------------------

// The counts from the bars: the first tick above the foot stands one count unit up.
JsonValue frequencyWindow(AppState& s) {
  RecordingDC dc;
  ui::paintFrequencyAnalyzer(dc, s);
  // The label at the foot of the axis is the smallest count, and the bars show just what lies
  // above it.
  const int smallest = numberAt(dc, 8, 350);
  int firstTick = 0;
  // Screen y grows downwards, so the largest y among the thin lines is the tick nearest the foot.
  for (const DrawCall& c : lines(dc, 1, PenStyle::Solid, colour::Purple))
    firstTick = std::max(firstTick, c.y1);
  const int scale = 355 - firstTick;
  JsonValue counts = JsonValue::array();
  const std::vector<int> heights = barHeights(dc, colour::Purple);
  // With a foot label of 20 and a first tick at y 348, the scale is 7 pixels a count, and a bar of
  // 35 pixels reads as 20 + 35 / 7 = 25.
  for (int n = 1; n <= core::kHighestNumber; ++n)
    counts.push_back(smallest + heights[static_cast<size_t>(n)] / scale);
  return {{"counts", counts}};
}
// Also serves the skip table, whose report keeps its hundred counts under the same key.
JsonValue countsReported(const JsonValue& report) { return {{"counts", report["counts"]}}; }

// The counts from the bars and a labelled tick; the tested number's own is its drawn count.
JsonValue conjunctionWindow(AppState& s) {
  RecordingDC dc;
  ui::paintConjunctionAnalyzer(dc, s, ui::kNoConjunctionClick);
  const int drawn = numberAt(dc, 558, 5);
  const int smallest = numberAt(dc, 8, 348);
  int scale = 0;
  // Takes the first axis label recorded above the foot and divides its distance by the counts
  // between the two. With 20 at the foot and a 24 at y 327, that is 20 pixels for 4 counts, or 5 a
  // count. The other labels are skipped once the scale is set.
  for (const DrawCall& c : dc.ofKind(DrawCall::Kind::Text))
    if (c.x1 == 8 && c.y1 < 348 && scale == 0)
      scale = (347 - c.y1) / (std::stoi(c.text) - smallest);
  // A failed expectation does not stop the function, so the division below uses at least 1 and
  // cannot divide by zero.
  EXPECT_GT(scale, 0);
  const std::vector<int> heights = barHeights(dc, colour::DarkBlue);
  JsonValue counts = JsonValue::array();
  for (int n = 1; n <= core::kHighestNumber; ++n)
    counts.push_back(n == s.testedNumber ? drawn
                                         : smallest + heights[static_cast<size_t>(n)] / std::max(scale, 1));
  return {{"drawn", drawn}, {"counts", counts}};
}
JsonValue conjunctionReported(const JsonValue& report) {
  return {{"drawn", report["drawn"]}, {"counts", report["counts"]}};
}

// The five rows of values as written, without the padding, braces and percent signs.
JsonValue regressionWindow(AppState& s) {
  RecordingDC dc;
  ui::paintRegressionAnalyzer(dc, s);
  JsonValue periods = JsonValue::array();
  for (int k = 1; k <= 5; ++k) {
    // The five rows stand at y 18, 33, 48, 63 and 78.
    const int y = 15 * k + 3;
    // Dashes are not stripped, so a placeholder such as "--.---" survives and can be compared. A
    // missing text becomes "?", which matches no value of the report.
    const auto at = [&](int x) { return trimmed(textAt(dc, x, y).value_or("?"), " {}%"); };
    periods.push_back({{"factor", at(205)},
                       {"correlation", at(310)},
                       {"determination", at(370)},
                       {"frequency", at(510)},
                       {"expected", at(570)}});
  }
  return {{"periods", periods}};
}
JsonValue regressionReported(const JsonValue& report) {
  // Formats a value of the report with the decimals its column has in the window, so the two are
  // compared at the precision that is shown. A null becomes the placeholder of that column, which
  // for the last two is an empty text.
  const auto text = [](const JsonValue& v, int decimals, const char* missing) {
    return v.is_null() ? std::string(missing) : core::fixedText(v.get<double>(), decimals);
  };
  JsonValue periods = JsonValue::array();
  for (const JsonValue& p : report["periods"])
    periods.push_back({{"factor", text(p["factor"], 2, "---.--")},
                       {"correlation", text(p["correlation"], 4, "--.---")},
                       {"determination", text(p["determination"], 3, "--.---")},
                       {"frequency", text(p["frequency"], 2, "")},
                       {"expected", text(p["expected"], 2, "")}});
  return {{"periods", periods}};
}

// The ratings where the bars end on the axis, 33 pixels a point.
JsonValue overdueWindow(AppState& s) {
  RecordingDC dc;
  ui::paintOverdueChart(dc, s);
  const std::vector<int> heights = barHeights(dc, colour::DarkRed);
  JsonValue ratings = JsonValue::array();
  // A bar of 66 pixels is a rating of 2. Dividing by 33.0 keeps a fraction for a height that is
  // off by some pixels, where a division of integers would hide it.
  for (int n = 1; n <= core::kHighestNumber; ++n)
    ratings.push_back(heights[static_cast<size_t>(n)] / 33.0);
  return {{"ratings", ratings}};
}
JsonValue overdueReported(const JsonValue& report) { return {{"ratings", report["ratings"]}}; }

// The foot label and the bar heights; from the report, the heights its counts give on the
// chart's fractional scale.
JsonValue chartWindow(AppState& s) {
  RecordingDC dc;
  ui::paintFrequencyChart(dc, s);
  std::vector<int> heights = barHeights(dc, colour::Purple);
  // Entry 0 belongs to no number, so it is dropped and the list runs from 1 to 49 like the one
  // made from the report.
  heights.erase(heights.begin());
  return {{"smallest", numberAt(dc, 3, 355)}, {"heights", heights}};
}
JsonValue chartReported(const JsonValue& report) {
  core::ArchiveCounts counts{};
  // The JSON array starts with number 1 at index 0, while ArchiveCounts is indexed by the number
  // itself.
  for (int n = 1; n <= core::kHighestNumber; ++n)
    counts[static_cast<size_t>(n)] = report["counts"][static_cast<size_t>(n - 1)].get<int>();
  const core::ChartScale scale = core::chartScale(counts);
  std::vector<int> heights;
  // The cast cuts the height down to a whole pixel: 7 counts above the smallest at a scale of 2.5
  // are 17.5, drawn as 17. Heights are compared because a count cannot simply be divided back out
  // of such a value.
  for (int n = 1; n <= core::kHighestNumber; ++n)
    heights.push_back(static_cast<int>((counts[static_cast<size_t>(n)] - scale.smallest) * scale.scale));
  return {{"smallest", scale.smallest}, {"heights", heights}};
}

// The dates of the columns holding a yellow mark (column x = 3i + 5 is RecentDraws record
// i, archive index archiveCount - 209 + i).
JsonValue patternsWindow(AppState& s) {
  RecordingDC dc;
  std::int16_t noClick = ui::kNoPatternsClick;
  ui::drawPatternsGrid(dc, s, noClick);
  JsonValue dates = JsonValue::array();
  // On the built-in history x 5 is record 0, archive index 1345 - 209 = 1136, and x 629 is record
  // 208, index 1344, the last draw. The dates are collected in drawing order, so the report must
  // list its hits in that order too.
  for (const DrawCall& c : dc.ofKind(DrawCall::Kind::Rectangle))
    if (c.pen.color == colour::Yellow)
      dates.push_back(core::archiveDrawDate(s.history.archiveCount() - 209 + (c.x1 - 5) / 3));
  return {{"dates", dates}};
}
JsonValue patternsReported(const JsonValue& report) {
  JsonValue dates = JsonValue::array();
  for (const JsonValue& hit : report["hits"]) dates.push_back(hit["date"]);
  return {{"dates", dates}};
}

// The hundred cells: row r, column c holds the skips of 10r + c draws; empty is none.
JsonValue skipsWindow(AppState& s) {
  RecordingDC dc;
  ui::paintSkipTable(dc, s);
  JsonValue counts = JsonValue::array();
  for (int skip = 0; skip < 100; ++skip) {
    // A skip of 37 draws is in row 3, column 7, so its text is looked for at x 40 * 7 + 147 = 427
    // and y 30 * 3 + 70 = 160.
    const auto text = textAt(dc, 40 * (skip % 10) + 147, 30 * (skip / 10) + 70);
    counts.push_back(text ? std::stoi(*text) : 0);
  }
  return {{"counts", counts}};
}

// The trend line's points as heights over the zero line at y 220.
JsonValue trendWindow(AppState& s) {
  RecordingDC dc;
  ui::paintTrendGraph(dc, s);
  JsonValue levels = JsonValue::array();
  // The end of a line segment is a point of the trend. As y grows downwards, it is subtracted from
  // the zero line: a segment ending at y 200 gives level 20, one ending at 230 gives -10.
  for (const DrawCall& c : lines(dc, 4, PenStyle::Solid, colour::Red)) levels.push_back(220 - c.y2);
  return {{"levels", levels}};
}
JsonValue trendReported(const JsonValue& report) {
  JsonValue levels = JsonValue::array();
  for (const JsonValue& p : report["points"]) levels.push_back(p["level"]);
  return {{"levels", levels}};
}

// The texts of a column of numbers, top to bottom: those that end at x = `right`.
std::vector<std::string> numberColumn(const RecordingDC& dc, int right, int top, int bottom) {
  // Numbers aligned on the right start at different x positions, so the column is recognised by
  // where a text ends, its start plus its width. `top` is included and `bottom` is not.
  std::vector<std::pair<int, std::string>> found;
  for (const DrawCall& c : dc.ofKind(DrawCall::Kind::Text))
    if (c.x1 + ui::numberWidth(c.text) == right && c.y1 >= top && c.y1 < bottom)
      found.emplace_back(c.y1, c.text);
  // Sorting by y puts the texts in reading order, whatever order they were drawn in.
  std::sort(found.begin(), found.end());
  std::vector<std::string> texts;
  for (const auto& [y, text] : found) texts.push_back(text);
  return texts;
}

std::string textMatching(const RecordingDC& dc, const std::regex& pattern, size_t group) {
  // The match refers to the text of the recorded call, so the group is copied into the returned
  // string while that call still exists. The first text that fits wins, and "?" stands for none.
  std::smatch m;
  for (const DrawCall& c : dc.ofKind(DrawCall::Kind::Text))
    if (std::regex_search(c.text, m, pattern)) return m[group];
  return "?";
}

// The drawn and fair columns of the five tables (the left column, then the right one).
JsonValue statisticsWindow(AppState& s) {
  RecordingDC dc;
  ui::paintDrawStatistics(dc, s);
  JsonValue drawn = JsonValue::array(), fair = JsonValue::array();
  // The drawn counts end at x 260 and 575 and the fair ones at 310 and 625. Reading the left side
  // first sets the order that the classes of the report must have.
  for (int left : {10, 325}) {
    for (const std::string& t : numberColumn(dc, left + 250, 37, 330))
      drawn.push_back(std::stoi(t));
    // The fair values stay as text, because the number of decimals shown depends on their size and
    // is part of what is compared.
    for (const std::string& t : numberColumn(dc, left + 300, 37, 330)) fair.push_back(t);
  }
  return {{"drawn", drawn}, {"fair", fair}};
}
JsonValue statisticsReported(const JsonValue& report) {
  JsonValue drawn = JsonValue::array(), fair = JsonValue::array();
  for (const JsonValue& c : report["classes"]) {
    drawn.push_back(c["drawn"]);
    const double f = c["fair"].get<double>();
    fair.push_back(core::fixedText(f, f < 10000 ? 1 : 0));  // whole from 10,000 on
  }
  return {{"drawn", drawn}, {"fair", fair}};
}

// The counts from the bars on the axis the labels show (at least a pixel a count in the
// cases of the table), the red ones, and the figures as written.
JsonValue expectedWindow(AppState& s) {
  RecordingDC dc;
  ui::paintObservedExpected(dc, s);
  // The labels of the axis end at x 34. They come sorted from top to bottom, so the front one is
  // the highest count on the axis.
  const std::vector<std::string> labels = numberColumn(dc, 34, 0, 400);
  int topY = 400;
  for (const DrawCall& c : dc.ofKind(DrawCall::Kind::Text))
    if (c.x1 + ui::numberWidth(c.text) == 34) topY = std::min(topY, c.y1);
  // The height a label marks lies 7 pixels below the y of its text. A top label of 40 at y 148
  // marks y 155, so 355 - 155 = 200 pixels for 40 counts give a scale of 5. This axis starts at
  // zero, so no smallest count is added later.
  const double scale = double(355 - (topY + 7)) / std::stoi(labels.front());
  // Below one pixel a count, neighbouring counts could have bars of the same height and could not
  // be read back.
  EXPECT_GE(scale, 1.0);
  JsonValue counts = JsonValue::array(), outside = JsonValue::array();
  for (int n = 1; n <= core::kHighestNumber; ++n) {
    int height = 0;
    bool red = false;
    // The colour is not part of the search, since a bar may be red or not; the red ones are those
    // outside the band.
    for (const DrawCall& c : dc.ofKind(DrawCall::Kind::Line))
      if (c.pen.width == 3 && c.y1 == 355 && c.x1 == 12 * n + 39) {
        height = 355 - c.y2;
        red = c.pen.color == colour::Red;
      }
    // Rounding up restores a height that was cut to a whole pixel: at 4.2 pixels a count, 7 counts
    // are 29.4, drawn as 29, and 29 / 4.2 = 6.9 goes back to 7. The small subtraction keeps a
    // quotient that is a hair above a whole number from being raised by one.
    counts.push_back(static_cast<int>(std::ceil(height / scale - 1e-9)));
    outside.push_back(red);
  }
  return {{"counts", counts},
          {"outside", outside},
          {"band", textMatching(dc, std::regex("Counts (\\d+ to \\d+)"), 1)},
          {"chi2", textMatching(dc, std::regex("Chi-Square = ([0-9.]+)"), 1)},
          {"p", textMatching(dc, std::regex("p = ([0-9.]+)"), 1)}};
}
JsonValue expectedReported(const JsonValue& report) {
  // The figures are put into the wording and the decimals of the window, so its texts can be
  // compared as they stand: the band as "a to b", chi-square with two decimals and p with three.
  return {{"counts", report["counts"]},
          {"outside", report["outside"]},
          {"band", std::to_string(report["band"][0].get<int>()) + " to " +
                       std::to_string(report["band"][1].get<int>())},
          {"chi2", core::fixedText(report["chi2"].get<double>(), 2)},
          {"p", core::fixedText(report["p"].get<double>(), 3)}};
}

// The lists as written: "a - b" and "a - b - c" with their counts.
JsonValue pairsWindow(AppState& s) {
  RecordingDC dc;
  ui::paintPairsTriples(dc, s);
  JsonValue lists = JsonValue::object();
  // Gives for both lists the key used in the report, the x where the numbers start and the x where
  // the counts end.
  for (auto [key, left, countRight] : {std::tuple{"pairs", 10, 90}, {"triples", 325, 435}}) {
    const std::vector<std::string> counts = numberColumn(dc, countRight, 37, 340);
    JsonValue list = JsonValue::array();
    size_t row = 0;
    // A row of a list starts at the left edge with a digit, which leaves out the headings. "3 - 17
    // - 40" is split at the spaces and gives 3, 17 and 40 without the dashes.
    for (const DrawCall& c : dc.ofKind(DrawCall::Kind::Text)) {
      const bool listed =
          c.x1 == left && c.y1 >= 37 && std::isdigit(static_cast<unsigned char>(c.text[0]));
      if (!listed) continue;
      JsonValue numbers = JsonValue::array();
      std::istringstream words(c.text);
      for (std::string word; words >> word;)
        if (word != "-") numbers.push_back(std::stoi(word));
      // Row and count are joined by position. The counts are sorted by height while the rows come
      // in drawing order, so this needs the list to be drawn from top to bottom. A row without a
      // count gets -1.
      list.push_back(
          {{"numbers", numbers}, {"count", row < counts.size() ? std::stoi(counts[row]) : -1}});
      ++row;
    }
    lists[key] = list;
  }
  return lists;
}
JsonValue pairsReported(const JsonValue& report) {
  return {{"pairs", report["pairs"]}, {"triples", report["triples"]}};
}

// ---- The table -------------------------------------------------------------------------

struct Path {
  // One kind of report with the two functions that make it comparable. The name is the first word
  // of the command line and also the "kind" expected in the JSON.
  const char* kind;
  bool number, period, at, from;  // the options of the kind besides --bonus
  // `window` paints from the state and reads the drawing back, and `reported` takes the same
  // values out of the JSON. Both must build the same keys in the same shape, because the results
  // are compared as a whole.
  std::function<JsonValue(AppState&)> window;
  std::function<JsonValue(const JsonValue&)> reported;
  // Last and with a default, so that just the statistics entry has to say otherwise.
  bool bonus = true;  // the kind takes --bonus
};

const Path kFrequency{"frequency", false, true, false, false, frequencyWindow, countsReported};
const Path kRegression{"regression", true, false, false, false, regressionWindow,
                       regressionReported};
const Path kConjunction{"conjunction", true, true, false, false, conjunctionWindow,
                        conjunctionReported};
const Path kOverdue{"overdue", false, false, false, false, overdueWindow, overdueReported};
const Path kChart{"chart", false, false, true, false, chartWindow, chartReported};
const Path kPatterns{"patterns", true, false, false, false, patternsWindow, patternsReported};
// Shares countsReported with the frequency kind, as both reports hold a plain list of counts.
const Path kSkips{"skips", true, true, false, false, skipsWindow, countsReported};
const Path kTrend{"trend", true, false, false, true, trendWindow, trendReported};
const Path kStatistics{"statistics", false, true, false, false, statisticsWindow,
                       statisticsReported, false};
const Path kExpected{"expected", false, true, false, false, expectedWindow, expectedReported};
const Path kPairs{"pairs", false, true, false, false, pairsWindow, pairsReported};

// Negative values count from the end, so one table fits histories of different length.
constexpr int kLast = -1;  // the last draw of the history
constexpr int kNextToLast = -2;

struct Case {
  // A reference to one of the constants above, which live as long as the program, so a case does
  // not copy the functions.
  const Path& path;
  int number = 1;
  // Also the index into kPeriodNames, so the numbers there and here must keep the same order.
  int period = 1;   // TimePeriod; 6 = all
  int counted = 7;  // CountedPerDraw
  int draw = 0;     // --at / --from as an archive index
};

// The columns are number, period, counted and draw. A 1 for a setting that the kind does not take
// is a filler and is not passed on as an option. {kSkips, 13, 6, 7} is number 13 over the whole
// history with the bonus; {kChart, 1, 1, 7, 170} is the chart at archive index 170.
const Case kCases[] = {
    {kFrequency, 1, 1, 7}, {kFrequency, 1, 1, 6}, {kFrequency, 1, 2, 7},
    {kFrequency, 1, 3, 6}, {kFrequency, 1, 4, 7}, {kFrequency, 1, 5, 6},
    {kRegression, 1, 1, 7}, {kRegression, 27, 1, 6}, {kRegression, 49, 1, 7},
    {kConjunction, 7, 1, 7}, {kConjunction, 30, 5, 6}, {kConjunction, 1, 4, 7},
    {kOverdue, 1, 1, 7}, {kOverdue, 1, 1, 6},
    {kChart, 1, 1, 7, 0}, {kChart, 1, 1, 6, 0}, {kChart, 1, 1, 7, 170}, {kChart, 1, 1, 6, 599},
    {kChart, 1, 1, 7, kLast},
    {kPatterns, 1, 1, 7}, {kPatterns, 13, 1, 6}, {kPatterns, 49, 1, 7},
    {kSkips, 13, 6, 7}, {kSkips, 1, 1, 6}, {kSkips, 49, 5, 7}, {kSkips, 20, 3, 6},
    {kTrend, 1, 1, 7, 0}, {kTrend, 27, 1, 6, 744}, {kTrend, 5, 1, 7, kNextToLast},
    {kTrend, 40, 1, 6, kLast},
    {kStatistics, 1, 1}, {kStatistics, 1, 5}, {kStatistics, 1, 6},
    {kExpected, 1, 1, 7}, {kExpected, 1, 2, 6}, {kExpected, 1, 5, 7},
    {kPairs, 1, 1, 7}, {kPairs, 1, 4, 6}, {kPairs, 1, 6, 6},
};

// The empty entry at index 0 makes the periods start at 1; the cases use 1 to 6.
constexpr const char* kPeriodNames[] = {"", "2y", "1y", "6m", "3m", "6w", "all"};

std::string readData(const std::string& name) {
  // Binary mode keeps the stored line ends. A file that does not open gives an empty text without
  // an error at this point.
  std::ifstream in(std::string(KV_SOURCE_DIR) + "/data/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The built-in draws and the 3020 published after them, to November 19, 2025.
DrawHistory broughtUpToDate() {
  const std::string later = readData("lotto649-1996-later.csv");
  // The second file loses its header line before it is joined, because the parser should meet one
  // header, at the top.
  const core::ParsedDraws parsed =
      core::parseDrawsFile(readData("lotto649-1982-1996.csv") + later.substr(later.find('\n') + 1));
  EXPECT_FALSE(parsed.error);
  return DrawHistory::fromArchive(parsed.records);
}

JsonValue reportOf(const DrawHistory& history, const std::vector<std::string>& words) {
  // The views refer to the strings in `words`, which the caller keeps until the report has run.
  std::vector<std::string_view> args(words.begin(), words.end());
  std::ostringstream out, err;
  EXPECT_EQ(runReport(args, history, out, err), 0) << err.str();
  return JsonValue::parse(out.str());
}

void checkEveryCase(const DrawHistory& history) {
  for (const Case& c : kCases) {
    // kLast becomes archiveCount - 1: index 1344 on the built-in history and 4364 on the longer
    // one. Values from 0 up are used as they are.
    const int draw = c.draw >= 0 ? c.draw : history.archiveCount() + c.draw;
    std::vector<std::string> args{c.path.kind, "--format", "json"};
    // Options are added just for kinds that take them, since the command answers one it does not
    // know for a kind with an error instead of a report.
    if (c.path.bonus)
      args.insert(args.end(), {"--bonus", c.counted == 7 ? "included" : "excluded"});
    if (c.path.number) args.insert(args.end(), {"--number", std::to_string(c.number)});
    if (c.path.period) args.insert(args.end(), {"--period", kPeriodNames[c.period]});
    if (c.path.at) args.insert(args.end(), {"--at", core::archiveDrawDate(draw)});
    if (c.path.from) args.insert(args.end(), {"--from", core::archiveDrawDate(draw)});
    std::string shown;
    for (const std::string& a : args) shown += a + " ";
    SCOPED_TRACE(shown);

    // Gives the window a copy of its own, made anew for each case, so that nothing done to it
    // while painting reaches the next case or the report. It is declared before the state that is
    // built on it and so outlives it.
    DrawHistory h = history;
    AppState s(h);
    // The window gets through its state the same settings that the report got as words; a
    // difference between the two sets would look like a wrong report.
    s.testedNumber = static_cast<std::int16_t>(c.number);
    s.timePeriod = static_cast<std::int16_t>(c.period);
    s.countedPerDraw = static_cast<std::int16_t>(c.counted);
    s.selectedDraw = draw;
    const JsonValue report = reportOf(history, args);
    // Compares the two JSON values whole, so a difference in length or order fails too.
    // SCOPED_TRACE adds the command line to the failure.
    EXPECT_EQ(c.path.reported(report), c.path.window(s));
    EXPECT_EQ(report["kind"], c.path.kind);
  }
}

TEST(ReportWindows, BuiltInHistory) { checkEveryCase(DrawHistory::builtIn()); }

// Runs the same table on 4365 draws, where periods counted from the end and the cases with kLast
// land on other draws than in the built-in history.
TEST(ReportWindows, HistoryBroughtUpToDate) { checkEveryCase(broughtUpToDate()); }

}  // namespace
}  // namespace kv::app
