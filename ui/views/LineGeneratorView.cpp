// The line generator window. A paint draws the request and the last result as they are;
// Generate computes a new result (on a thread when the event loop can be woken from one),
// and the other buttons hand the lines on.
#include "ui/views/LineGeneratorView.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <thread>
#include <utility>

#include "core/TicketsFile.h"
#include "platform/FileDialog.h"
#include "platform/TaskQueue.h"
#include "platform/Translate.h"
#include "ui/ButtonRows.h"
#include "ui/Commands.h"
#include "ui/Draw.h"

namespace kv::ui {

namespace {

using Clock = std::chrono::steady_clock;

// ---- Layout (client pixels) ------------------------------------------------------------

// The grid: number n in column (n - 1) / 7 and row (n - 1) % 7, as in the Ticket Checker.
constexpr int kGridLeft = 10, kGridTop = 24, kGridPitchX = 30, kGridPitchY = 23;
constexpr int kCellWidth = 27, kCellHeight = 20;
// The kind's two boxes, and the row below them: the count of lines or the guarantee.
constexpr platform::Rect kRandomBox{10, 190, 112, 208}, kWheelBox{118, 190, 226, 208};
// The minus and plus boxes of Random Lines and the two guarantee boxes of Wheel share the same
// strip of the window, so a click there is told apart by the chosen kind alone. Whoever moves one
// pair must keep the kind tests in onLeftButtonDown.
constexpr platform::Rect kFewerBox{96, 214, 116, 232}, kMoreBox{156, 214, 176, 232};
constexpr platform::Rect kTBox{96, 214, 116, 232}, kMBox{148, 214, 168, 232};
constexpr platform::Rect kNotDrawnBox{10, 300, 24, 314};
// The lines: a heading, then rows of two lines each; a scroll bar at the right.
constexpr int kTableLeft = 236, kTableRight = 632, kTableTop = 22, kBodyTop = 40;
constexpr int kRowHeight = 17, kRowsShown = 10;
constexpr int kTableBottom = kBodyTop + kRowsShown * kRowHeight;  // 210
// Two sets of 190 pixels from the table's left edge at 236 end at 616, which is where the scroll
// column begins. A change of one number needs the others changed with it.
constexpr int kSetWidth = 190, kScrollLeft = 616;
constexpr platform::Rect kScrollUp{kScrollLeft, kBodyTop, kTableRight, kBodyTop + 17};
constexpr platform::Rect kScrollDown{kScrollLeft, kTableBottom - 17, kTableRight, kTableBottom};
// The chances.
constexpr int kChancesTop = 218, kChancesBody = 236, kChanceRow = 17;
constexpr int kChancesBottom = kChancesBody + core::kChanceClassCount * kChanceRow;  // 355
constexpr std::array<int, 4> kChanceColumns = {kTableLeft, 300, 420, 530};

// The order is that of the chance classes: the same index reads the chances, the random chances
// and the prizes won in drawChances.
constexpr std::array<const char*, core::kChanceClassCount> kClassHeadings = {
    "6", "5+Bonus", "5", "4", "3", "2+Bonus", "Any"};

bool inside(const platform::Rect& r, int x, int y) { return r.contains(x, y); }

void box(platform::DeviceContext& dc, const platform::Rect& r, Color c) {
  drawFrame(dc, r.left, r.top, r.right, r.bottom, 2, c);
}

// No range reads "any", equal ends read as one number ("3"), and others as "2-4". Apart from
// "any", these are the forms readRangeField takes back.
std::string rangeText(const std::optional<core::CountRange>& r) {
  if (!r) return "any";
  if (r->least == r->most) return std::to_string(r->least);
  return std::to_string(r->least) + "-" + std::to_string(r->most);
}

// %g drops trailing zeros, so 2.0 shows as "2" and 0.1 as "0.1". The settings dialog puts the same
// text into its field and parses it again on OK.
std::string secondsText(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", seconds);
  return text;
}

// An empty pool stands for all 49 numbers, so its size is never reported as 0.
int poolSizeOf(const LineRequest& r) {
  return r.pool.empty() ? core::kHighestNumber : static_cast<int>(r.pool.size());
}

// ---- Painting ----------------------------------------------------------------------------

void drawGrid(platform::DeviceContext& dc, const LineRequest& r) {
  const std::string pool = r.pool.empty() ? "All 49 Numbers" : std::to_string(r.pool.size()) + " Numbers";
  writeText(dc, 10, 5, "Pool:", colour::DarkBlue);
  writeText(dc, 56, 5, pool, colour::Yellow);
  for (int n = 1; n <= core::kHighestNumber; ++n) {
    // Numbers run down the columns: 10 gives column 9 / 7 = 1 and row 9 % 7 = 2, so its cell
    // starts at x 40, y 70. lineGridNumberAt must undo exactly this arithmetic.
    const int x = kGridLeft + kGridPitchX * ((n - 1) / 7);
    const int y = kGridTop + kGridPitchY * ((n - 1) % 7);
    // The binary search needs the pool in ascending order, which onLeftButtonDown keeps. With an
    // empty pool no cell turns red, although all the numbers then take part.
    const bool chosen = std::binary_search(r.pool.begin(), r.pool.end(), n);
    const Color c = chosen ? colour::Red : colour::DarkBlue;
    drawFrame(dc, x, y, x + kCellWidth, y + kCellHeight, 2, c);
    writeText(dc, x + 6, y + 3, numberText(n, 2), c);
  }
}

void drawSettings(platform::DeviceContext& dc, const LineRequest& r) {
  box(dc, kRandomBox, r.wheel ? colour::DarkBlue : colour::Red);
  writeText(dc, kRandomBox.left + 6, kRandomBox.top + 2, "Random Lines", r.wheel ? colour::DarkBlue : colour::Red);
  box(dc, kWheelBox, r.wheel ? colour::Red : colour::DarkBlue);
  writeText(dc, kWheelBox.left + 32, kWheelBox.top + 2, "Wheel", r.wheel ? colour::Red : colour::DarkBlue);
  if (!r.wheel) {
    writeText(dc, 10, 216, "Lines:", colour::DarkBlue);
    box(dc, kFewerBox, colour::DarkBlue);
    writeText(dc, kFewerBox.left + 7, kFewerBox.top + 2, "-", colour::DarkBlue);
    writeText(dc, 124, 216, numberText(r.count, 3), colour::Yellow);
    box(dc, kMoreBox, colour::DarkBlue);
    writeText(dc, kMoreBox.left + 7, kMoreBox.top + 2, "+", colour::DarkBlue);
    writeText(dc, 10, 240, "Odd: " + rangeText(r.filters.odd) + "   Low 1-24: " + rangeText(r.filters.low),
              colour::DarkBlue);
    writeText(dc, 10, 258, "Sum: " + rangeText(r.filters.sum), colour::DarkBlue);
    writeText(dc, 10, 276,
              "Pairs n,n+1: " + (r.filters.maxConsecutive ? "at most " + std::to_string(*r.filters.maxConsecutive)
                                                           : std::string("any")),
              colour::DarkBlue);
    box(dc, kNotDrawnBox, colour::DarkBlue);
    if (r.filters.notDrawn) writeText(dc, kNotDrawnBox.left + 3, kNotDrawnBox.top, "x", colour::Red);
    writeText(dc, 30, 300, "Never Drawn as a Whole", colour::DarkBlue);
  } else {
    writeText(dc, 10, 216, "Guarantee:", colour::DarkBlue);
    box(dc, kTBox, colour::DarkBlue);
    writeText(dc, kTBox.left + 6, kTBox.top + 2, std::to_string(r.guarantee.t), colour::Yellow);
    writeText(dc, 124, 216, "if", colour::DarkBlue);
    box(dc, kMBox, colour::DarkBlue);
    writeText(dc, kMBox.left + 6, kMBox.top + 2, std::to_string(r.guarantee.m), colour::Yellow);
    writeText(dc, 10, 240, "If " + std::to_string(r.guarantee.m) + " Numbers Drawn are in", colour::DarkBlue);
    writeText(dc, 10, 258, "the Pool, a Line holds " + std::to_string(r.guarantee.t) + ".", colour::DarkBlue);
    writeText(dc, 10, 276, "Search: " + secondsText(r.seconds) + " s", colour::DarkBlue);
  }
  writeText(dc, 10, 318, "Seed: " + (r.seed ? std::to_string(*r.seed) : std::string("a New One")), colour::DarkBlue);
  drawBox(dc, 8, 336, 228, 392, 3, colour::Red);
  writeText(dc, 16, 340, "A Wheel does not Change the", colour::DarkBlue);
  writeText(dc, 16, 356, "Chance of any Line: it only", colour::DarkBlue);
  writeText(dc, 16, 372, "Spreads the Lines over the Pool.", colour::DarkBlue);
}

std::string summaryText(const LineResult& r) {
  const std::string lines = std::to_string(r.lines.size()) + (r.lines.size() == 1 ? " Line" : " Lines");
  // drawLines gets here only when there is no refusal, and makeLines refuses a wheel that was not
  // proven, so the word "Proven" holds for every wheel summed up here. Random lines name their
  // seed instead.
  if (r.wheel)
    return lines + ", Wheel " + core::guaranteeText(r.guarantee) + " on " + std::to_string(r.poolSize) +
           ": Proven";
  return lines + ", Seed " + std::to_string(r.seed);
}

void drawLines(platform::DeviceContext& dc, const std::optional<LineResult>& result, int firstRow) {
  drawFrame(dc, kTableLeft, kTableTop, kTableRight, kTableBottom, 3, colour::Red);
  drawLine(dc, kTableLeft, kBodyTop, kTableRight, kBodyTop, PenStyle::Solid, 3, colour::Red);
  drawLine(dc, kTableLeft + kSetWidth, kTableTop, kTableLeft + kSetWidth, kTableBottom, PenStyle::Solid, 3,
           colour::Red);
  drawLine(dc, kScrollLeft, kTableTop, kScrollLeft, kTableBottom, PenStyle::Solid, 3, colour::Red);
  for (int set = 0; set < 2; ++set) {
    const int left = kTableLeft + set * kSetWidth;
    writeText(dc, left + 4, kTableTop + 2, "Line", colour::Black);
    writeText(dc, left + 70, kTableTop + 2, "Numbers", colour::Black);
  }
  box(dc, kScrollUp, colour::DarkBlue);
  writeText(dc, kScrollUp.left + 4, kScrollUp.top + 1, "^", colour::DarkBlue);
  box(dc, kScrollDown, colour::DarkBlue);
  writeText(dc, kScrollDown.left + 4, kScrollDown.top + 1, "v", colour::DarkBlue);
  // Frames, headings and scroll boxes are drawn by now, so the table looks the same in all three
  // cases: no result yet, a refusal, or lines.
  if (!result) {
    writeText(dc, 250, 5, "Choose the Pool and the Kind, then Generate.", colour::DarkBlue);
    return;
  }
  if (!result->refusal.empty()) {
    writeText(dc, 250, 5, "No Lines:", colour::Red);
    // The reason, broken at blanks into rows that fit the table.
    std::string rest = platform::tr(result->refusal + ".");
    // Rows start at y 44 and go on in steps of 16 while y is below 194, which makes room for ten
    // rows. Text beyond them is not drawn.
    for (int y = kBodyTop + 4; !rest.empty() && y < kTableBottom - 16; y += 16) {
      size_t cut = rest.size();
      // The search runs backwards from position 45, so a row holds at most 45 characters and ends
      // at a word. The blank at the break is skipped when the rest is taken.
      if (cut > 45) cut = rest.rfind(' ', 45);
      if (cut == std::string::npos || cut == 0) cut = std::min<size_t>(45, rest.size());
      writeText(dc, kTableLeft + 8, y, platform::shownAsIs(rest.substr(0, cut)), colour::Red);
      rest = cut < rest.size() ? rest.substr(cut + 1) : "";
    }
    return;
  }
  writeText(dc, 250, 5, summaryText(*result), colour::Yellow);
  const int count = static_cast<int>(result->lines.size());
  for (int row = 0; row < kRowsShown; ++row) {
    const int top = kBodyTop + row * kRowHeight;
    if (row > 0) drawLine(dc, kTableLeft, top, kScrollLeft, top, PenStyle::Solid, 1, colour::Blue);
    for (int set = 0; set < 2; ++set) {
      const int index = 2 * (firstRow + row) + set;
      if (index >= count) continue;
      const int left = kTableLeft + set * kSetWidth;
      writeText(dc, left + 4, top + 1, numberText(index + 1, 3), colour::Black);
      const core::Ticket& line = result->lines[static_cast<size_t>(index)];
      for (size_t k = 0; k < line.size(); ++k)
        writeText(dc, left + 34 + 26 * static_cast<int>(k), top + 1, numberText(line[k], 2), colour::Blue);
    }
  }
  // The thumb: where the rows shown lie among all rows.
  const int rows = (count + 1) / 2;
  // No thumb is drawn when all rows fit, which also keeps the divisions below away from zero rows.
  // The track is 132 pixels: with 50 rows and firstRow 20 the thumb starts at 59 + 132 * 20 / 50 =
  // 111 and is 132 * 10 / 50 = 26 high. The floor of 6 keeps it visible for long lists.
  if (rows > kRowsShown) {
    const int track = kScrollDown.top - kScrollUp.bottom - 4;
    const int top = kScrollUp.bottom + 2 + track * firstRow / rows;
    const int height = std::max(6, track * kRowsShown / rows);
    drawFrame(dc, kScrollLeft + 4, top, kTableRight - 4, std::min(top + height, kScrollDown.top - 2), 2,
              colour::Purple);
  }
}

void drawChances(platform::DeviceContext& dc, const std::optional<LineResult>& result) {
  drawFrame(dc, kTableLeft, kChancesTop, kTableRight, kChancesBottom, 3, colour::Red);
  drawLine(dc, kTableLeft, kChancesBody, kTableRight, kChancesBody, PenStyle::Solid, 3, colour::Red);
  for (size_t c = 1; c < kChanceColumns.size(); ++c)
    drawLine(dc, kChanceColumns[c], kChancesTop, kChanceColumns[c], kChancesBottom, PenStyle::Solid, 1,
             colour::Blue);
  writeText(dc, 242, kChancesTop + 2, "Prize", colour::Black);
  writeText(dc, 306, kChancesTop + 2, "These Lines", colour::Black);
  writeText(dc, 426, kChancesTop + 2, "Random", colour::Black);
  writeText(dc, 536, kChancesTop + 2, "Won So Far", colour::Black);
  // Without a usable result the table keeps its frame and class names but shows no figures, since
  // countLines leaves the figures unset for a refusal.
  const bool shown = result && result->refusal.empty();
  for (int k = 0; k < core::kChanceClassCount; ++k) {
    const int y = kChancesBody + k * kChanceRow + 1;
    if (k > 0) drawLine(dc, kTableLeft, y - 1, kTableRight, y - 1, PenStyle::Solid, 1, colour::Blue);
    writeText(dc, 242, y, kClassHeadings[static_cast<size_t>(k)], colour::Black);
    if (!shown) continue;
    writeText(dc, 306, y, result->chances ? oneInText(result->chances->chance(k)) : "not counted",
              colour::Purple);
    writeText(dc, 426, y, oneInText(result->random[static_cast<size_t>(k)]), colour::DarkBlue);
    // The "Any" row counts draws, not prizes: a draw in which several lines win counts once there,
    // while the rows above count the prizes themselves. That is why it comes from a field of its
    // own.
    const int won = k == core::kAnyPrize ? result->history.drawsWithPrize
                                         : result->history.prizes[static_cast<size_t>(k)];
    writeText(dc, 536, y, std::to_string(won), won == 0 ? colour::Grey : colour::Purple);
  }
  writeText(dc, kTableLeft, 360, "Chance per Draw that a Line Wins; Won: Prizes", colour::DarkBlue);
  if (shown)
    writeText(dc, kTableLeft, 376,
              "in " + std::to_string(result->history.draws) + " Draws ('Any': Draws with a Prize)",
              colour::DarkBlue);
}

// Covers the place of the chances table and of the two text rows under it, which
// paintLineGenerator leaves out while a job runs.
void drawProgress(platform::DeviceContext& dc, const LineProgress& p) {
  drawBox(dc, kTableLeft, kChancesTop, kTableRight, 392, 3, colour::Red);
  std::string what = p.counting ? "Counting the Chances over every Draw..."
                                : "Searching: " + (p.linesFound > 0 ? std::to_string(p.linesFound) + " Lines so far"
                                                                   : std::string("a First Set"));
  writeText(dc, 250, 240, what, colour::DarkBlue);
  drawFrame(dc, 250, 270, 618, 292, 2, colour::DarkBlue);
  // Counting has no measure of its own, so the bar stands full then. A search shows the share of
  // its time used, clamped because the elapsed time can pass the limit before the search stops.
  const double done = p.counting ? 1.0 : std::clamp(p.elapsed / p.seconds, 0.0, 1.0);
  // Half the time gives 253 + 181 = 434 and all of it 615, just inside the frame that ends at 618.
  const int right = 253 + static_cast<int>(362 * done);
  if (right > 254) drawLine(dc, 253, 281, right, 281, PenStyle::Solid, 16, colour::Blue);
  writeText(dc, 250, 310, "Every Set shown is Checked against", colour::DarkBlue);
  writeText(dc, 250, 326, "every Draw it Guarantees first.", colour::DarkBlue);
  writeText(dc, 250, 350, "'Cancel' Stops.", colour::DarkBlue);
}

// ---- The settings dialog ---------------------------------------------------------------

namespace settings {
// These are the control ids by which the dialog's handler reads the fields and by which
// openSettings fills them. The last one is the text that shows a fault.
constexpr int kOdd = 11, kLow = 12, kSum = 13, kPairs = 14, kSeconds = 15, kSeed = 16, kFault = 17;
}

// "2-4", "3" or empty (no filter): the range, or a fault.
std::optional<std::string> readRangeField(std::string_view text, std::optional<core::CountRange>& range,
                                          std::string_view what) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // A blank field is valid and removes the filter. On a fault, by contrast, the caller's range is
  // left as it was.
  if (text.empty()) {
    range.reset();
    return std::nullopt;
  }
  core::CountRange r;
  const size_t dash = text.find('-');
  // The whole text must be used up by the number, so "2x", "2 - 4" with its inner blanks, and an
  // empty part as in "-3" or "3-" are all refused.
  const auto number = [](std::string_view t, int& n) {
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    return ec == std::errc{} && end == t.data() + t.size() && !t.empty();
  };
  // Without a dash the one number becomes both ends: "3" gives 3 to 3. With a dash the text is
  // split at the first one, so "2-4-6" leaves "4-6" as the second part, which does not parse.
  const bool ok = dash == std::string_view::npos
                      ? number(text, r.least) && (r.most = r.least, true)
                      : number(text.substr(0, dash), r.least) && number(text.substr(dash + 1), r.most);
  if (!ok || r.least > r.most) return std::string(what) + ": Type like 2-4, or Nothing.";
  range = r;
  return std::nullopt;
}

// Unlike rangeText, no filter gives an empty text here, because readRangeField would refuse the
// word "any" when the dialog reads the field back.
std::string rangeField(const std::optional<core::CountRange>& r) { return r ? rangeText(r) : ""; }

}  // namespace

