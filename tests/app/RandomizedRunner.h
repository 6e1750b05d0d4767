// The randomized whole-program run: a program (restarted whenever it ends) driven by a
// list of events, its draws file kept in memory, the invariants checked after every
// event, and the shrinking of a failing list to a short one a person can replay.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RandomizedEvents.h"
#include "RandomizedInvariants.h"
#include "RandomizedModel.h"
#include "app/Program.h"
#include "core/DrawHistory.h"
#include "platform/Bitmap.h"
#include "tests/ui/FilesForTests.h"

namespace kv::randomized {

// What a run went through, to show that it reached the corners worth reaching.
struct Coverage {
  std::array<long, ui::kWindowKindCount> onTop{};  // events after which ViewState n was on top
  long dialogs = 0;              // events after which a dialog was up
  long changedDraws = 0;         // saves of one of the last 208 draws
  long newDraws = 0;             // saves of the next draw
  long ringWraps = 0;            // new draws that took ring slot 1 after slot 208
  long failedWrites = 0;         // saves whose write of the draws file failed
  long broughtUpToDate = 0;      // histories that took the carried draws
  long restarts = 0;             // fresh programs after the last one ended
  void add(const Coverage& o);
  std::string text() const;
};

class Runner {
 public:
  // `start` is the history of the first program, `seed` fixes its random sets.
  Runner(const core::DrawHistory& start, std::uint64_t seed);
  ~Runner();

  // Applies one event, restarts the program if it ended, paints, checks.
  std::optional<Failure> step(const Event& e);

  app::Program& program() { return *program_; }
  const Coverage& coverage() const { return coverage_; }
  bool menuMayBeOpen() const { return menuMayBeOpen_; }
  bool nextWriteFails() const { return failNextWrite_; }

 private:
  void startProgram();
  std::optional<std::string> write(const core::DrawHistory& h);
  // Saves and the settings of a window just opened.
  // upToDate: the event asked the main window to bring the history up to date.
  std::optional<Failure> checkTransition(const Snapshot& before, bool upToDate,
                                         const std::vector<core::DrawRecord>& archiveBefore);
  void trackMenu(const Event& e, const Snapshot& before, const platform::Window* topBefore);

  const core::DrawHistory& start_;
  std::uint64_t seed_;
  // The windows' files: saves checked against the run's own file, nothing else read or
  // written. Declared first: every program made goes before them.
  ui::testing::FilesForTests files_;
  std::unique_ptr<app::Program> program_;
  // The draws file: its text (none until the first write) and the archive it holds.
  std::optional<std::string> fileText_;
  std::vector<core::DrawRecord> fileArchive_;
  bool failNextWrite_ = false;
  bool menuMayBeOpen_ = false;  // a popup may be open since a click on the bar or F10
  // What the writer saw during the current event.
  std::optional<std::vector<core::DrawRecord>> written_;
  bool writeFailed_ = false;
  std::optional<Failure> writerFailure_;
  std::optional<Failure> startFailure_;
  Coverage coverage_;
  size_t steps_ = 0;
  std::array<platform::Bitmap, 2> frames_;  // without and with the menu bar
};

// A run of `count` generated events with, halfway, the events that steer it toward each
// case of `wanted` it has not reached by then (so that the rest of the run goes on from
// there); on failure `events` ends with the failing one.
struct RunResult {
  std::vector<Event> events;
  std::optional<Failure> failure;
  Coverage coverage;
};
RunResult runRandom(const core::DrawHistory& start, std::uint64_t seed, long count,
                    const Coverage& wanted = {});

// Replays `events` on a fresh runner; the first failure and how many events it took.
struct Replay {
  std::optional<Failure> failure;
  size_t length = 0;
};
Replay replay(const core::DrawHistory& start, std::uint64_t seed, const std::vector<Event>& events);

// Removes events while `stillFails` holds for what is left (chunks first, then one by
// one), trying at most `attempts` candidates. `stillFails` may shorten the list it is
// given to the part that matters (its failing prefix).
std::vector<Event> shrink(std::vector<Event> events,
                          const std::function<bool(std::vector<Event>&)>& stillFails,
                          int attempts = 600);

// The shortest list of `run`'s events that still fails the same check when replayed.
std::vector<Event> shortestFailing(const core::DrawHistory& start, std::uint64_t seed,
                                   const RunResult& run);

// The failure, the seed and the shrunk event list, numbered, as the test prints them.
std::string report(const std::string& historyName, std::uint64_t seed, const RunResult& run,
                   const std::vector<Event>& shortest);

// Runs, and on failure shrinks and returns the report; nullopt when the run passed.
std::optional<std::string> runAndReport(const std::string& historyName,
                                        const core::DrawHistory& start, std::uint64_t seed,
                                        long count, const Coverage& wanted, Coverage& coverage);

}  // namespace kv::randomized
