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
  // Assumes the period ends at the newest record, so the two indices come from the count alone:
  // 104 records of an archive of 4000 give 3896 to 3999. With no records firstDraw lands one past
  // lastDraw, so neither may be turned into a date unless draws is above 0.
  Report r;
  r.draws = static_cast<int>(records);
  r.firstDraw = history.archiveCount() - r.draws;
  r.lastDraw = history.archiveCount() - 1;
  return r;
}

// A third number of 0 marks a pair, since drawn numbers start at 1. A pair therefore gets an array
// of two numbers and a triple one of three, with no 0 in the output.
JsonValue combinationJson(const core::Combination& c) {
  JsonValue numbers = {c.numbers[0], c.numbers[1]};
  if (c.numbers[2] != 0) numbers.push_back(c.numbers[2]);
  // A list made only of name and value couples becomes a JSON object; the list of plain numbers
  // above becomes an array.
  return {{"numbers", std::move(numbers)}, {"count", c.count}};
}

// Uses the same mark for a pair as combinationJson: 3, 17, 0 gives "3-17" and 3, 17, 42 gives
// "3-17-42".
std::string numbersText(const core::Combination& c) {
  std::string text = std::to_string(c.numbers[0]) + "-" + std::to_string(c.numbers[1]);
  if (c.numbers[2] != 0) text += "-" + std::to_string(c.numbers[2]);
  return text;
}

}  // namespace

Report statisticsReport(const ReportInput& in) {
  const auto period = core::periodRecords(in.history, in.request.timePeriod);
  Report r = lastStretch(in.history, period.size());
  const std::vector<core::MakeupTable> tables = core::drawMakeup(period);
  // The summary grows by whole sentences with a newline before each, because the text form splits
  // it at newlines and translates each line by itself.
  r.summary = "fair: the class's share of the 13,983,816 sets of six numbers, times the draws";
  // Each make-up's chi-square test: in the text a line of its own, in JSON an object.
  JsonValue tests = JsonValue::array();
  for (const core::MakeupTable& table : tables) {
    const core::MakeupTest& t = table.test;
    r.summary += "\n" + std::string(table.title) + ": ";
    // An untested make-up has no figures to show, so the text says so and the JSON object below
    // holds null for chi2 and p. The ending changes for exactly one degree of freedom.
    r.summary += t.tested() ? "chi-square " + core::fixedText(t.chi2, 2) + " with " +
                                  std::to_string(t.degrees()) +
                                  (t.degrees() == 1 ? " degree" : " degrees") +
                                  " of freedom, p = " +
                                  core::fixedText(t.p, 3)
                            : "too few draws for a test";
    tests.push_back({{"makeup", table.title},
                     {"groups", t.groups},
                     {"chi2", t.tested() ? JsonValue(t.chi2) : JsonValue()},
                     {"p", t.tested() ? JsonValue(t.p) : JsonValue()}});
  }
  r.summary += "\n" + core::makeupSentence(tables);
  r.values["tests"] = std::move(tests);
  r.table.columns = {{"makeup", true}, {"class", true}, {"combinations"}, {"drawn"}, {"fair"}};
  // The tables are flattened into one, so each row repeats its make-up's title and can be read or
  // sorted without its neighbours.
  for (const core::MakeupTable& table : tables)
    for (const core::MakeupClass& c : table.classes)
      r.table.rows.push_back({textCell(std::string(table.title)), textCell(c.label),
                              {std::to_string(c.combinations), c.combinations},
                              numberCell(c.observed), decimalCell(c.expected, 1)});
  // Makes the JSON form write the rows as objects under "classes", keyed by the column names;
  // without it they would be missing there.
  r.rowsKey = "classes";
  return r;
}