// ---- Computing ----------------------------------------------------------------------------

std::string oneInText(double chance) {
  // Returns before the division, which a chance of zero would break.
  if (chance <= 0) return "never";
  const double odds = 1 / chance;
  char text[40];
  // Short odds keep one decimal, where it still tells lines apart: 0.02 gives "1 in 50.0". From
  // 1000 on whole numbers do: one in 13,983,816 gives "1 in 13983816".
  if (odds < 1000)
    std::snprintf(text, sizeof text, "1 in %.1f", odds);
  else
    std::snprintf(text, sizeof text, "1 in %.0f", odds);
  return text;
}

namespace {

// Makes the lines without counting their chances, so that generate can report the two stages
// apart. The three callbacks serve the wheel search alone; random lines are made in one call that
// gets none of them.
LineResult makeLines(const LineRequest& r, std::span<const core::DrawRecord> archive, std::uint64_t seed,
                     const std::function<bool()>& stop, const std::function<void(int)>& found,
                     const std::function<double()>& spent) {
  LineResult result;
  result.seed = seed;
  result.wheel = r.wheel;
  result.guarantee = r.guarantee;
  result.poolSize = poolSizeOf(r);
  if (!r.wheel) {
    // The pool lives in the request, not in the filters the settings dialog edits, so it is put
    // into a copy just before use.
    core::LineFilters filters = r.filters;
    filters.pool = r.pool;
    core::LinesOrReason made = core::randomLines(filters, r.count, seed, core::DrawnLines(archive));
    result.lines = std::move(made.lines);
    result.refusal = std::move(made.reason);
    return result;
  }
  // The true pool size is passed here, 0 for an empty pool, and not the 49 of poolSizeOf: a wheel
  // needs numbers picked on the grid. For an empty pool the general reason is replaced by one that
  // tells the user what to do.
  if (std::string problem = core::guaranteeProblem(static_cast<int>(r.pool.size()), r.guarantee);
      !problem.empty()) {
    result.refusal = r.pool.empty() ? "a wheel needs a pool of 7 to 30 numbers chosen on the grid" : problem;
    return result;
  }
  core::WheelSearch search;
  search.seed = seed;
  search.stop = stop;
  search.found = found;
  search.spent = spent;
  core::Wheel wheel = core::searchWheel(r.pool, r.guarantee, search);
  // The refusal makes countLines skip the result and drawLines show the reason in place of the
  // lines.
  if (!wheel.proven) result.refusal = "the search found no set of lines that passes the check";
  result.lines = std::move(wheel.lines);
  return result;
}

// Fills the figures that drawChances shows. The random chances are for the same number of lines,
// so that the two columns compare like with like. A refused result passes through unchanged.
void countLines(LineResult& result, std::span<const core::DrawRecord> archive) {
  if (!result.refusal.empty()) return;
  result.chances = core::lineChances(result.lines);
  result.random = core::randomLinesChances(static_cast<int>(result.lines.size()));
  result.history = core::linesHistory(archive, result.lines);
}

}  // namespace

