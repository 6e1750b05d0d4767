// The reports of the three fair-draw windows: the same core functions over the same period
// of the archive, the same figures and sentences, laid out as a Report.
#include <span>
#include <string>

#include "app/ReportAnalyses.h"
#include "core/FairDraw.h"
#include "core/FairDrawSentences.h"
#include "core/Regression.h"

namespace kv::app {

namespace {

// A report covering the last `records` of the archive.
Report lastStretch(const core::DrawHistory& history, size_t records) {
  Report r;
  r.draws = static_cast<int>(records);
  r.firstDraw = history.archiveCount() - r.draws;
  r.lastDraw = history.archiveCount() - 1;
  return r;
}

JsonValue combinationJson(const core::Combination& c) {
  JsonValue numbers = {c.numbers[0], c.numbers[1]};
  if (c.numbers[2] != 0) numbers.push_back(c.numbers[2]);
  return {{"numbers", std::move(numbers)}, {"count", c.count}};
}

std::string numbersText(const core::Combination& c) {
  std::string text = std::to_string(c.numbers[0]) + "-" + std::to_string(c.numbers[1]);
  if (c.numbers[2] != 0) text += "-" + std::to_string(c.numbers[2]);
  return text;
}

}  // namespace

Report statisticsReport(const ReportInput& in) {
  const auto period = core::periodRecords(in.history, in.request.timePeriod);
  Report r = lastStretch(in.history, period.size());
  r.summary = "fair: the class's share of the 13,983,816 sets of six numbers, times the draws";
  r.table.columns = {{"makeup", true}, {"class", true}, {"combinations"}, {"drawn"}, {"fair"}};
  for (const core::MakeupTable& table : core::drawMakeup(period))
    for (const core::MakeupClass& c : table.classes)
      r.table.rows.push_back({textCell(std::string(table.title)), textCell(c.label),
                              {std::to_string(c.combinations), c.combinations},
                              numberCell(c.observed), decimalCell(c.expected, 1)});
  r.rowsKey = "classes";
  return r;
}

Report expectedReport(const ReportInput& in) {
  const auto period = core::periodRecords(in.history, in.request.timePeriod);
  Report r = lastStretch(in.history, period.size());
  const core::NumberFairness f = core::numberFairness(period, in.request.countedPerDraw);
  r.summary = "fair draw: " + core::fixedText(f.expected, 1) +
              " times each number, 95 % of counts " + std::to_string(f.bandLow) + " to " +
              std::to_string(f.bandHigh) + "; chi-square " + core::fixedText(f.chi2, 2) +
              " with 48 degrees of freedom, p = " + core::fixedText(f.p, 3) + "\n" +
              core::fairnessSentence(f.p);
  r.values["expected"] = f.expected;
  r.values["band"] = {f.bandLow, f.bandHigh};
  r.values["chi2"] = f.chi2;
  r.values["p"] = f.p;
  r.table.columns = {{"number"}, {"count", false, "counts"}, {"band", true, "outside"}};
  for (int n = 1; n <= core::kHighestNumber; ++n) {
    const bool outside = f.outside[static_cast<size_t>(n)];
    r.table.rows.push_back({numberCell(n), numberCell(f.counts[static_cast<size_t>(n)]),
                            {outside ? "outside" : "", outside}});
  }
  return r;
}

Report pairsReport(const ReportInput& in) {
  const auto period = core::periodRecords(in.history, in.request.timePeriod);
  Report r = lastStretch(in.history, period.size());
  const core::TogetherStats t = core::drawnTogether(period, in.request.countedPerDraw);
  r.summary = "fair draw: " + core::fixedText(t.pairExpected, 2) +
              " times each of the 1176 pairs, " + core::fixedText(t.tripleExpected, 2) +
              " times each of the 18,424 triples";
  if (t.draws > 0)
    r.summary += "\n" + core::surpriseSentence("pair", t.pairs[0].count, t.pairSurprise) + "\n" +
                 core::surpriseSentence("triple", t.triples[0].count, t.tripleSurprise);
  r.values["pairExpected"] = t.pairExpected;
  r.values["tripleExpected"] = t.tripleExpected;
  r.values["pairSurprise"] = t.pairSurprise;
  r.values["tripleSurprise"] = t.tripleSurprise;
  JsonValue pairs = JsonValue::array(), triples = JsonValue::array();
  r.table.columns = {{"together", true}, {"numbers", true}, {"count"}, {"fair"}};
  for (const core::Combination& c : t.pairs) {
    pairs.push_back(combinationJson(c));
    r.table.rows.push_back({textCell("pair"), textCell(numbersText(c)), numberCell(c.count),
                            decimalCell(t.pairExpected, 2)});
  }
  for (const core::Combination& c : t.triples) {
    triples.push_back(combinationJson(c));
    r.table.rows.push_back({textCell("triple"), textCell(numbersText(c)), numberCell(c.count),
                            decimalCell(t.tripleExpected, 2)});
  }
  r.values["pairs"] = std::move(pairs);
  r.values["triples"] = std::move(triples);
  return r;
}

}  // namespace kv::app