// Tests the counts of the single numbers over the period. countedPerDraw goes into the core
// function, so the expected count, the band and the chi-square follow --bonus along with the
// counts themselves.
Report expectedReport(const ReportInput& in) {
  const auto period = core::periodRecords(in.history, in.request.timePeriod);
  Report r = lastStretch(in.history, period.size());
  const core::NumberFairness f = core::numberFairness(period, in.request.countedPerDraw);
  // bandCoverage is a fraction, shown here as a percentage (0.953 becomes 95.3 %) but stored as
  // the fraction in the JSON values. The 48 degrees of freedom are the 49 numbers less one,
  // written into the sentence, so they must change if the range of numbers does.
  r.summary = "fair draw: " + core::fixedText(f.expected, 1) + " times each number, " +
              core::fixedText(f.bandCoverage * 100, 1) + " % of counts " +
              std::to_string(f.bandLow) + " to " + std::to_string(f.bandHigh) + ", " +
              core::fixedText(f.outsideExpected, 1) + " numbers outside on average; chi-square " +
              core::fixedText(f.chi2, 2) + " with 48 degrees of freedom, p = " +
              core::fixedText(f.p, 3) + "\n" + core::fairnessSentence(f.p);
  r.values["expected"] = f.expected;
  r.values["band"] = {f.bandLow, f.bandHigh};
  r.values["bandCoverage"] = f.bandCoverage;
  r.values["outsideExpected"] = f.outsideExpected;
  r.values["chi2"] = f.chi2;
  r.values["p"] = f.p;
  // No rowsKey is set; the JSON form gets two plain arrays, "counts" and "outside", whose element
  // 0 belongs to number 1. The last column needs a JSON name other than its heading, because
  // "band" already holds the two limits and would be overwritten.
  r.table.columns = {{"number"}, {"count", false, "counts"}, {"band", true, "outside"}};
  for (int n = 1; n <= core::kHighestNumber; ++n) {
    // The core arrays are indexed by the number itself, so the loop starts at 1 and entry 0 is not
    // read.
    const bool outside = f.outside[static_cast<size_t>(n)];
    r.table.rows.push_back({numberCell(n), numberCell(f.counts[static_cast<size_t>(n)]),
                            {outside ? "outside" : "", outside}});
  }
  return r;
}

// Puts pairs and triples through the same steps: a summary line, values for JSON, then rows in one
// shared table. A period without draws still gives a report, with the expected counts but no
// sentences about a top pair or triple.
Report pairsReport(const ReportInput& in) {
  const auto period = core::periodRecords(in.history, in.request.timePeriod);
  Report r = lastStretch(in.history, period.size());
  const core::TogetherStats t = core::drawnTogether(period, in.request.countedPerDraw);
  // The totals are fixed by the 49 numbers: 49 x 48 / 2 = 1176 pairs and 49 x 48 x 47 / 6 = 18,424
  // triples.
  r.summary = "fair draw: " + core::fixedText(t.pairExpected, 2) +
              " times each of the 1176 pairs, " + core::fixedText(t.tripleExpected, 2) +
              " times each of the 18,424 triples";
  // The first entry of each list is read as its top one, which needs at least one draw; without
  // this test an empty list would be indexed.
  if (t.draws > 0)
    r.summary += "\n" + core::surpriseSentence("pair", t.pairs[0].count, t.pairSurprise) + "\n" +
                 core::surpriseSentence("triple", t.triples[0].count, t.tripleSurprise);
  if (t.draws > 0)
    r.summary += "\nfair draw's top pair: at most " + core::fixedText(t.pairPlaceFair[0], 1) +
                 " times on average, its top triple at most " +
                 core::fixedText(t.triplePlaceFair[0], 1) +
                 " (fair place: the same bound for each place of the lists)";
  // Each average beside what a fair draw's top one reaches, at most, on average.
  const auto top = [&](const std::vector<double>& places) {
    // The test comes before front(), which must not be called on an empty vector. Without draws
    // the key stays in the JSON with null.
    return t.draws > 0 ? JsonValue(places.front()) : JsonValue();
  };
  r.values["pairExpected"] = t.pairExpected;
  r.values["pairTopFair"] = top(t.pairPlaceFair);
  r.values["tripleExpected"] = t.tripleExpected;
  r.values["tripleTopFair"] = top(t.triplePlaceFair);
  r.values["pairSurprise"] = t.pairSurprise;
  r.values["tripleSurprise"] = t.tripleSurprise;
  r.values["pairPlaceFair"] = t.pairPlaceFair;
  r.values["triplePlaceFair"] = t.triplePlaceFair;
  JsonValue pairs = JsonValue::array(), triples = JsonValue::array();
  r.table.columns = {{"together", true}, {"numbers", true}, {"count"}, {"fair"}, {"fair place"}};
  // Fills the JSON array and the table in one pass so that both keep the same order. places is
  // read at the index of found, so it must be at least as long.
  const auto list = [&](const char* together, const std::vector<core::Combination>& found,
                        double expected, const std::vector<double>& places, JsonValue& json) {
    for (size_t i = 0; i < found.size(); ++i) {
      json.push_back(combinationJson(found[i]));
      r.table.rows.push_back({textCell(together), textCell(numbersText(found[i])),
                              numberCell(found[i].count), decimalCell(expected, 2),
                              decimalCell(places[i], 1)});
    }
  };
  // Pairs go first and triples follow in the same table, told apart by the first column; in JSON
  // each has an array of its own.
  list("pair", t.pairs, t.pairExpected, t.pairPlaceFair, pairs);
  list("triple", t.triples, t.tripleExpected, t.triplePlaceFair, triples);
  r.values["pairs"] = std::move(pairs);
  r.values["triples"] = std::move(triples);
  return r;
}

}  // namespace kv::app