// Runs both stages in one go on the caller's thread. The window's own thread calls the two stages
// itself, because it reports the change to counting and skips the count after a cancel.
LineResult computeLines(const LineRequest& request, std::span<const core::DrawRecord> archive,
                        std::uint64_t seed, const std::function<bool()>& stop,
                        const std::function<void(int)>& found, const std::function<double()>& spent) {
  LineResult result = makeLines(request, archive, seed, stop, found, spent);
  countLines(result, archive);
  return result;
}

void paintLineGenerator(platform::DeviceContext& dc, const AppState&, const LineRequest& request,
                        const std::optional<LineResult>& result, int firstRow,
                        const std::optional<LineProgress>& progress) {
  dc.setBkColor(colour::BackgroundGrey);
  drawBox(dc, 1, 1, 637, 439, 3, colour::Red);
  drawGrid(dc, request);
  drawSettings(dc, request);
  // While a job runs the former result is held back from the table, though the window still keeps
  // it and shows it again if the job is cancelled.
  drawLines(dc, progress ? std::nullopt : result, firstRow);
  if (progress)
    drawProgress(dc, *progress);
  else
    drawChances(dc, result);
}

int lineGridNumberAt(int x, int y) {
  // Needed before the divisions: they round toward zero, so a click up to 29 pixels left of the
  // grid would otherwise land in column 0.
  if (x < kGridLeft || y < kGridTop) return 0;
  const int column = (x - kGridLeft) / kGridPitchX;
  const int row = (y - kGridTop) / kGridPitchY;
  if (column > 6 || row > 6) return 0;
  // A click at (75, 50) gives column 65 / 30 = 2 and row 26 / 23 = 1, hence number 16. The narrow
  // gaps right of and below a cell count as part of it.
  return 7 * column + row + 1;
}

