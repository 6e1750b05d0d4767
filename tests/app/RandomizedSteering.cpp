// Steering toward the cases of a run: back through the windows to the one a case needs,
// then the presses and clicks that make it happen.
#include "RandomizedSteering.h"

#include "core/DataEntry.h"
#include "core/DrawHistory.h"
#include "platform/Application.h"
#include "ui/Commands.h"
#include "ui/WindowKinds.h"
#include "ui/views/DataEntryView.h"

namespace kv::randomized {
namespace {

using Kind = Goal::Kind;
using platform::MouseButton;
using ui::ViewState;

constexpr int kDialogOk = 1;
constexpr int kNobodysId = 0;

Event press(int id) { return {Event::Kind::Press, id}; }

// A kind's opener: a button of the window below, or else an item of its menu.
Event open(const platform::Window& below, int opener) {
  if (below.button(opener)) return press(opener);
  return {Event::Kind::Menu, opener};
}

// A click in the middle of number n's band of the data entry grid.
Event clickNumber(int n, MouseButton button) {
  Event e{Event::Kind::Click};
  e.button = button;
  e.x = e.upX = 38 + 41 * ((n - 1) / 7) + 20;
  e.y = e.upY = 140 + 39 * ((n - 1) % 7) + 20 + platform::Application::menuBarHeight();
  return e;
}

// The window a window opens from, after the kind table; the main window for itself.
ViewState parentOf(ViewState view) { return ui::kindOf(view).parent; }

ViewState windowOf(const Goal& g) {
  switch (g.kind) {
    case Kind::OnTop: return static_cast<ViewState>(g.viewState);
    case Kind::Dialog:
    case Kind::Restart: return ViewState::Main;
    default: return ViewState::DataEntry;
  }
}

// New draws are entered on the draw to come, changes on any of the last 208.
bool wantsNewDraw(const Goal& g) { return g.kind == Kind::NewDraw || g.kind == Kind::RingWrap; }
bool rightEntryDraw(const Goal& g, int entryDraw) {
  return wantsNewDraw(g) == (entryDraw == core::kNextDrawRecord);
}

// One window nearer to `target`.
Event moveToward(const Goal& g, ViewState target, const ui::AppState& s,
                 const platform::Window& top) {
  const ViewState at = ui::viewOnTop(top.app());
  if (at == ViewState::Main) {
    const ViewState opened = parentOf(target) == ViewState::Main ? target : parentOf(target);
    return open(top, ui::kindOf(opened).opener);
  }
  if (parentOf(target) == at) {
    if (at == ViewState::EntryDate && !rightEntryDraw(g, s.entryDraw))
      return press(wantsNewDraw(g) ? ui::cmd::EightDrawsAhead : ui::cmd::OneDrawBack);
    return open(top, ui::kindOf(target).opener);
  }
  return press(ui::isSecondLevel(at) ? ui::cmd::ExitToSelection : ui::cmd::Exit);
}

bool holdsAnywhere(const core::DrawRecord& r, int n) { return r.holds(n, core::kNumbersPerDraw); }

// The smallest number in neither the entry nor the stored draw, so that the entry filled
// up with such numbers always differs from what it was opened on.
int freshNumber(const core::EntryBuffer& b, const core::DrawRecord& stored) {
  int n = 1;
  while (holdsAnywhere(b, n) || holdsAnywhere(stored, n)) ++n;
  return n;
}

// A valid entry that differs from the stored draw, then the save.
Event inEntry(const Goal& g, Runner& runner, const ui::DataEntryWindow& entry) {
  const ui::AppState& s = runner.program().state();
  // An open popup would take the clicks: leave, and come back to a fresh entry.
  if (runner.menuMayBeOpen() || !rightEntryDraw(g, s.entryDraw))
    return press(ui::cmd::ExitToSelection);
  const core::EntryBuffer& b = entry.buffer();
  const core::DrawRecord& stored = s.history.recent(s.entryDraw);
  if (!core::entryValid(b)) {
    const bool regularsMissing = b.holds(0, 6);
    return clickNumber(freshNumber(b, stored),
                       regularsMissing ? MouseButton::Left : MouseButton::Right);
  }
  if (b == stored) return clickNumber(b.at(1), MouseButton::Left);  // frees a slot
  if (g.kind == Kind::FailedWrite && !runner.nextWriteFails()) return {Event::Kind::FailNextSave};
  return press(ui::cmd::SaveEntry);
}

long countOf(const Goal& g, const Coverage& c) {
  switch (g.kind) {
    case Kind::OnTop: return c.onTop[static_cast<size_t>(g.viewState)];
    case Kind::Dialog: return c.dialogs;
    case Kind::ChangedDraw: return c.changedDraws;
    case Kind::NewDraw: return c.newDraws;
    case Kind::RingWrap: return c.ringWraps;
    case Kind::FailedWrite: return c.failedWrites;
    case Kind::Restart: return c.restarts;
  }
  return 0;
}

}  // namespace

std::vector<Goal> goalsOf(const Coverage& wanted) {
  std::vector<Goal> goals;
  for (size_t v = 0; v < wanted.onTop.size(); ++v)
    if (wanted.onTop[v] > 0) goals.push_back({Kind::OnTop, static_cast<int>(v)});
  // Saves before the restart, so that the next program reads back what they wrote.
  for (Kind k : {Kind::Dialog, Kind::ChangedDraw, Kind::NewDraw, Kind::RingWrap,
                 Kind::FailedWrite, Kind::Restart})
    if (countOf({k}, wanted) > 0) goals.push_back({k});
  return goals;
}

bool reached(const Goal& goal, const Coverage& have, const Coverage& wanted) {
  return countOf(goal, have) >= countOf(goal, wanted);
}

Event towards(const Goal& goal, Runner& runner) {
  app::Program& program = runner.program();
  if (program.app().modalActive()) return press(kDialogOk);
  const ui::AppState& s = program.state();
  const ViewState target = windowOf(goal);
  if (ui::viewOnTop(program.app()) != target) return moveToward(goal, target, s, *program.app().topWindow());
  switch (goal.kind) {
    case Kind::OnTop: return press(kNobodysId);  // an event after which the window counts
    case Kind::Dialog: return {Event::Kind::Menu, ui::cmd::About};
    case Kind::Restart: return press(ui::cmd::ExitProgram);
    default: break;
  }
  const auto* entry = dynamic_cast<const ui::DataEntryWindow*>(program.app().topWindow());
  // Another window under the entry's ViewState is the checker's to report.
  if (!entry) return press(ui::cmd::ExitToSelection);
  return inEntry(goal, runner, *entry);
}

}  // namespace kv::randomized
