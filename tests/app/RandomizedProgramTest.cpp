// The whole program driven through long random event sequences, on the built-in history
// and on a 4365-draw one, with the invariants checked after every event; and the
// harness's own checks, so that a quiet run means something.
//
// Longer runs: KV_RANDOM_EVENTS (events per run), KV_RANDOM_RUNS (runs per history) and
// KV_RANDOM_SEED (the first run's seed; the others follow it), e.g.
//   KV_RANDOM_RUNS=200 KV_RANDOM_EVENTS=5000 app_tests --gtest_filter='RandomizedProgram.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "RandomizedRunner.h"
#include "RandomizedSteering.h"
#include "core/DrawsFile.h"
#include "platform/Application.h"
#include "ui/Commands.h"

namespace kv::randomized {
namespace {

using core::DrawHistory;
using core::DrawRecord;

struct Settings {
  long events;
  std::uint64_t firstSeed;
  long runs;
  bool standard;  // no variable set: the fixed run whose coverage is checked
};

long envNumber(const char* name, long fallback, bool& set) {
  const char* text = std::getenv(name);
  if (!text || !*text) return fallback;
  set = true;
  return std::strtol(text, nullptr, 10);
}

Settings settings(long events, std::uint64_t firstSeed, long runs) {
  bool set = false;
  Settings s{
      envNumber("KV_RANDOM_EVENTS", events, set),
      static_cast<std::uint64_t>(envNumber("KV_RANDOM_SEED", static_cast<long>(firstSeed), set)),
      envNumber("KV_RANDOM_RUNS", runs, set), false};
  s.standard = !set;
  return s;
}

// A valid continuation of the schedule, used only when the data file is missing.
std::vector<DrawRecord> synthesizedDraws(int count) {
  std::vector<DrawRecord> draws;
  Rng rng(4365);
  while (static_cast<int>(draws.size()) < count) {
    DrawRecord r;
    for (int j = 1; j <= core::kNumbersPerDraw;) {
      const auto n = static_cast<std::uint8_t>(rng.between(1, core::kHighestNumber));
      if (!r.holds(n, j - 1)) r.at(j++) = n;
    }
    std::sort(r.numbers.begin(), r.numbers.begin() + 6);
    draws.push_back(r);
  }
  return draws;
}

// The built-in draws followed by the later draws of the test data file: 4365 draws.
const std::vector<DrawRecord>& longArchive() {
  static const std::vector<DrawRecord> archive = [] {
    std::ifstream later(KV_SOURCE_DIR "/data/lotto649-1996-later.csv");
    std::vector<DrawRecord> records = core::builtInArchive();
    if (!later) {
      const auto more = synthesizedDraws(4365 - core::kBuiltInArchiveCount);
      records.insert(records.end(), more.begin(), more.end());
      return records;
    }
    std::string text = core::serializeDrawsFile(records);
    std::string line;
    std::getline(later, line);  // its own header
    while (std::getline(later, line)) text += line + "\n";
    core::ParsedDraws parsed = core::parseDrawsFile(text);
    if (parsed.error) throw std::runtime_error("test data: " + parsed.error->text());
    return parsed.records;
  }();
  return archive;
}

const DrawHistory& longHistory() {
  static const DrawHistory history = DrawHistory::fromArchive(longArchive());
  return history;
}

// The first 1484 of those draws: the ring's latest draw in slot 206, so that the second
// new draw saved takes slot 1 again.
const DrawHistory& nearlyWrappedHistory() {
  static const DrawHistory history = DrawHistory::fromArchive(
      std::vector<DrawRecord>(longArchive().begin(), longArchive().begin() + 1484));
  return history;
}

const DrawHistory& builtInHistory() {
  static const DrawHistory history = DrawHistory::builtIn();
  return history;
}

// Every window on top, a dialog, saves of both kinds, a failed write and a restart.
Coverage everyCase() {
  Coverage c;
  c.onTop.fill(1);
  c.dialogs = c.changedDraws = c.newDraws = c.failedWrites = c.restarts = 1;
  return c;
}

// Each run steers toward what `wanted` asks for, also in longer runs, so that a seed
// means the same events whatever the variables say.
Coverage runAll(const std::string& name, const DrawHistory& history, const Settings& s,
                const Coverage& wanted) {
  Coverage total;
  for (long r = 0; r < s.runs; ++r) {
    const std::uint64_t seed = s.firstSeed + static_cast<std::uint64_t>(r);
    if (auto failure = runAndReport(name, history, seed, s.events, wanted, total))
      ADD_FAILURE() << *failure;
  }
  std::cout << "[ randomized ] " << name << ": " << s.runs << " runs x " << s.events << " events; "
            << total.text() << "\n";
  return total;
}

// The standard runs must reach every window, dialogs, saves of both kinds, failed writes
// and restarts; otherwise a quiet run proves little.
void expectCoverage(const Coverage& c) {
  for (size_t v = 0; v < c.onTop.size(); ++v)
    EXPECT_GT(c.onTop[v], 0) << "ViewState " << v << " never on top";
  EXPECT_GT(c.dialogs, 0);
  EXPECT_GT(c.changedDraws, 0);
  EXPECT_GT(c.newDraws, 0);
  EXPECT_GT(c.failedWrites, 0);
  EXPECT_GT(c.restarts, 0);
}

TEST(RandomizedProgram, BuiltInHistoryStaysConsistent) {
  const Settings s = settings(1500, 1, 3);
  const Coverage c = runAll("built-in history (1345 draws)", builtInHistory(), s, everyCase());
  if (s.standard) expectCoverage(c);
}

TEST(RandomizedProgram, LongHistoryStaysConsistent) {
  ASSERT_EQ(longHistory().archiveCount(), 4365);
  const Settings s = settings(1500, 101, 2);
  const Coverage c = runAll("4365-draw history", longHistory(), s, everyCase());
  if (s.standard) expectCoverage(c);
}

TEST(RandomizedProgram, SavesThatWrapTheRingKeepTheStoresConsistent) {
  ASSERT_EQ(nearlyWrappedHistory().ringPosition(), 206);
  const Settings s = settings(1000, 201, 2);
  // A restart after the wrap reads the wrapped history back from the file.
  Coverage wanted;
  wanted.ringWraps = wanted.restarts = 1;
  const Coverage c =
      runAll("1484-draw history (ring about to wrap)", nearlyWrappedHistory(), s, wanted);
  if (s.standard) {
    EXPECT_GT(c.ringWraps, 0);
    EXPECT_GT(c.restarts, 0);
  }
}

// ---- the harness --------------------------------------------------------------------

Event press(int id) { return {Event::Kind::Press, id}; }

Event menu(int id) { return {Event::Kind::Menu, id}; }

Event clickAt(int x, int clientY, platform::MouseButton button = platform::MouseButton::Left) {
  Event e{Event::Kind::Click};
  e.button = button;
  e.x = e.upX = x;
  e.y = e.upY = clientY + platform::Application::menuBarHeight();
  return e;
}

// A click on number n of the data entry grid.
Event clickNumber(int n, platform::MouseButton button = platform::MouseButton::Left) {
  return clickAt(38 + 41 * ((n - 1) / 7) + 20, 140 + 39 * ((n - 1) % 7) + 20, button);
}

// Draw 208 of the built-in history is 1 3 6 11 27 47 / 18: change 27 into 30 and save.
const std::vector<Event> kChangeLatestDraw{press(ui::cmd::EnterData), press(ui::cmd::OpenSelected),
                                           clickNumber(27), clickNumber(30),
                                           press(ui::cmd::SaveEntry)};

TEST(RandomizedHarness, ASavedDrawIsInTheFileTheNextProgramStartsFrom) {
  Runner runner(builtInHistory(), 7);
  std::vector<Event> events = kChangeLatestDraw;
  events.push_back(press(ui::cmd::Exit));
  events.push_back(press(ui::cmd::ExitProgram));
  for (const Event& e : events) ASSERT_EQ(runner.step(e), std::nullopt) << describe(e);
  EXPECT_EQ(runner.coverage().changedDraws, 1);
  EXPECT_EQ(runner.coverage().restarts, 1);
  EXPECT_EQ(runner.program().history().recent(208), (DrawRecord{{1, 3, 6, 11, 30, 47, 18}}));
}

TEST(RandomizedHarness, StoresChangedBehindTheDrawsFileAreCaught) {
  Runner runner(builtInHistory(), 7);
  for (const Event& e : kChangeLatestDraw) ASSERT_EQ(runner.step(e), std::nullopt) << describe(e);
  runner.program().history().saveEntry(1, DrawRecord{{2, 4, 6, 8, 10, 12, 14}});
  const auto f = runner.step(press(ui::cmd::Exit));
  ASSERT_TRUE(f);
  EXPECT_EQ(f->check, "persist") << f->text();
}

TEST(RandomizedHarness, AFailedWriteKeepsTheEntryOnScreenAndTheStoresUnchanged) {
  Runner runner(builtInHistory(), 7);
  ASSERT_EQ(runner.step({Event::Kind::FailNextSave}), std::nullopt);
  for (const Event& e : kChangeLatestDraw) ASSERT_EQ(runner.step(e), std::nullopt) << describe(e);
  EXPECT_EQ(runner.coverage().failedWrites, 1);
  EXPECT_EQ(runner.program().history().recent(208), builtInHistory().recent(208));
  // The message goes, the entry is still there and saves now.
  ASSERT_EQ(runner.step(press(1)), std::nullopt);
  ASSERT_EQ(runner.step(press(ui::cmd::SaveEntry)), std::nullopt);
  EXPECT_EQ(runner.coverage().changedDraws, 1);
}

struct Corruption {
  const char* what;
  void (*apply)(app::Program&);
  const char* check;
};

const Corruption kCorruptions[] = {
    {"TestedNumber 0", [](app::Program& p) { p.state().testedNumber = 0; }, "range"},
    {"TestedNumber 50", [](app::Program& p) { p.state().testedNumber = 50; }, "range"},
    {"TimePeriod 7", [](app::Program& p) { p.state().timePeriod = 7; }, "range"},
    {"CountedPerDraw 5", [](app::Program& p) { p.state().countedPerDraw = 5; }, "range"},
    {"SelectedDraw past the archive",
     [](app::Program& p) { p.state().selectedDraw = p.history().archiveCount(); }, "range"},
    {"EntryDraw 210", [](app::Program& p) { p.state().entryDraw = 210; }, "range"},
    {"About grayed on the main window",
     [](app::Program& p) { p.mainWindow().menu()->enable(ui::cmd::About, false); }, "menu"},
    {"a paint left pending", [](app::Program& p) { p.mainWindow().invalidate(); }, "paint"},
    {"a date window showing another date",
     [](app::Program& p) {
       p.app().pressButton(ui::cmd::FrequencyChart);
       p.app().paintPending();
       p.state().selectedDraw = 0;
     },
     "date"},
    {"a date window's Go Back grayed while it is on top",
     [](app::Program& p) {
       p.app().pressButton(ui::cmd::ArchivesTrend);
       p.app().paintPending();
       p.app().topWindow()->menu()->enable(ui::cmd::GoBackFirst, false);
     },
     "menu"},
};

TEST(RandomizedHarness, TheCheckerNamesEachBrokenValue) {
  for (const auto& c : kCorruptions) {
    SCOPED_TRACE(c.what);
    app::Program program(DrawHistory::builtIn(), 7);
    program.app().paintPending();
    ASSERT_EQ(checkProgram(program), std::nullopt);
    c.apply(program);
    const auto f = checkProgram(program);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->check, c.check) << f->text();
  }
}

// The history is one store, so only its draws can be unsound: the recent ones are checked
// at every step, the older ones when asked for (the run asks at each write).
TEST(RandomizedHarness, TheCheckerFindsUnsoundDraws) {
  const DrawHistory good = DrawHistory::builtIn();
  auto withArchiveRecord = [&](int index, DrawRecord r) {
    std::vector<DrawRecord> a = good.archiveRecords();
    a[static_cast<size_t>(index)] = r;
    return DrawHistory::fromArchive(a);
  };
  const DrawRecord repeated{{5, 5, 6, 7, 8, 9, 10}};
  struct Case {
    const char* what;
    DrawHistory history;
    bool wholeArchive;
    bool broken;
  };
  const Case cases[] = {
      {"the built-in history", good, true, false},
      {"the latest draw with a repeated number", withArchiveRecord(good.archiveCount() - 1, repeated),
       false, true},
      {"the oldest recent draw with a number 0",
       withArchiveRecord(good.archiveCount() - core::kRingSize, DrawRecord{{0, 2, 3, 4, 5, 6, 7}}),
       false, true},
      {"an old draw with a repeated number", withArchiveRecord(10, repeated), false, false},
      {"an old draw with a repeated number, whole archive", withArchiveRecord(10, repeated), true,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto f = checkStores(c.history, c.wholeArchive);
    EXPECT_EQ(f.has_value(), c.broken) << (f ? f->text() : "no failure");
  }
}

// The model of each plain event must notice when the event had no effect at all.
TEST(RandomizedHarness, TheModelNoticesAnEventThatWentNowhere) {
  using platform::MouseButton;
  struct Case {
    const char* what;
    std::vector<Event> setup;
    Event event;
  };
  const Case cases[] = {
      {"Number UP in the regression analyzer", {press(1001)}, press(ui::cmd::NumberUp)},
      {"Past 6 Weeks in the frequency analyzer", {press(1000)}, menu(105)},
      {"Bonus excluded in the patterns", {press(1005)}, press(ui::cmd::BonusExcluded)},
      {"Last Entered Draw in the trend graph date window",
       {press(1007)},
       press(ui::cmd::LastEnteredDraw)},
      {"Go Back 100 in the frequency chart date window", {press(1004)}, menu(301)},
      {"1 Draw Ahead in the entry date window", {press(1006)}, press(ui::cmd::OneDrawAhead)},
      {"a left click on 27 of the entry", {press(1006), press(1020)}, clickNumber(27)},
      {"a right click on 20 of the entry",
       {press(1006), press(1020)},
       clickNumber(20, MouseButton::Right)},
      {"a click on column 10 of the conjunction chart",
       {press(1002)},
       clickAt(45 + 12 * 9 + 3, 200)},
      {"a click on row 30 of the patterns", {press(1005)}, clickAt(300, 24 + 7 * 29 + 3)},
      {"Exit of the overdue chart", {press(1003)}, press(ui::cmd::Exit)},
      {"Exit without Saving", {press(1006), press(1020)}, press(ui::cmd::ExitToSelection)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    app::Program program(DrawHistory::builtIn(), 7);
    for (const Event& e : c.setup) apply(e, program);
    program.app().paintPending();
    const Snapshot before = snapshot(program, c.event, false);
    ASSERT_TRUE(before.reaches);
    EXPECT_TRUE(checkEffect(c.event, before, program));
    apply(c.event, program);
    program.app().paintPending();
    const auto f = checkEffect(c.event, before, program);
    EXPECT_FALSE(f) << f->text();
  }
}

TEST(RandomizedHarness, ShrinkingKeepsOnlyTheEventsThatMatter) {
  // Fails once "Enter/Change Data" follows the entry date window being opened.
  auto stillFails = [](std::vector<Event>& events) {
    bool opened = false;
    for (size_t i = 0; i < events.size(); ++i) {
      if (events[i].id == ui::cmd::EnterData) opened = true;
      if (opened && events[i].id == ui::cmd::OpenSelected) {
        events.resize(i + 1);
        return true;
      }
    }
    return false;
  };
  std::vector<Event> events;
  Rng rng(3);
  for (int i = 0; i < 300; ++i) events.push_back(press(rng.between(1010, 1019)));
  events.push_back(press(ui::cmd::EnterData));
  for (int i = 0; i < 300; ++i) events.push_back(press(rng.between(1021, 1026)));
  events.push_back(press(ui::cmd::OpenSelected));
  ASSERT_TRUE(stillFails(events));

  const auto shortest = shrink(events, stillFails);
  ASSERT_EQ(shortest.size(), 2u);
  EXPECT_EQ(shortest[0].id, ui::cmd::EnterData);
  EXPECT_EQ(shortest[1].id, ui::cmd::OpenSelected);
}

// Shrinking replays event lists and trusts them to do the same every time.
TEST(RandomizedHarness, ARunReplaysToTheSameProgram) {
  const RunResult run = runRandom(builtInHistory(), 11, 300);
  ASSERT_FALSE(run.failure) << run.failure->text();
  Runner again(builtInHistory(), 11);
  for (const Event& e : run.events) ASSERT_EQ(again.step(e), std::nullopt) << describe(e);
  const RunResult rerun = runRandom(builtInHistory(), 11, 300);
  ASSERT_EQ(rerun.events.size(), run.events.size());
  for (size_t i = 0; i < run.events.size(); ++i)
    ASSERT_EQ(describe(rerun.events[i]), describe(run.events[i])) << "event " << i + 1;
  EXPECT_EQ(rerun.coverage.text(), run.coverage.text());
}

// From a fresh program, steering alone reaches each case; in a run it starts from
// wherever the random events left the program.
TEST(RandomizedHarness, SteeringAloneReachesEveryCase) {
  Coverage wrap;
  wrap.ringWraps = 1;
  struct Case {
    const char* what;
    const DrawHistory& history;
    Coverage wanted;
  };
  const Case cases[] = {
      {"every case, built-in history", builtInHistory(), everyCase()},
      {"every case, 4365-draw history", longHistory(), everyCase()},
      {"a ring that wraps", nearlyWrappedHistory(), wrap},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const RunResult run = runRandom(c.history, 7, 0, c.wanted);
    ASSERT_FALSE(run.failure) << run.failure->text();
    for (const Goal& goal : goalsOf(c.wanted))
      EXPECT_TRUE(reached(goal, run.coverage, c.wanted))
          << "goal " << static_cast<int>(goal.kind) << " (ViewState " << goal.viewState
          << "); " << run.coverage.text();
  }
}

// A fault the run finds replays from its seed and its shortened event list: a history
// whose old draw repeats a number passes every check until a save writes the whole
// archive, so only a run that reaches a save (and its replay) finds it.
TEST(RandomizedHarness, AFaultARunFindsReplaysFromItsShortenedEvents) {
  std::vector<DrawRecord> archive = builtInHistory().archiveRecords();
  archive[10] = DrawRecord{{5, 5, 6, 7, 8, 9, 10}};
  const DrawHistory broken = DrawHistory::fromArchive(archive);
  Coverage wanted;
  wanted.changedDraws = 1;
  // A seed whose run reaches a save; a new menu item or button changes which seeds do.
  const std::uint64_t seed = 3;
  const RunResult run = runRandom(broken, seed, 200, wanted);
  ASSERT_TRUE(run.failure) << "the run never found the repeated number";
  const std::vector<Event> shortest = shortestFailing(broken, seed, run);
  ASSERT_FALSE(shortest.empty());
  EXPECT_LT(shortest.size(), run.events.size());
  const Replay again = replay(broken, seed, shortest);
  ASSERT_TRUE(again.failure) << "the shortened events do not fail again";
  EXPECT_EQ(again.failure->check, run.failure->check) << again.failure->text();
  EXPECT_EQ(again.length, shortest.size());
  // The same events on a sound history find nothing: the fault is the history's.
  EXPECT_EQ(replay(builtInHistory(), seed, shortest).failure, std::nullopt);
}

}  // namespace
}  // namespace kv::randomized
