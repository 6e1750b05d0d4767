// The "Line Generator" window: a pool chosen on a 7 x 7 grid, random lines kept to filters
// or a wheel with a proven guarantee over the pool, the lines in a table that scrolls, the
// exact chance per draw of each prize for the set beside as many random lines, and what the
// set won over the stored draws. The lines go to a file of the tickets format or, up to ten
// of them, to the Ticket Checker.
//
// Generating runs on a thread of its own that posts its result to the application's task
// queue: meanwhile the window shows its progress and the Generate button becomes Cancel.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/LineChances.h"
#include "core/RandomLines.h"
#include "core/Wheel.h"
#include "platform/DeviceContext.h"
#include "ui/AnalysisWindow.h"
#include "ui/ButtonRows.h"

namespace kv::ui {

inline constexpr int kMostGeneratedLines = 100;
// The dialog resource of the Settings button.
inline constexpr std::string_view kLineSettingsDialog = "DIALOG_LINE_SETTINGS";

// What Generate makes.
struct LineRequest {
  std::vector<int> pool;  // ascending; empty = all 49 (random lines only)
  bool wheel = false;
  int count = 10;                      // random lines, 1..kMostGeneratedLines
  core::LineFilters filters;           // random lines (its pool is `pool`)
  core::Guarantee guarantee{3, 3};     // wheels
  double seconds = 2;                  // the wheel search's time
  std::optional<std::uint64_t> seed;   // none: a new one each time
};

// What it made, or why it made nothing.
struct LineResult {
  std::vector<core::Ticket> lines;
  std::uint64_t seed = 0;
  bool wheel = false;
  core::Guarantee guarantee{3, 3};
  int poolSize = 0;
  std::optional<core::LineChances> chances;  // none past core::kMostChanceLines lines
  std::array<double, core::kChanceClassCount> random{};
  core::LinesHistory history;
  std::string refusal;  // one sentence; set when nothing was made
};

// The whole computation, with `stop` asked now and then during a wheel search (true ends
// it with the best proven set so far), `found` told each smaller wheel and `spent` the share
// of the search's time used (core::WheelSearch::spent).
LineResult computeLines(const LineRequest& request, std::span<const core::DrawRecord> archive,
                        std::uint64_t seed, const std::function<bool()>& stop,
                        const std::function<void(int)>& found, const std::function<double()>& spent = {});

// A search going on, as the window shows it.
struct LineProgress {
  double elapsed = 0;  // seconds
  double seconds = 2;  // the search's budget
  int linesFound = 0;  // the smallest wheel so far (0: none yet)
  bool counting = false;  // the search is over; the chances are being counted
};

// "1 in 52.0", "1 in 13983816", "never".
std::string oneInText(double chance);

void paintLineGenerator(platform::DeviceContext& dc, const AppState& s, const LineRequest& request,
                        const std::optional<LineResult>& result, int firstRow,
                        const std::optional<LineProgress>& progress);

// Where a press at client (x, y) lands: a number of the grid (1..49) or 0.
int lineGridNumberAt(int x, int y);

class LineGeneratorWindow : public AnalysisWindow {
 public:
  LineGeneratorWindow(Application& app, AnalysisWindow* parent, AppState& s);
  ~LineGeneratorWindow() override;

  void paint(platform::DeviceContext& dc) override;
  void onLeftButtonDown(int x, int y) override;
  // Up, Down, Page Up, Page Down, Home and End scroll the lines.
  bool onKey(platform::Key key) override;
  // The wheel over the table scrolls the lines.
  bool onWheel(int x, int y, int rows) override;

  const LineRequest& request() const { return request_; }
  const std::optional<LineResult>& result() const { return result_; }
  bool working() const { return job_ != nullptr; }
  int firstRow() const { return firstRow_; }  // the table's row at its top

  // What its buttons do: Generate (or Cancel while it works), Settings..., Save Lines...,
  // To Ticket Checker.
  void generateOrCancel();
  void openSettings();
  void saveLines();
  void toTicketChecker();

 private:
  struct Job;
  void generate();
  void cancel();
  void finish(LineResult result);
  void scrollTo(int row);
  int rowCount() const;

  LineRequest request_;
  std::optional<LineResult> result_;
  int firstRow_ = 0;
  std::shared_ptr<Job> job_;
};

// Its buttons; Return generates too.
inline constexpr Command kGenerateLines{cmd::GenerateLines, "Generate",
                                        runMember<&LineGeneratorWindow::generateOrCancel>,
                                        platform::Key::Return};
inline constexpr Command kLineSettings{cmd::LineSettings, "Settings...",
                                       runMember<&LineGeneratorWindow::openSettings>};
inline constexpr Command kSaveLines{cmd::SaveLines, "Save Lines...",
                                    runMember<&LineGeneratorWindow::saveLines>};
inline constexpr Command kLinesToTicketChecker{cmd::LinesToTicketChecker, "To Ticket Checker",
                                               runMember<&LineGeneratorWindow::toTicketChecker>};
inline constexpr std::array<ButtonSpec, 5> kLineGeneratorButtons =
    fourAndExitRow(kGenerateLines, kLineSettings, kSaveLines, kLinesToTicketChecker);

}  // namespace kv::ui