// ---- The window ------------------------------------------------------------------------

// A computation on its own thread. The thread holds the job; the window's posted tasks
// hold it weakly, so that a task arriving after the window has gone does nothing.
struct LineGeneratorWindow::Job {
  // The three atomics are shared while the thread runs: the window sets the cancel flag, and the
  // thread sets the other two for paint to read. The start and the seconds are fixed before the
  // thread begins, so they need no such care.
  std::atomic<bool> cancelled{false};
  std::atomic<int> found{0};
  std::atomic<bool> counting{false};
  Clock::time_point start = Clock::now();
  double seconds = 2;
  // Must be joined before the job's last owner lets go, since destroying a joinable std::thread
  // ends the program. The closing task and the window's destructor both do so.
  std::thread thread;
};

LineGeneratorWindow::LineGeneratorWindow(Application& app, AnalysisWindow* parent, AppState& s)
    : AnalysisWindow(app, parent, s, ViewState::LineGenerator) {}

LineGeneratorWindow::~LineGeneratorWindow() {
  if (!job_) return;
  // The thread's tasks carry a pointer to this window, so it must not outlive the window unjoined.
  // The flag comes first to shorten the wait, but a count already under way runs to its end before
  // the join returns.
  job_->cancelled = true;
  if (job_->thread.joinable()) job_->thread.join();
}

