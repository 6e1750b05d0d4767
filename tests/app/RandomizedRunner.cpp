// The randomized run: one program at a time over an in-memory draws file, every event
// followed by the paint pass, now and then a composed frame, and the checks; a save is
// compared with what it should have written.
#include "RandomizedRunner.h"

#include <exception>
#include <filesystem>
#include <sstream>
#include <utility>

#include "RandomizedSteering.h"
#include "core/CarriedDraws.h"
#include "core/DataEntry.h"
#include "core/DrawsFile.h"
#include "ui/views/DataEntryView.h"

namespace kv::randomized {
namespace {

using core::DrawRecord;
using ui::ViewState;

// Enough events to reach any case from anywhere, saves of a whole new draw included.
constexpr int kSteeringSteps = 200;

// Slots count from 1. The conversion to int makes the stream print a number whatever narrower
// integer type the record stores.
std::string show(const DrawRecord& r) {
  std::ostringstream out;
  for (int j = 1; j <= core::kNumbersPerDraw; ++j) out << (j > 1 ? " " : "") << int{r.at(j)};
  return out.str();
}

// Where two archives first differ, for the message.
std::string firstDifference(const std::vector<DrawRecord>& got,
                            const std::vector<DrawRecord>& want) {
  // The sizes are settled first, so the loop below can index both lists with the same i.
  if (got.size() != want.size())
    return std::to_string(got.size()) + " records instead of " + std::to_string(want.size());
  for (size_t i = 0; i < got.size(); ++i)
    if (got[i] != want[i])
      return "record " + std::to_string(i + 1) + " holds " + show(got[i]) + " instead of " +
             show(want[i]);
  return "no difference";
}

std::string number(ViewState v) { return std::to_string(static_cast<int>(v)); }

}  // namespace

// Sums counter by counter, which lets runAndReport gather several runs into one total.
void Coverage::add(const Coverage& o) {
  for (size_t i = 0; i < onTop.size(); ++i) onTop[i] += o.onTop[i];
  dialogs += o.dialogs;
  changedDraws += o.changedDraws;
  newDraws += o.newDraws;
  ringWraps += o.ringWraps;
  failedWrites += o.failedWrites;
  broughtUpToDate += o.broughtUpToDate;
  restarts += o.restarts;
}

std::string Coverage::text() const {
  std::ostringstream out;
  out << "events with ViewState on top:";
  for (size_t i = 0; i < onTop.size(); ++i) out << " " << i << ":" << onTop[i];
  out << "; with a dialog up " << dialogs << "; saved " << changedDraws << " changed and "
      << newDraws << " new draws (" << ringWraps << " wrapping the ring); " << failedWrites
      << " failed writes; " << broughtUpToDate << " brought up to date; " << restarts << " restarts";
  return out.str();
}

// ---- the runner ---------------------------------------------------------------------

Runner::Runner(const core::DrawHistory& start, std::uint64_t seed)
    : start_(start), seed_(seed), fileArchive_(start.archiveRecords()) {
  // At this point fileText_ is empty, so the first program takes start_ as it is, and fileArchive_
  // already holds the same draws for the comparison that follows each event.
  startProgram();
}

Runner::~Runner() = default;

// Once something has been written, the next program starts from the parsed text rather than from
// memory, so each restart also tests that the draws file reads back. When it does not, the program
// still starts, on start_, and the reason waits in startFailure_ for step() to return.
void Runner::startProgram() {
  core::DrawHistory history = start_;
  if (fileText_) {
    core::ParsedDraws parsed = core::parseDrawsFile(*fileText_);
    if (parsed.error)
      startFailure_ =
          Failure{"file", "the written draws file does not read back: " + parsed.error->text()};
    else if (parsed.records != fileArchive_)
      startFailure_ = Failure{"file", "the draws file reads back other draws: " +
                                          firstDifference(parsed.records, fileArchive_)};
    else
      history = core::DrawHistory::fromArchive(std::move(parsed.records));
  }
  // The old program is destroyed before the next is built; assigning the new one directly would
  // have both alive at once.
  program_.reset();
  program_ = std::make_unique<app::Program>(std::move(history), seed_);
  menuMayBeOpen_ = false;
  program_->state().files = &files_;
  // The writer keeps this Runner's address, so every save the program makes lands in write() and
  // its in-memory file.
  files_.draws = [this](const core::DrawHistory& h) { return write(h); };
  // The file dialogs show an empty folder of their own and nothing reaches the user's
  // files: an import finds nothing, an export or a picture is written nowhere.
  static const std::filesystem::path kEmptyFolder = [] {
    // A static local: the folder is created once per process and shared by all runners.
    const auto folder = std::filesystem::temp_directory_path() / "korvalen-randomized-empty";
    std::filesystem::create_directories(folder);
    return folder;
  }();
  program_->app().setFileDialogFolder(kEmptyFolder);
  files_.merge = [](const std::vector<DrawRecord>&, const std::string& file) {
    return ui::MergedResults{std::nullopt, "cannot read " + file};
  };
  program_->app().paintPending();
}

// Stands in for the disk: nullopt means written, a string is the error given back to the program.
// The attempted archive goes into written_ even when the write is made to fail, so that
// checkTransition can judge what the program tried to save.
std::optional<std::string> Runner::write(const core::DrawHistory& h) {
  written_ = h.archiveRecords();
  // The program is the caller here, so a failed check cannot be returned as such; it is parked
  // until step() looks at it.
  if (auto f = checkStores(h, true))
    writerFailure_ = Failure{"save", "the history handed to the draws file: " + f->text()};
  // The order is armed until a write uses it up, perhaps many events later. Returning before
  // fileText_ and fileArchive_ change means the persist check in step() then expects the program's
  // stores to hold the old draws too.
  if (failNextWrite_) {
    failNextWrite_ = false;
    writeFailed_ = true;
    return "No space left on device";
  }
  fileText_ = core::serializeDrawsFile(h.archiveRecords());
  fileArchive_ = h.archiveRecords();
  return std::nullopt;
}

// Takes the state before the event, applies it, restarts an ended program, paints, then checks.
// The first failure found is returned, and the later checks are skipped.
std::optional<Failure> Runner::step(const Event& e) {
  const Snapshot before = snapshot(*program_, e, menuMayBeOpen_);
  // Kept only to be compared with the window on top afterwards; the event may destroy the window,
  // so it must not be dereferenced.
  const platform::Window* topBefore = program_->app().topWindow();
  // What the draws file held, for the save this event may make.
  const bool upToDate = e.kind == Event::Kind::Menu && e.id == ui::cmd::BringUpToDate &&
                        before.reaches && before.viewState == ViewState::Main;
  std::vector<DrawRecord> archiveBefore;
  // The archive is copied only for events whose save has an expected result. For any other write
  // checkTransition fails before it looks at the copy.
  if (before.entryOpen || upToDate) archiveBefore = fileArchive_;
  // These three describe a single event and start clean each time; failNextWrite_ is left out
  // because it must outlast the event that set it.
  written_.reset();
  writeFailed_ = false;
  writerFailure_.reset();
  bool restarted = false;
  try {
    if (e.kind == Event::Kind::FailNextSave)
      failNextWrite_ = true;
    else
      apply(e, *program_);
    // This reference belongs to the current program and dangles once startProgram() replaces it,
    // which is why the lines after the restart go through program_ again.
    platform::Application& app = program_->app();
    if (app.quitting() || app.windowCount() == 0) {
      startProgram();
      restarted = true;
      ++coverage_.restarts;
      // Returned at once: the new program then runs on start_, and the later comparison with
      // fileArchive_ would hide the real reason behind a persist failure.
      if (startFailure_) return startFailure_;
    }
    program_->app().paintPending();
    // Every eighth event composes a frame, with and without the menu bar in turn: events 8, 24 and
    // 40 without it, 16, 32 and 48 with it.
    if (++steps_ % 8 == 0) {
      const bool withMenuBar = steps_ % 16 == 0;
      program_->app().compose(frames_[withMenuBar ? 1 : 0], withMenuBar);
    }
  } catch (const std::exception& ex) {
    // An exception becomes a failure like the others, so its event list can be replayed and shrunk
    // too.
    return Failure{"exception", ex.what()};
  }
  if (writerFailure_) return writerFailure_;
  if (auto f = checkProgram(*program_)) return f;
  if (program_->history().archiveRecords() != fileArchive_)
    return Failure{"persist",
                   "the stores and the draws file differ: the stores' " +
                       firstDifference(program_->history().archiveRecords(), fileArchive_)};
  // After a restart the snapshot describes a program that is gone, so nothing can be compared with
  // it, and startProgram() has already cleared menuMayBeOpen_.
  if (!restarted) {
    if (auto f = checkTransition(before, upToDate, archiveBefore)) return f;
    if (auto f = checkEffect(e, before, *program_)) return f;
    trackMenu(e, before, topBefore);
  }
  coverage_.onTop[static_cast<size_t>(ui::viewOnTop(program_->app()))]++;
  if (program_->app().modalActive()) ++coverage_.dialogs;
  return std::nullopt;
}

// An estimate that leans towards open: when an event both opens and closes, opening wins, and an
// event that does neither leaves the flag alone. Steering leaves the entry window while the flag
// is set.
void Runner::trackMenu(const Event& e, const Snapshot& before, const platform::Window* topBefore) {
  const bool opens =
      (e.kind == Event::Kind::Click && e.y >= 0 && e.y < platform::Application::menuBarHeight()) ||
      (e.kind == Event::Kind::Key && (e.key == platform::Key::F10 || e.key == platform::Key::Alt));
  // A pressed button, a chosen command, a dialog and a new window on top all close it.
  const bool closes =
      (before.reaches && (e.kind == Event::Kind::Press || e.kind == Event::Kind::Menu)) ||
      program_->app().topWindow() != topBefore || program_->app().modalActive();
  if (opens)
    menuMayBeOpen_ = true;
  else if (closes)
    menuMayBeOpen_ = false;
}

std::optional<Failure> Runner::checkTransition(const Snapshot& b, bool upToDate,
                                               const std::vector<DrawRecord>& archiveBefore) {
  const ui::AppState& s = program_->state();
  const ViewState now = ui::viewOnTop(program_->app());
  // The expected archive is computed afresh from what the file held before the event. A write that
  // was made to fail must pass the same content and message checks, but is not counted as
  // coverage.
  if (written_ && upToDate) {
    const std::vector<DrawRecord> expected = core::bringUpToDate(archiveBefore).archive;
    if (*written_ != expected)
      return Failure{"save", "bringing the history up to date wrote " +
                                 firstDifference(*written_, expected)};
    if (!program_->app().modalActive())
      return Failure{"save", "bringing the history up to date said nothing"};
    if (!writeFailed_) ++coverage_.broughtUpToDate;
    return std::nullopt;
  }
  if (written_) {
    if (!b.entryOpen)
      return Failure{"save",
                     "the draws file was written with ViewState " + number(b.viewState)};
    // The buffer comes from the snapshot, that is, the entry as it stood before the event that
    // saved it.
    if (!core::entryValid(b.buffer) || !core::isValidDraw(b.buffer))
      return Failure{"save", "the entry " + show(b.buffer) + " was saved"};
    std::vector<DrawRecord> expected = archiveBefore;
    // The draw to come is appended; any other replaces a record counted back from the end. With
    // 1000 records, entry draw kNextDrawRecord - 1 gives index 999, the newest, and
    // kNextDrawRecord - 2 gives 998.
    if (b.entryDraw == core::kNextDrawRecord)
      expected.push_back(b.buffer);
    else
      expected[static_cast<size_t>(static_cast<int>(expected.size()) - core::kNextDrawRecord +
                                   b.entryDraw)] = b.buffer;
    if (*written_ != expected)
      return Failure{"save", "saving " + show(b.buffer) + " as entry draw " +
                                 std::to_string(b.entryDraw) + " wrote " +
                                 firstDifference(*written_, expected)};
    // A failed write must leave the entry open under a message, while a successful one must lead
    // back to the EntryDate window.
    if (writeFailed_) {
      if (now != ViewState::DataEntry || !program_->app().modalActive())
        return Failure{"save", "after a failed write ViewState is " + number(now) +
                                   (program_->app().modalActive() ? "" : " and no message is up")};
      ++coverage_.failedWrites;
    } else {
      if (now != ViewState::EntryDate)
        return Failure{"save", "after a save ViewState is " + number(now)};
      ++(b.entryDraw == core::kNextDrawRecord ? coverage_.newDraws : coverage_.changedDraws);
      // The state is read after the save, so a new draw that leaves the ring at position 1 is the
      // one that wrapped.
      if (b.entryDraw == core::kNextDrawRecord && s.history.ringPosition() == 1)
        ++coverage_.ringWraps;
    }
  }
  // From here on the checks concern a window that has just come on top.
  if (b.viewState == now) return std::nullopt;
  if (now == ViewState::DataEntry) {
    const auto* entry = dynamic_cast<const ui::DataEntryWindow*>(program_->app().topWindow());
    if (entry && entry->buffer() != s.history.recent(s.entryDraw))
      return Failure{"entry", "opened on entry draw " + std::to_string(s.entryDraw) + " with " +
                                  show(entry->buffer()) + ", the draw holds " +
                                  show(s.history.recent(s.entryDraw))};
  }
  // The starting values are required only of windows reached from the main one; coming back from a
  // window further down may find settings already changed.
  if (b.viewState != ViewState::Main) return std::nullopt;
  auto opened = [&](std::string what) {
    return Failure{"open", "window " + number(now) + " opened with " + what};
  };
  if (ui::kindOf(now).resetsTimePeriod && s.timePeriod != 1)
    return opened("TimePeriod " + std::to_string(s.timePeriod));
  // SelectedDraw counts from 0, so the last draw of an archive of 1000 is 999.
  if (now == ViewState::FrequencyChartDate && s.selectedDraw != s.history.archiveCount() - 1)
    return opened("SelectedDraw " + std::to_string(s.selectedDraw));
  if (now == ViewState::TrendGraphDate && s.selectedDraw != 0)
    return opened("SelectedDraw " + std::to_string(s.selectedDraw));
  if (now == ViewState::EntryDate && s.entryDraw != core::kRingSize)
    return opened("EntryDraw " + std::to_string(s.entryDraw));
  return std::nullopt;
}

// ---- runs, replays and shrinking ----------------------------------------------------

RunResult runRandom(const core::DrawHistory& start, std::uint64_t seed, long count,
                    const Coverage& wanted) {
  RunResult result;
  Runner runner(start, seed);
  Rng rng(seed);
  // Each returns false once the run failed.
  auto random = [&](long n) {
    for (long i = 0; i < n; ++i) {
      // The event is stored before it is applied, so on failure the list ends with the one that
      // failed.
      result.events.push_back(nextEvent(runner.program(), rng));
      if ((result.failure = runner.step(result.events.back()))) return false;
    }
    return true;
  };
  auto steer = [&] {
    // A goal not reached within its steps is given up without a failure, and steering goes on to
    // the next. With an empty `wanted` there are no goals.
    for (const Goal& goal : goalsOf(wanted))
      for (int i = 0; i < kSteeringSteps && !reached(goal, runner.coverage(), wanted); ++i) {
        result.events.push_back(towards(goal, runner));
        if ((result.failure = runner.step(result.events.back()))) return false;
      }
    return true;
  };
  // An odd count gives the extra event to the second half: 7 splits into 3 and 4. A failure in any
  // stage stops the rest.
  if (random(count / 2) && steer()) random(count - count / 2);
  result.coverage = runner.coverage();
  return result;
}

Replay replay(const core::DrawHistory& start, std::uint64_t seed,
              const std::vector<Event>& events) {
  Runner runner(start, seed);
  // Neither the generator nor steering takes part: the recorded events and the seed are all that a
  // replay needs.
  for (size_t i = 0; i < events.size(); ++i)
    if (auto f = runner.step(events[i])) return {std::move(f), i + 1};
  return {std::nullopt, events.size()};
}

std::vector<Event> shrink(std::vector<Event> events,
                          const std::function<bool(std::vector<Event>&)>& stillFails,
                          int attempts) {
  int tried = 0;
  // One pass removing each run of `chunk` events that can go; true when any went.
  auto sweep = [&](size_t chunk) {
    bool removed = false;
    // After a removal `at` stays, because the following events have moved into that place; only a
    // chunk that must be kept moves it on. Each candidate costs one attempt.
    for (size_t at = 0; at < events.size() && tried < attempts; ++tried) {
      std::vector<Event> candidate(events.begin(), events.begin() + static_cast<long>(at));
      if (at + chunk < events.size())
        candidate.insert(candidate.end(), events.begin() + static_cast<long>(at + chunk),
                         events.end());
      // The candidate may come back shorter than it went in, so the list can lose more than one
      // chunk here.
      if (stillFails(candidate)) {
        events = std::move(candidate);
        removed = true;
      } else {
        at += chunk;
      }
    }
    return removed;
  };
  // For 10 events the chunks are 5, 2, 1. Single events are swept again until a sweep removes
  // nothing, since one removal can make an earlier event removable.
  for (size_t chunk = std::max<size_t>(events.size() / 2, 1); tried < attempts;) {
    const bool removed = sweep(chunk);
    if (chunk == 1) {
      if (!removed) break;
    } else {
      chunk /= 2;
    }
  }
  return events;
}

// Needs a failed run, as it reads run.failure unasked; the number of events is also the number of
// the failing one.
std::string report(const std::string& historyName, std::uint64_t seed, const RunResult& run,
                   const std::vector<Event>& shortest) {
  std::ostringstream out;
  out << "Randomized run on the " << historyName << " failed at event " << run.events.size()
      << " (seed " << seed << "; KV_RANDOM_SEED=" << seed << " KV_RANDOM_RUNS=1 runs it alone):\n"
      << "  " << run.failure->text() << "\n"
      << "Shortest event list found (" << shortest.size() << " events, from a fresh program):\n";
  for (size_t i = 0; i < shortest.size(); ++i)
    out << "  " << i + 1 << ". " << describe(shortest[i]) << "\n";
  return out.str();
}

std::optional<std::string> runAndReport(const std::string& historyName,
                                        const core::DrawHistory& start, std::uint64_t seed,
                                        long count, const Coverage& wanted, Coverage& coverage) {
  RunResult run = runRandom(start, seed, count, wanted);
  // Added before the failure is looked at, so a failed run counts as well.
  coverage.add(run.coverage);
  if (!run.failure) return std::nullopt;
  return report(historyName, seed, run, shortestFailing(start, seed, run));
}

std::vector<Event> shortestFailing(const core::DrawHistory& start, std::uint64_t seed,
                                   const RunResult& run) {
  const std::string check = run.failure->check;
  return shrink(run.events, [&](std::vector<Event>& candidate) {
    Replay r = replay(start, seed, candidate);
    // Only the name of the check has to match, not the message, whose draws may change as events
    // go. Without this the shrinking could drift to a different failure.
    if (!r.failure || r.failure->check != check) return false;
    // Events after the failing one are dropped, which shortens the list without further attempts.
    candidate.resize(r.length);
    return true;
  });
}

}  // namespace kv::randomized
