// The reports of the ten windows' analyses. Each calls the core computation its window
// paints from, with the window's settings taken from the command line, and adds nothing to
// the numbers but their layout.
#include "app/ReportAnalyses.h"

#include <string>

#include "core/ArchiveFrequency.h"
#include "core/Conjunction.h"
#include "core/DrawsFile.h"
#include "core/Frequency.h"
#include "core/Overdue.h"
#include "core/Patterns.h"
#include "core/Regression.h"
#include "core/Skips.h"
#include "core/TicketCheck.h"
#include "core/TimePeriod.h"
#include "core/Trend.h"

namespace kv::app {

namespace {

using core::kHighestNumber;

// Covering RecentDraws records firstRecord..208.
Report recentStretch(const core::DrawHistory& history, int firstRecord) {
  Report r;
  // Both ends count: record 1 gives 208 draws, record 208 gives one.
  r.draws = core::kRingSize + 1 - firstRecord;
  r.firstDraw = history.archiveIndexOfRecent(firstRecord);
  r.lastDraw = history.archiveIndexOfRecent(core::kRingSize);
  return r;
}

// Covering archive indices first..last.
Report archiveStretch(int first, int last) {
  Report r;
  r.draws = last - first + 1;
  r.firstDraw = first;
  r.lastDraw = last;
  return r;
}

// timePeriod is used as an index with no check, so it must be one of the table's periods.
// skipsReport, whose period is measured against the archive, asks core::periodDraws instead.
int periodStart(int timePeriod) { return core::PeriodStart[static_cast<size_t>(timePeriod)]; }

// Gives, for example, 'number 7 drawn in 25 of 208 draws'; the singular depends on `of`, not on
// the count drawn.
std::string drawnText(const ReportRequest& q, int draws, int of) {
  return "number " + std::to_string(q.testedNumber) + " drawn in " + std::to_string(draws) +
         " of " + std::to_string(of) + (of == 1 ? " draw" : " draws");
}

// Number 1..49 and one count each; JSON holds the counts as one array.
template <typename Counts>
void countRows(Report& r, const Counts& counts) {
  // Any columns set before are replaced. The counts are indexed by the number itself, so slot 0 is
  // never read.
  r.table.columns = {{"number"}, {"count", false, "counts"}};
  for (int n = 1; n <= kHighestNumber; ++n)
    r.table.rows.push_back({numberCell(n), numberCell(counts[static_cast<size_t>(n)])});
}

// The date, the six regular numbers in stored order and the bonus number.
std::vector<ReportColumn> drawColumns() {
  // Must keep one column for the date and one for each of the kNumbersPerDraw positions that
  // drawCells fills, the last of them the bonus.
  return {{"date", true}, {"n1"}, {"n2"}, {"n3"}, {"n4"}, {"n5"}, {"n6"}, {"bonus"}};
}
std::vector<ReportCell> drawCells(int archiveIndex, const core::DrawRecord& draw) {
  std::vector<ReportCell> cells{textCell(core::archiveDrawDate(archiveIndex))};
  for (int j = 1; j <= core::kNumbersPerDraw; ++j) cells.push_back(numberCell(draw.at(j)));
  return cells;
}

}  // namespace

Report frequencyReport(const ReportInput& in) {
  const ReportRequest& q = in.request;
  // The same first record goes to the stretch and to the count, so the report names the draws that
  // were counted.
  const int first = periodStart(q.timePeriod);
  Report r = recentStretch(in.history, first);
  countRows(r, core::countDrawings(in.history, first, q.countedPerDraw));
  return r;
}

Report regressionReport(const ReportInput& in) {
  const ReportRequest& q = in.request;
  // The hits are marked once, then summed for the summary and passed to each regression, so both
  // rest on the same marks.
  const core::HitFlags hits = core::markHits(in.history, q.testedNumber, q.countedPerDraw);
  Report r = recentStretch(in.history, 1);
  int drawn = 0;
  for (int i = 1; i <= core::kRingSize; ++i) drawn += hits[static_cast<size_t>(i)];
  r.summary = drawnText(q, drawn, core::kRingSize) +
              "; factor: 1000 x the slope; the last three in percent";
  r.table.columns = {{"period", true}, {"draws"},     {"factor"},  {"correlation"},
                     {"determination"}, {"frequency"}, {"expected"}};
  // The table shows periods 1 to 5 side by side, so this report needs no period from the command
  // line.
  for (int k = 1; k <= 5; ++k) {
    const core::PeriodRegression p = core::regressPeriod(hits, k, q.countedPerDraw);
    r.table.rows.push_back({textCell(std::string(periodName(k))), numberCell(p.n),
                            decimalCell(p.factor, 2, "---.--"),
                            decimalCell(p.correlation, 4, "--.---"),
                            decimalCell(p.determination, 3, "--.---"),
                            decimalCell(p.frequency, 2), decimalCell(p.expected, 2)});
  }
  r.rowsKey = "periods";
  return r;
}

Report conjunctionReport(const ReportInput& in) {
  const ReportRequest& q = in.request;
  const int first = periodStart(q.timePeriod);
  const core::Conjunctions c =
      core::countConjunctions(in.history, first, q.countedPerDraw, q.testedNumber);
  Report r = recentStretch(in.history, first);
  r.summary = drawnText(q, c.drawnCount, r.draws) + "; count: the draws holding both numbers";
  core::NumberCounts together = c.counts;
  // The number's own row shows how often it was drawn itself. With number 7 drawn in 25 draws, row
  // 7 reads 25 and the other rows the draws they share with 7. The counts were copied because c is
  // constant.
  together[static_cast<size_t>(q.testedNumber)] = c.drawnCount;
  r.values["drawn"] = c.drawnCount;
  countRows(r, together);
  return r;
}

Report overdueReport(const ReportInput& in) {
  const core::OverdueRatings ratings = core::overdueRatings(in.history, in.request.countedPerDraw);
  // Worked out from all the ratings before the loop, since every bar is measured on this one
  // scale.
  const int scale = core::overdueScale(ratings);
  Report r = recentStretch(in.history, 1);
  r.summary = "rating: where the number's bar ends on the chart's axis, 0 'HOT' to 10 'COLD'";
  r.table.columns = {{"number"}, {"rating", false, "ratings"}, {"value", false, "values"}};
  for (int n = 1; n <= kHighestNumber; ++n) {
    const double value = ratings.values[static_cast<size_t>(n)];
    // The value is turned into a bar height and the height back into a rating, so the figure is
    // what the bar shows rather than a second formula for the value.
    const double rating = core::overdueRatingOfBar(core::overdueBarHeight(value, scale));
    r.table.rows.push_back({numberCell(n), decimalCell(rating, 1), decimalCell(value, 4)});
  }
  return r;
}

Report chartReport(const ReportInput& in) {
  // Begins at archive index 0 and includes in.at, so at = 99 covers 100 draws.
  Report r = archiveStretch(0, in.at);
  countRows(r, core::countArchiveDrawings(in.history, in.at, in.request.countedPerDraw));
  return r;
}

Report patternsReport(const ReportInput& in) {
  const ReportRequest& q = in.request;
  const core::PatternGrid grid = core::patternGrid(in.history, q.testedNumber, q.countedPerDraw);
  Report r = recentStretch(in.history, 1);
  r.table.columns = drawColumns();
  r.table.columns.push_back({"as", true});
  for (int i = 1; i <= core::kRingSize; ++i) {
    for (int j = 1; j <= core::kNumbersPerDraw; ++j) {
      // The grid marks other things besides the tested number, so only Tested cells make a row.
      if (grid[static_cast<size_t>(i)][static_cast<size_t>(j)].kind != core::MarkKind::Tested)
        continue;
      std::vector<ReportCell> cells = drawCells(in.history.archiveIndexOfRecent(i), in.history.recent(i));
      cells.push_back(textCell(j == core::kNumbersPerDraw ? "bonus" : "regular"));
      r.table.rows.push_back(std::move(cells));
    }
  }
  // Set after the loop, because the rows themselves are the count: a row stands for one draw as
  // long as a draw holds a number once.
  r.summary = drawnText(q, static_cast<int>(r.table.rows.size()), r.draws);
  r.rowsKey = "hits";
  return r;
}

Report skipsReport(const ReportInput& in) {
  const ReportRequest& q = in.request;
  const int archiveCount = in.history.archiveCount();
  // A length in draws rather than a first recent record, so the stretch is counted back from the
  // archive's end: with 1000 draws and a length of 208 it runs from index 792 to 999.
  const int length = core::periodDraws(q.timePeriod, archiveCount);
  const core::SkipTable table =
      core::countSkips(in.history, q.testedNumber, q.countedPerDraw, length);
  Report r = archiveStretch(archiveCount - length, archiveCount - 1);
  r.summary = "the skips of number " + std::to_string(q.testedNumber) +
              " (draws between two drawings) that end in the period,\nand the open skip since "
              "its last drawing; 99 stands for 99 or more";
  r.table.columns = {{"skip"}, {"count", false, "counts"}};
  // This long form keeps every skip with its zeros. The grid below is for the text and reads cells
  // 0 to 99, so the table must have at least those.
  for (int s = 0; s < core::kSkipCells; ++s)
    r.table.rows.push_back({numberCell(s), numberCell(table[static_cast<size_t>(s)])});

  // The window's grid: tens down, units across, empty cells for no skip.
  ReportTable grid;
  grid.columns.push_back({"skip"});
  for (int c = 0; c <= 9; ++c) grid.columns.push_back({"+" + std::to_string(c)});
  for (int tens = 0; tens <= 9; ++tens) {
    std::vector<ReportCell> cells{textCell(std::to_string(10 * tens))};
    for (int c = 0; c <= 9; ++c) {
      // A skip of 37 stands in the row '30' under '+7'.
      const int count = table[static_cast<size_t>(10 * tens + c)];
      cells.push_back(count > 0 ? numberCell(count) : textCell(""));
    }
    grid.rows.push_back(std::move(cells));
  }
  r.textTable = std::move(grid);
  return r;
}

Report trendReport(const ReportInput& in) {
  const ReportRequest& q = in.request;
  const std::vector<core::TrendPoint> points =
      core::traceTrend(in.history, in.from, q.testedNumber, q.countedPerDraw);
  Report r = archiveStretch(in.from, core::trendEndDraw(in.history.archiveCount(), in.from));
  // The level is the zero line minus y, so y grows downwards and a rise is negative in trendStep;
  // the sign is turned to show it as a positive figure.
  r.summary = "level: the line above its zero line in pixels, 1 down for a draw without the "
              "number,\n" + core::fixedText(-core::trendStep(q.countedPerDraw), 2) +
              " up for a draw with it";
  r.table.columns = {{"date", true}, {"drawn", true}, {"level"}};
  for (size_t k = 0; k < points.size(); ++k) {
    // Point k belongs to the draw k places after in.from. Points and draws must stay in step, or
    // the date and the yes or no would not fit the level.
    const int index = in.from + static_cast<int>(k);
    const bool drawn = in.history.archive(index).holds(q.testedNumber, q.countedPerDraw);
    r.table.rows.push_back({textCell(core::archiveDrawDate(index)), {drawn ? "yes" : "no", drawn},
                            numberCell(core::kTrendZeroLevel - points[k].y)});
  }
  r.rowsKey = "points";
  return r;
}

Report drawsReport(const ReportInput& in) {
  Report r = archiveStretch(in.from, in.to);
  r.table.columns = drawColumns();
  // Both ends are included, so the same draw as --from and --to prints one row.
  for (int k = in.from; k <= in.to; ++k) r.table.rows.push_back(drawCells(k, in.history.archive(k)));
  r.rowsKey = "records";
  return r;
}

namespace {

// The lines of a --tickets file, a row each: the line, its count in each class, its best.
Report linesCheckReport(const ReportInput& in) {
  const auto& archive = in.history.archiveRecords();
  // A start past the end is pulled back to the last record: with 1000 records and from = 1000 the
  // stretch is index 999 alone. The checks themselves get in.from as it is.
  Report r = archiveStretch(std::min(in.from, static_cast<int>(archive.size()) - 1),
                            static_cast<int>(archive.size()) - 1);
  r.table.columns = {{"line", true}};
  // The rows below must follow this order: the line, a count per class in kMatchClasses order,
  // then the best match.
  for (core::MatchClass c : core::kMatchClasses) r.table.columns.push_back({std::string(core::matchClassName(c))});
  r.table.columns.push_back({"best", true});
  for (const core::Ticket& line : in.request.tickets) {
    const core::TicketCheck check = core::checkTicket(archive, in.from, line);
    ReportCell numbers{"", JsonValue::array()};
    for (auto n : line) {
      numbers.text += (numbers.text.empty() ? "" : " ") + std::to_string(n);
      numbers.value.push_back(n);
    }
    std::vector<ReportCell> row{numbers};
    for (core::MatchClass c : core::kMatchClasses) row.push_back(numberCell(check.count(c)));
    // best is empty when the check found no match, so it is tested before it is read.
    row.push_back(check.best ? textCell(std::string(core::matchClassName(check.best->matchClass)) + " on " +
                                        core::archiveDrawDate(check.best->index))
                             : textCell("none"));
    r.table.rows.push_back(std::move(row));
  }
  r.rowsKey = "lines";
  return r;
}

}  // namespace

// The ticket checker's counts from --from on; JSON gives them as `korvalen check` does.
Report checkReport(const ReportInput& in) {
  // Lines from a file win over a single ticket. Past this point the ticket is dereferenced without
  // a test, so a request without lines must carry one.
  if (!in.request.tickets.empty()) return linesCheckReport(in);
  const core::TicketCheck check =
      core::checkTicket(in.history.archiveRecords(), in.from, *in.request.ticket);
  Report r = archiveStretch(check.first, check.last);
  // The text names the best match under the counts; CSV, which has the table only, gives
  // its date on the row of its class.
  r.textTable = ReportTable{{{"class", true}, {"draws"}}, {}};
  r.table.columns = {{"class", true}, {"draws"}, {"best"}};
  JsonValue classes = JsonValue::object();
  for (core::MatchClass c : core::kMatchClasses) {
    const std::string name(core::matchClassName(c));
    // True for one class at most; the test for a match comes first because best may be empty.
    const bool best = check.best && check.best->matchClass == c;
    r.textTable->rows.push_back({textCell(name), numberCell(check.count(c))});
    r.table.rows.push_back({textCell(name), numberCell(check.count(c)),
                            textCell(best ? core::archiveDrawDate(check.best->index) : "")});
    classes[name] = check.count(c);
  }
  r.values["classes"] = std::move(classes);
  if (check.best) {
    const std::string date = core::archiveDrawDate(check.best->index);
    const std::string name(core::matchClassName(check.best->matchClass));
    r.summary = "best match: " + name + " on " + date;
    r.values["best"] = {{"date", date}, {"class", name}};
  } else {
    r.summary = "best match: none";
    // Null rather than a missing key, so a reader finds 'best' in every check of a single ticket.
    r.values["best"] = nullptr;
  }
  return r;
}

}  // namespace kv::app