void LineGeneratorWindow::paint(platform::DeviceContext& dc) {
  std::optional<LineProgress> progress;
  if (job_) {
    const double elapsed = std::chrono::duration<double>(Clock::now() - job_->start).count();
    progress = LineProgress{elapsed, job_->seconds, job_->found.load(), job_->counting.load()};
  }
  paintLineGenerator(dc, state(), request_, result_, firstRow_, progress);
}

void LineGeneratorWindow::onLeftButtonDown(int x, int y) {
  if (job_) return;  // the request stays as it is while it is worked on
  LineRequest& r = request_;
  if (const int n = lineGridNumberAt(x, y)) {
    // lower_bound gives both the place of the number and the place to insert it, so the pool stays
    // sorted and free of duplicates: a click on 5 turns {3, 9} into {3, 5, 9}, and a second click
    // takes it out again.
    const auto at = std::lower_bound(r.pool.begin(), r.pool.end(), n);
    if (at != r.pool.end() && *at == n)
      r.pool.erase(at);
    else
      r.pool.insert(at, n);
  } else if (inside(kRandomBox, x, y)) {
    r.wheel = false;
  } else if (inside(kWheelBox, x, y)) {
    r.wheel = true;
  } else if (!r.wheel && inside(kFewerBox, x, y)) {
    r.count = std::max(1, r.count - 1);
  } else if (!r.wheel && inside(kMoreBox, x, y)) {
    r.count = std::min(kMostGeneratedLines, r.count + 1);
  } else if (r.wheel && inside(kTBox, x, y)) {
    // The first number goes round 2, 3, 4, 5 and back to 2. The second is then raised if it fell
    // below: from 3 if 3 a click gives 4 if 4.
    r.guarantee.t = r.guarantee.t == 5 ? 2 : r.guarantee.t + 1;
    r.guarantee.m = std::max(r.guarantee.m, r.guarantee.t);
  } else if (r.wheel && inside(kMBox, x, y)) {
    // Goes up to 6 and then back to the first number, not to 2, so that it never drops below it:
    // with 4 if 6 a click gives 4 if 4.
    r.guarantee.m = r.guarantee.m == 6 ? r.guarantee.t : r.guarantee.m + 1;
  } else if (!r.wheel && inside(kNotDrawnBox, x, y)) {
    r.filters.notDrawn = !r.filters.notDrawn;
  } else if (inside(kScrollUp, x, y)) {
    // A scroll box moves by a full page of ten rows, that is twenty lines. scrollTo asks for the
    // repaint itself when the position changes, hence the return.
    scrollTo(firstRow_ - kRowsShown);
    return;
  } else if (inside(kScrollDown, x, y)) {
    scrollTo(firstRow_ + kRowsShown);
    return;
  } else {
    return;
  }
  invalidate(false);
}

