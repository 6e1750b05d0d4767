// Pairs and triples: two lists of rows, the numbers, their count and a bar beside the
// frame of what a fair draw's pair or triple in the same place of its list reaches on
// average (a bound: the top pair of a fair draw is drawn far more often than the average
// pair); under them what a fair draw gives and how rarely it gives a top count like this.
#include "ui/views/PairsTriplesView.h"

#include <algorithm>
#include <vector>

#include "core/FairDraw.h"
#include "core/FairDrawSentences.h"
#include "core/Regression.h"
#include "ui/FairDrawParts.h"

namespace kv::ui {

using platform::DeviceContext;

namespace {

std::string numbersText(const core::Combination& c) {
  std::string text = std::to_string(c.numbers[0]) + " - " + std::to_string(c.numbers[1]);
  if (c.numbers[2] != 0) text += " - " + std::to_string(c.numbers[2]);
  return text;
}

struct ListPlace {
  int x;           // left of the column
  int countRight;  // right end of the counts
  int barLength;   // the longest bar
};

void drawList(DeviceContext& dc, const std::string& title,
              const std::vector<core::Combination>& list, const std::vector<double>& fair,
              ListPlace at) {
  writeText(dc, at.x, 22, title, colour::DarkBlue);
  double largest = 1;
  for (const auto& c : list) largest = std::max(largest, double(c.count));
  for (double f : fair) largest = std::max(largest, f);
  const double scale = at.barLength / largest;
  int y = 22 + kRowHeight;
  for (size_t i = 0; i < list.size(); ++i) {
    const core::Combination& c = list[i];
    writeText(dc, at.x, y, numbersText(c), colour::DarkRed);
    writeNumber(dc, at.countRight, y, std::to_string(c.count), colour::DarkBlue);
    drawObservedRow(dc, at.countRight + 8, y, c.count, i < fair.size() ? fair[i] : 0, scale);
    y += kRowHeight;
  }
}

}  // namespace

void paintPairsTriples(DeviceContext& dc, const AppState& s) {
  dc.setBkColor(colour::BackgroundGrey);
  drawBox(dc, 1, 1, 637, 439, 3, colour::Red);
  // Counting the triples is most of a repaint: each period and bonus setting is counted
  // once, until its records change.
  thread_local core::TogetherMemo memo;
  const core::TogetherStats& t = memo.of(chosenPeriod(s), s.countedPerDraw);
  drawBonusAndPeriod(dc, s, t.draws);

  drawList(dc, "Pairs Drawn Together Most Often", t.pairs, t.pairPlaceFair, {10, 90, 200});
  drawList(dc, "Triples Drawn Together Most Often", t.triples, t.triplePlaceFair,
           {325, 435, 185});
  drawRowKey(dc, 325, 200, "Fair Draw: the same Place, on Average");
  if (!t.pairPlaceFair.empty() && !t.triplePlaceFair.empty()) {
    writeText(dc, 325, 245, "Frames: what a Fair Draw's Pair or Triple in", colour::DarkBlue);
    writeText(dc, 325, 260, "the same Place reaches on Average, at most;", colour::DarkBlue);
    writeText(dc, 325, 275,
              "its Top Pair " + core::fixedText(t.pairPlaceFair[0], 1) + " Times, its Top Triple " +
                  core::fixedText(t.triplePlaceFair[0], 1) + ".",
              colour::DarkBlue);
  }

  writeText(dc, 10, 342,
            "Fair Draw: " + core::fixedText(t.pairExpected, 2) +
                " Times each of the 1176 Pairs, " + core::fixedText(t.tripleExpected, 2) +
                " Times each of the 18,424 Triples.",
            colour::DarkBlue);
  if (t.draws == 0) return;
  writeText(dc, 10, 357, core::surpriseSentence("pair", t.pairs[0].count, t.pairSurprise),
            colour::Blue);
  writeText(dc, 10, 372, core::surpriseSentence("triple", t.triples[0].count, t.tripleSurprise),
            colour::Blue);
}

}  // namespace kv::ui
