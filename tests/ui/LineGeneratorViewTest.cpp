// The line generator: what its paint shows for a result and for a refusal, and the live
// window opened from the Tools menu: the pool on the grid, the kind and its settings, a
// wheel made at once (no thread) or on a thread with Cancel, the settings dialog, and the
// lines handed to the Ticket Checker.
#include "ui/views/LineGeneratorView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/RecordingDC.h"
#include "ui/Commands.h"
#include "ui/Draw.h"
#include "RecordingQueries.h"
#include "ShellProgram.h"

namespace kv::ui {
namespace {

using testing::ShellProgram;

// A client point inside number n of the grid.
int gridX(int n) { return 10 + 30 * ((n - 1) / 7) + 13; }
int gridY(int n) { return 24 + 23 * ((n - 1) % 7) + 10; }

bool anyText(const platform::RecordingDC& dc, const std::string& part) {
  for (const auto& c : dc.ofKind(platform::DrawCall::Kind::Text))
    if (c.text.find(part) != std::string::npos) return true;
  return false;
}

LineGeneratorWindow& openGenerator(ShellProgram& p) {
  p.choose(cmd::LineGenerator);
  auto* window = dynamic_cast<LineGeneratorWindow*>(&p.top());
  EXPECT_NE(window, nullptr);
  return *window;
}

// Generate, and the work it started on its thread waited for, as a scripted run waits.
void generate(ShellProgram& p) {
  p.press(cmd::GenerateLines);
  p.app.runTasksWhileHeld();
}

// Runs what the thread posts until the window's work is done.
void runUntilDone(ShellProgram& p, const LineGeneratorWindow& w) {
  for (int i = 0; i < 4000 && w.working(); ++i) {
    p.app.runTasks();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

// The settings dialog with the wheel's search cut to `seconds`.
void setSeconds(ShellProgram& p, const char* seconds) {
  p.press(cmd::LineSettings);
  platform::Dialog* d = p.app.topDialog();
  ASSERT_NE(d, nullptr);
  d->edit(15)->setText(seconds);
  p.press(platform::kOkId);
}

TEST(LineGeneratorPaint, TheLinesTheirChancesAndARefusal) {
  LineRequest request;
  request.pool = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  request.wheel = true;
  int questions = 200;
  const auto history = core::DrawHistory::builtIn();
  const LineResult result =
      computeLines(request, history.archiveRecords(), 3, [&] { return questions-- <= 0; }, [](int) {});
  ASSERT_TRUE(result.refusal.empty()) << result.refusal;
  ASSERT_TRUE(core::provesGuarantee(request.pool, {3, 3}, result.lines));
  ASSERT_TRUE(result.chances);
  EXPECT_EQ(result.history.draws, history.archiveCount());

  AppState s(const_cast<core::DrawHistory&>(history));
  platform::RecordingDC dc;
  paintLineGenerator(dc, s, request, result, 0, std::nullopt);
  EXPECT_TRUE(anyText(dc, std::to_string(result.lines.size()) + " Lines, Wheel 3 if 3 on 10: Proven"));
  EXPECT_TRUE(anyText(dc, "A Wheel does not Change the"));
  // The first line's numbers in its row, and the chance of a 6 beside a random set's.
  const core::Ticket& first = result.lines[0];
  for (size_t k = 0; k < 6; ++k) EXPECT_NE(testing::textAt(dc, 236 + 34 + 26 * static_cast<int>(k), 41), nullptr);
  EXPECT_EQ(testing::textAt(dc, 236 + 34, 41)->text, numberText(first[0], 2));
  EXPECT_EQ(testing::textAt(dc, 306, 237)->text, oneInText(result.chances->chance(0)));
  EXPECT_EQ(testing::textAt(dc, 426, 237)->text, oneInText(result.random[0]));

  LineResult refused;
  refused.refusal = "no line of the pool passes all the filters";
  platform::RecordingDC dc2;
  paintLineGenerator(dc2, s, request, refused, 0, std::nullopt);
  EXPECT_TRUE(anyText(dc2, "No Lines:"));
  EXPECT_TRUE(anyText(dc2, "no line of the pool passes all the filters"));
  EXPECT_EQ(testing::textAt(dc2, 306, 237), nullptr);  // no chances for no lines
}

TEST(LineGeneratorPaint, OneInTexts) {
  EXPECT_EQ(oneInText(0), "never");
  EXPECT_EQ(oneInText(1.0 / 13983816), "1 in 13983816");
  EXPECT_EQ(oneInText(1.0 / 52), "1 in 52.0");
}

TEST(LineGeneratorWindow, AWheelOfTwelveNumbersScrollsAndIsTooManyForTheChecker) {
  ShellProgram p;
  LineGeneratorWindow& w = openGenerator(p);
  for (int n = 1; n <= 12; ++n) p.click(gridX(n), gridY(n));
  p.click(gridX(5), gridY(5));  // a second click leaves a number out again
  p.click(gridX(5), gridY(5));
  EXPECT_EQ(w.request().pool, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  p.click(150, 199);  // Wheel
  p.click(100, 220);  // t: 3 -> 4, and m with it
  EXPECT_TRUE(w.request().wheel);
  EXPECT_EQ(w.request().guarantee, (core::Guarantee{4, 4}));
  setSeconds(p, "0.2");
  EXPECT_EQ(w.request().seconds, 0.2);
  generate(p);
  ASSERT_TRUE(w.result());
  EXPECT_TRUE(w.result()->refusal.empty());
  EXPECT_TRUE(core::provesGuarantee(w.request().pool, {4, 4}, w.result()->lines));
  EXPECT_GT(w.result()->lines.size(), 20u);  // too many for the checker
  // The mouse wheel over the table scrolls it three rows a step, and stops at either end;
  // elsewhere it does nothing.
  const int rows = static_cast<int>(w.result()->lines.size() + 1) / 2, shown = 10;
  const int tableY = 100 + platform::Application::menuBarHeight();
  p.app.mouseWheel(400, tableY, -1);
  EXPECT_EQ(w.firstRow(), 3);
  p.app.mouseWheel(100, tableY, -1);
  EXPECT_EQ(w.firstRow(), 3) << "over the grid";
  p.app.mouseWheel(400, tableY, 2);
  EXPECT_EQ(w.firstRow(), 0);
  p.app.mouseWheel(400, tableY, -50);
  EXPECT_EQ(w.firstRow(), rows - shown);
  const auto before = p.state.tickets;
  p.press(cmd::LinesToTicketChecker);
  ASSERT_TRUE(p.app.modalActive());
  EXPECT_EQ(p.app.modalCaption(), "To Ticket Checker");
  p.press(platform::kOkId);
  EXPECT_EQ(p.state.tickets, before);
}

TEST(LineGeneratorWindow, RandomLinesGoToTheTicketChecker) {
  ShellProgram p;
  LineGeneratorWindow& w = openGenerator(p);
  for (int i = 0; i < 5; ++i) p.click(100, 220);  // 10 -> 5 lines
  p.click(160, 220);                              // 6
  EXPECT_EQ(w.request().count, 6);
  generate(p);
  ASSERT_TRUE(w.result());
  ASSERT_EQ(w.result()->lines.size(), 6u);
  EXPECT_EQ(w.result()->seed, testing::kSeed);
  std::vector<core::Ticket> written;
  p.state.files = &p.files;
  p.files.tickets = [&](const std::vector<core::Ticket>& lines) -> std::optional<std::string> {
    written = lines;
    return std::nullopt;
  };
  p.press(cmd::LinesToTicketChecker);
  p.press(platform::kOkId);  // replace the checker's lines
  EXPECT_EQ(written, w.result()->lines);
  EXPECT_EQ(p.state.tickets, w.result()->lines);
}

TEST(LineGeneratorWindow, SettingsRefuseWhatIsNoFilterAndKeepTheRequest) {
  ShellProgram p;
  LineGeneratorWindow& w = openGenerator(p);
  const struct {
    int edit;
    const char* text;
  } faults[] = {{11, "2-"}, {11, "4-2"}, {12, "x"}, {14, "9"}, {15, "0"}, {16, "-1"}};
  for (const auto& f : faults) {
    SCOPED_TRACE(f.text);
    p.press(cmd::LineSettings);
    platform::Dialog* d = p.app.topDialog();
    ASSERT_NE(d, nullptr);
    d->edit(f.edit)->setText(f.text);
    p.press(platform::kOkId);
    EXPECT_TRUE(p.app.modalActive());  // the dialog stays up and says what is wrong
    p.app.keyDown(platform::Key::Escape);
    EXPECT_FALSE(p.app.modalActive());
  }
  EXPECT_FALSE(w.request().filters.odd);
  p.press(cmd::LineSettings);
  platform::Dialog* d = p.app.topDialog();
  d->edit(11)->setText("6");
  d->edit(13)->setText("21-35");  // six odd numbers add up to 36 at least
  d->edit(16)->setText("7");
  p.press(platform::kOkId);
  EXPECT_EQ(w.request().seed, 7u);
  generate(p);
  ASSERT_TRUE(w.result());
  EXPECT_TRUE(w.result()->lines.empty());
  EXPECT_FALSE(w.result()->refusal.empty());
}

TEST(LineGeneratorWindow, OnAThreadTheSearchShowsItsProgressAndCancelStopsIt) {
  ShellProgram p;
  int wakes = 0;
  p.app.tasks()->setWaker([&wakes] { ++wakes; });
  LineGeneratorWindow& w = openGenerator(p);
  for (int n = 1; n <= 20; ++n) p.click(gridX(n), gridY(n));
  p.click(150, 199);
  setSeconds(p, "30");
  p.press(cmd::GenerateLines);
  EXPECT_TRUE(w.working());
  EXPECT_EQ(p.top().button(cmd::GenerateLines)->caption, "Cancel");
  platform::RecordingDC dc;
  w.paint(dc);
  EXPECT_TRUE(anyText(dc, "Searching"));
  p.press(cmd::GenerateLines);  // Cancel
  runUntilDone(p, w);
  EXPECT_FALSE(w.working());
  EXPECT_FALSE(w.result());  // a cancelled search leaves nothing
  EXPECT_EQ(p.top().button(cmd::GenerateLines)->caption, "Generate");
  EXPECT_GT(wakes, 0);

  // A search that runs out its time posts its result.
  setSeconds(p, "0.3");
  p.press(cmd::GenerateLines);
  runUntilDone(p, w);
  ASSERT_TRUE(w.result());
  EXPECT_TRUE(core::provesGuarantee(w.request().pool, {3, 3}, w.result()->lines));
  p.app.tasks()->setWaker({});
}

TEST(LineGeneratorWindow, ClosingDuringASearchEndsIt) {
  ShellProgram p;

  openGenerator(p);
  for (int n = 1; n <= 16; ++n) p.click(gridX(n), gridY(n));
  p.click(150, 199);
  setSeconds(p, "30");
  p.press(cmd::GenerateLines);
  p.press(cmd::Exit);  // joins the thread; what it posted later finds no window
  p.app.runTasks();
  p.app.paintPending();
  EXPECT_EQ(viewOnTop(p.app), ViewState::Main);
  p.app.tasks()->setWaker({});
}

}  // namespace
}  // namespace kv::ui