void LineGeneratorWindow::generateOrCancel() {
  if (job_)
    cancel();
  else
    generate();
}

bool LineGeneratorWindow::onKey(platform::Key key) {
  using platform::Key;
  switch (key) {
    case Key::Up: scrollTo(firstRow_ - 1); return true;
    case Key::Down: scrollTo(firstRow_ + 1); return true;
    case Key::PageUp: scrollTo(firstRow_ - kRowsShown); return true;
    case Key::PageDown: scrollTo(firstRow_ + kRowsShown); return true;
    case Key::Home: scrollTo(0); return true;
    // One past the last page on purpose: scrollTo clamps it to the last full page.
    case Key::End: scrollTo(rowCount()); return true;
    default: return AnalysisWindow::onKey(key);
  }
}

bool LineGeneratorWindow::onWheel(int x, int y, int rows) {
  if (x < kTableLeft || x >= kTableRight || y < kTableTop || y >= kTableBottom) return false;
  scrollTo(firstRow_ + rows);
  return true;
}

int LineGeneratorWindow::rowCount() const {
  // Rounded up, so that an odd last line gets a row: 7 lines take 4 rows.
  return result_ ? (static_cast<int>(result_->lines.size()) + 1) / 2 : 0;
}

void LineGeneratorWindow::scrollTo(int row) {
  // The last row can go no higher than the bottom of the table: with 25 rows the top stays within
  // 0 to 15. The inner max keeps the upper bound from falling below 0 for short lists, for which
  // std::clamp is undefined.
  const int top = std::clamp(row, 0, std::max(0, rowCount() - kRowsShown));
  if (top == firstRow_) return;
  firstRow_ = top;
  invalidate(false);
}

