// Draw statistics: the five make-ups of the six regular numbers (odd, low, sum, neighbours,
// tens) in two columns of rows, each class with the draws that fell in it, as a bar and a
// count, beside the exact average of a fair draw, as a frame and a count; each make-up's
// chi-square p on its title line, and the tests in plain words under the tables.
#include "ui/views/DrawStatisticsView.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/FairDraw.h"
#include "core/FairDrawSentences.h"
#include "platform/Translate.h"
#include "core/Regression.h"
#include "core/TimePeriod.h"
#include "ui/FairDrawParts.h"

namespace kv::ui {

using platform::DeviceContext;

namespace {

// The make-up is of the six regular numbers: no bonus buttons, only Exit.
// Where the tables go: the column, the top of the title line, and whether the table heads
// its column (the first of each carries the column titles).
struct TablePlace {
  int x, y;
  bool headsColumn;
};
constexpr TablePlace kPlaces[] = {
    {10, 22, true}, {10, 148, false}, {325, 22, true}, {325, 148, false}, {325, 229, false}};

constexpr int kBarOffset = 58;   // from the column's left to its bars
constexpr int kBarLength = 150;  // the longest bar
constexpr int kDrawnRight = 250;  // right end of the drawn counts, from the column's left
constexpr int kFairRight = 300;   // right end of the fair averages
// The column titles end where the numbers under them end ("Drawn" is 39 px, "Fair" 23).
constexpr int kDrawnTitle = kDrawnRight - 39;
constexpr int kFairTitle = kFairRight - 23;
constexpr int kTestLeft = 135;  // the p of the test, after the longest title

// The lines of a sentence broken between words, each at most `width` characters; a share
// stays whole with what it names ("84 % (neighbours)").
std::vector<std::string> wrapped(const std::string& sentence, size_t width) {
  const auto breaks = [&](size_t at) {
    return sentence[at] == ' ' && sentence[at - 1] != '%' && sentence[at + 1] != '%';
  };
  std::vector<std::string> lines;
  size_t start = 0;
  while (sentence.size() - start > width) {
    size_t cut = start + width;
    while (cut > start && !breaks(cut)) --cut;
    if (cut == start) cut = sentence.find(' ', start + width);
    if (cut == std::string::npos) break;
    lines.push_back(sentence.substr(start, cut - start));
    start = cut + 1;
  }
  lines.push_back(sentence.substr(start));
  return lines;
}

void drawTable(DeviceContext& dc, const core::MakeupTable& table, TablePlace at, double scale) {
  writeText(dc, at.x, at.y, std::string(table.title), colour::DarkBlue);
  if (table.test.tested())
    writeText(dc, at.x + kTestLeft, at.y, "p = " + core::fixedText(table.test.p, 3),
              colour::DarkRed);
  else
    writeText(dc, at.x + kTestLeft, at.y, "no test", colour::Grey);
  if (at.headsColumn) {
    writeText(dc, at.x + kDrawnTitle, at.y, "Drawn", colour::Grey);
    writeText(dc, at.x + kFairTitle, at.y, "Fair", colour::Grey);
  }
  int y = at.y + kRowHeight;
  for (const auto& c : table.classes) {
    writeText(dc, at.x, y, c.label, colour::DarkRed);
    drawObservedRow(dc, at.x + kBarOffset, y, c.observed, c.expected, scale);
    writeNumber(dc, at.x + kDrawnRight, y, std::to_string(c.observed), colour::DarkBlue);
    // From 10,000 on, whole numbers: a long history's averages keep clear of its counts.
    writeNumber(dc, at.x + kFairRight, y, core::fixedText(c.expected, c.expected < 10000 ? 1 : 0),
                colour::DarkBlue);
    y += kRowHeight;
  }
}

}  // namespace

void paintDrawStatistics(DeviceContext& dc, const AppState& s) {
  dc.setBkColor(colour::BackgroundGrey);
  drawBox(dc, 1, 1, 637, 439, 3, colour::Red);
  const auto period = chosenPeriod(s);
  const auto tables = core::drawMakeup(period);
  writeText(dc, 10, 5, "Make-Up of the Six Regular Numbers", colour::DarkBlue);
  writeText(dc, 450, 5, core::periodCaption(s.timePeriod, static_cast<int>(period.size())),
            colour::DarkRed);

  // One scale for every table, so that bars compare across them.
  double largest = 1;
  for (const auto& table : tables)
    for (const auto& c : table.classes)
      largest = std::max({largest, double(c.observed), c.expected});
  const double scale = kBarLength / largest;
  for (size_t t = 0; t < tables.size() && t < std::size(kPlaces); ++t)
    drawTable(dc, tables[t], kPlaces[t], scale);

  drawRowKey(dc, 10, 290, "Fair Draw: its Average");
  writeText(dc, 10, 325,
            "Fair: each Class's exact Share of all 13,983,816 Sets of Six, times the Draws; "
            "p: Chi-Square Test.",
            colour::DarkBlue);
  int y = 340;
  // Translated whole, then broken into lines.
  for (const std::string& line : wrapped(platform::tr(core::makeupSentence(tables)), 92)) {
    writeText(dc, 10, y, platform::shownAsIs(line), colour::Blue);
    y += kRowHeight;
  }
}

}  // namespace kv::ui