void LineGeneratorWindow::generate() {
  AppState& s = state();
  // A seed from the settings comes first, then the state's source of seeds if it has one, and 1 if
  // it has none.
  const std::uint64_t seed = request_.seed ? *request_.seed : s.randomSeed ? s.randomSeed() : 1;
  const double seconds = request_.seconds;
  auto job = std::make_shared<Job>();
  // For random lines the time limits nothing, as makeLines passes them neither stop nor spent. It
  // only scales the progress bar.
  job->seconds = request_.wheel ? seconds : 0.1;
  job_ = job;
  std::weak_ptr<Job> weak = job;
  // The queue is held while the thread works, so that a scripted run waits for the result.
  const std::shared_ptr<platform::TaskQueue>& queue = app().tasks();
  queue->hold();
  // The thread works on copies: the history may change while it runs.
  job->thread = std::thread([job, weak, this, tasks = std::weak_ptr<platform::TaskQueue>(queue),
                             request = request_, archive = s.history.archiveRecords(), seed] {
    // The queue is held weakly, so a thread that ends after the queue has gone drops its task.
    const auto post = [&tasks](std::function<void()> task) {
      if (auto q = tasks.lock()) q->post(std::move(task));
    };
    Clock::time_point lastTick = job->start;
    const auto tick = [&] {
      lastTick = Clock::now();
      post([weak, this] {
        // The weak pointer is tested before job_ is read, because job_ is reached through the
        // window. Comparing the two also makes a late task of an earlier job harmless to the
        // present one.
        if (auto j = weak.lock(); j && j == job_) invalidate(false);
      });
    };
    // Asked again and again by the wheel search, it does two things: it tells whether to stop, on
    // a cancel or when the time is up, and it has the progress repainted about ten times a second.
    // The search thus needs no timer.
    const auto stop = [&] {
      if (job->cancelled) return true;
      const Clock::time_point now = Clock::now();
      if (now - lastTick > std::chrono::milliseconds(100)) tick();
      return std::chrono::duration<double>(now - job->start).count() >= job->seconds;
    };
    const auto spent = [&] { return std::chrono::duration<double>(Clock::now() - job->start).count() / job->seconds; };
    LineResult result = makeLines(request, archive, seed, stop, [&](int n) { job->found = n; }, spent);
    job->counting = true;
    // stop is no longer asked during the count, so without this tick the window would go on
    // showing the search.
    tick();
    if (!job->cancelled) countLines(result, archive);
    // The shared pointer keeps copies of the task cheap and lets finish move the lines out, which
    // a result captured by value in this lambda would not allow. The task is posted before the
    // queue is released, so the result is already waiting when the hold ends.
    post([weak, this, result = std::make_shared<LineResult>(std::move(result))] {
      auto j = weak.lock();
      if (!j || j != job_) return;
      // The thread has at most its release of the queue left to do, so this wait is short. It has
      // to come before the job is let go.
      j->thread.join();
      // Any cancel before this point drops the new result, even a finished one, and the former
      // result stays on show.
      const bool cancelled = j->cancelled;
      job_.reset();
      if (platform::Button* b = button(cmd::GenerateLines)) b->caption = "Generate";
      if (cancelled)
        invalidate(false);
      else
        finish(std::move(*result));
    });
    if (auto q = tasks.lock()) q->release();
  });
  if (platform::Button* b = button(cmd::GenerateLines)) b->caption = "Cancel";
  invalidate(false);
}

// Merely raises the flag; job_ stays set until the thread's closing task runs, so clicks and the
// settings remain locked until then. Calls need a running job, which generateOrCancel checks.
void LineGeneratorWindow::cancel() {
  job_->cancelled = true;
  if (platform::Button* b = button(cmd::GenerateLines)) b->caption = "Cancelling...";
  invalidate(false);
}

void LineGeneratorWindow::finish(LineResult result) {
  result_ = std::move(result);
  // The old scroll position may lie beyond the end of a shorter new list.
  firstRow_ = 0;
  invalidate(false);
}

void LineGeneratorWindow::openSettings() {
  if (job_) return;
  // The call returns while the dialog is still open: the fields are filled below, and the handler
  // runs later, at a press of a button.
  platform::Dialog& d = app().runModal(kLineSettingsDialog, *this,
                             [this](platform::Dialog& dialog, const platform::DialogEvent& e) {
    if (e.kind != platform::DialogEvent::Kind::Pressed) return platform::DialogOutcome::Stay;
    if (e.id != platform::kOkId) return platform::DialogOutcome::Close;
    // All fields are read into a copy, and the first fault ends the reading. The request changes
    // only when every field is good, so a bad seed cannot leave half of the new filters in force.
    LineRequest r = request_;
    const auto text = [&dialog](int id) { return dialog.edit(id) ? dialog.edit(id)->text() : std::string(); };
    std::optional<std::string> fault = readRangeField(text(settings::kOdd), r.filters.odd, "Odd Numbers");
    if (!fault) fault = readRangeField(text(settings::kLow), r.filters.low, "Low Numbers");
    if (!fault) fault = readRangeField(text(settings::kSum), r.filters.sum, "Sum");
    if (!fault) {
      std::optional<core::CountRange> pairs;
      fault = readRangeField(text(settings::kPairs), pairs, "Pairs");
      // The range reader is used for a single number, so "2-4" parses and must be turned down
      // here. Six numbers hold at most five neighbouring pairs, as in 1 to 6, hence the limit.
      if (!fault && pairs && (pairs->least != pairs->most || pairs->most > 5))
        fault = "Pairs: Type a Number from 0 to 5, or Nothing.";
      if (!fault) r.filters.maxConsecutive = pairs ? std::optional<int>(pairs->most) : std::nullopt;
    }
    if (!fault) {
      const std::string seconds = text(settings::kSeconds);
      double value = 0;
      const auto [end, ec] = std::from_chars(seconds.data(), seconds.data() + seconds.size(), value);
      // Written as a negated test so that "nan", which from_chars accepts, is refused too: all its
      // comparisons are false.
      if (ec != std::errc{} || end != seconds.data() + seconds.size() || !(value >= 0.1 && value <= 600))
        fault = "Search: Type Seconds from 0.1 to 600.";
      else
        r.seconds = value;
    }
    if (!fault) {
      const std::string seed = text(settings::kSeed);
      std::uint64_t value = 0;
      // An empty field means a new seed at each Generate, not the seed 0. Parsing to an unsigned
      // type refuses a minus sign and numbers that do not fit 64 bits.
      if (seed.empty()) {
        r.seed.reset();
      } else if (const auto [end, ec] = std::from_chars(seed.data(), seed.data() + seed.size(), value);
                 ec != std::errc{} || end != seed.data() + seed.size()) {
        fault = "Seed: Type a Whole Number, or Nothing for a New One.";
      } else {
        r.seed = value;
      }
    }
    if (fault) {
      dialog.setText(settings::kFault, *fault);
      return platform::DialogOutcome::Stay;
    }
    request_ = std::move(r);
    invalidate(false);
    return platform::DialogOutcome::Close;
  });
  const LineRequest& r = request_;
  const auto fill = [&d](int id, const std::string& text) {
    if (auto* edit = d.edit(id)) edit->setText(text);
  };
  fill(settings::kOdd, rangeField(r.filters.odd));
  fill(settings::kLow, rangeField(r.filters.low));
  fill(settings::kSum, rangeField(r.filters.sum));
  fill(settings::kPairs, r.filters.maxConsecutive ? std::to_string(*r.filters.maxConsecutive) : "");
  fill(settings::kSeconds, secondsText(r.seconds));
  fill(settings::kSeed, r.seed ? std::to_string(*r.seed) : "");
}

void LineGeneratorWindow::saveLines() {
  AppState& s = state();
  if (job_ || !result_ || result_->lines.empty() || !s.files) {
    app().messageBox("Save Lines", "Generate the Lines first.");
    return;
  }
  platform::FileDialogOptions options;
  options.kind = platform::FileDialogOptions::Kind::SaveAs;
  options.caption = "Save Lines";
  options.types = {{"Lines files (*.csv)", "*.csv"}, {"All files (*)", "*"}};
  // Named after the result, not the request, whose kind may have been switched since the lines
  // were made.
  options.fileName = result_->wheel ? "wheel.csv" : "lines.csv";
  options.extension = "csv";
  // The callback gets its own copy, because the result may have been replaced by the time a file
  // is chosen.
  const std::vector<core::Ticket> lines = result_->lines;
  platform::openFileDialog(app(), *this, options, [this, lines](const std::filesystem::path& file) {
    const std::string name = file.string();
    const std::optional<std::string> error =
        state().files->writeUserFile(name, core::serializeTicketsFile(lines));
    app().messageBox("Save Lines", error ? "Could not write the lines to " + name + ": " + *error + "."
                                         : "Wrote " + std::to_string(lines.size()) + " lines to " + name + ".");
  });
}

void LineGeneratorWindow::toTicketChecker() {
  if (job_ || !result_ || result_->lines.empty()) {
    app().messageBox("To Ticket Checker", "Generate the Lines first.");
    return;
  }
  const std::vector<core::Ticket> lines = result_->lines;
  // Checked before the question is put, so the user is not asked to confirm a replacement that
  // cannot be made.
  if (static_cast<int>(lines.size()) > core::kMostTickets) {
    app().messageBox("To Ticket Checker",
                     "The Ticket Checker holds at most " + std::to_string(core::kMostTickets) + " Lines; these are " +
                         std::to_string(lines.size()) + ". Save them with 'Save Lines...' instead.");
    return;
  }
  app().confirm("To Ticket Checker",
                "Replace the Ticket Checker's Lines with these " + std::to_string(lines.size()) + "?",
                [this, lines] {
                  AppState& s = state();
                  if (s.files) {
                    // The file is written first and the lines in memory are replaced only if that
                    // worked, so a failed save leaves the checker's lines as they were. Without
                    // file access just the memory changes.
                    if (const std::optional<std::string> error = s.files->saveTickets(lines)) {
                      app().messageBox("Save failed", *error);
                      return;
                    }
                  }
                  s.tickets = lines;
                  app().messageBox("To Ticket Checker", "The Ticket Checker holds these Lines now.");
                });
}

}  // namespace kv::ui
