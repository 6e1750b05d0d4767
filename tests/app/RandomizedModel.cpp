// The expected effect of one event, from the rules of the windows as a user sees them:
// which window a button leads to, how a setting or a selection moves, what a click on the
// number grid does to the entry. A dialog on top swallows everything.
#include "RandomizedModel.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "core/DrawDates.h"
#include "core/DrawsFile.h"
#include "core/TypedDate.h"
#include "platform/Application.h"
#include "ui/AnalysisWindow.h"
#include "ui/Commands.h"
#include "ui/views/DataEntryView.h"

namespace kv::randomized {
namespace {

using platform::MouseButton;
using ui::ViewState;
namespace cmd = ui::cmd;

bool between(int v, int lo, int hi) { return v >= lo && v <= hi; }

std::string show(const core::DrawRecord& r) {
  std::string s;
  for (int j = 1; j <= core::kNumbersPerDraw; ++j)
    s += (j > 1 ? " " : "") + std::to_string(r.at(j));
  return s;
}

std::optional<Failure> expectValue(const char* what, int got, int want, const Event& e) {
  if (got == want) return std::nullopt;
  return Failure{"effect", std::string(what) + " is " + std::to_string(got) + " after \"" +
                               describe(e) + "\", expected " + std::to_string(want)};
}

// The window on top after a button press or menu command, for those that move between
// windows: a kind's opener opens it over its parent, Exit goes back to the main window
// from the windows that lie over it and the second Exit back to the parent from the others.
ViewState viewAfterCommand(int id, ViewState v) {
  if (const ui::WindowKind* opened = ui::kindOpenedBy(v, id)) return opened->view;
  if (v == ViewState::Main) return v;
  if (id == cmd::Exit && !ui::isSecondLevel(v)) return ViewState::Main;
  if (id == cmd::ExitToSelection && ui::isSecondLevel(v)) return ui::kindOf(v).parent;
  return v;
}

bool isNavigation(const Event& e) {
  if (e.kind == Event::Kind::Press) return between(e.id, cmd::OneDrawBack, cmd::LastEnteredDraw);
  return e.kind == Event::Kind::Menu && (between(e.id, cmd::GoBackFirst, cmd::GoBackLast) ||
                                         between(e.id, cmd::GoForwardFirst, cmd::GoForwardLast));
}

// SelectedDraw after a step in an archive date window.
int archiveStep(int id, int s, int a) {
  constexpr int kJumps[] = {100, 200, 500, 1000};
  switch (id) {
    case cmd::OneDrawBack: return s > 0 ? s - 1 : s;
    case cmd::OneDrawAhead: return s < a - 1 ? s + 1 : s;
    case cmd::EightDrawsBack: return s > 7 ? s - 8 : 0;
    case cmd::EightDrawsAhead: return s < a - 8 ? s + 8 : a - 1;
    case cmd::FirstEnteredDraw: return 0;
    case cmd::LastEnteredDraw: return a - 1;
    default: break;
  }
  if (between(id, cmd::GoBackFirst, cmd::GoBackLast)) {
    const int n = kJumps[id - cmd::GoBackFirst];
    return s >= n ? s - n : 0;
  }
  const int n = kJumps[id - cmd::GoForwardFirst];
  return s < a - n ? s + n : a - 1;
}

// EntryDraw after a step in the entry date window (it has no "First Entered Draw").
int entryStep(int id, int e) {
  switch (id) {
    case cmd::OneDrawBack: return e > 1 ? e - 1 : e;
    case cmd::OneDrawAhead: return e < 209 ? e + 1 : e;
    case cmd::EightDrawsBack: return e > 8 ? e - 8 : 1;
    case cmd::EightDrawsAhead: return e < 202 ? e + 8 : 209;
    case cmd::LastEnteredDraw: return 208;
    default: return e;
  }
}

// The draw a left press on a date window's calendar picks, as an archive index of
// [first, last]: the day of the selected draw's month in the cell under the press (seven
// columns 40 px wide from x = 20, six week rows 36 px tall from y = 86), if a draw of the
// range fell on it.
std::optional<int> calendarPick(int selected, int first, int last, int x, int y) {
  if (x < 20 || x >= 300 || y < 86 || y >= 302) return std::nullopt;
  const std::string shown = core::archiveDrawDate(selected);
  const int year = std::stoi(shown.substr(0, 4));
  const int month = std::stoi(shown.substr(5, 2));
  namespace chrono = std::chrono;
  const chrono::year_month ym{chrono::year{year}, chrono::month{static_cast<unsigned>(month)}};
  const chrono::sys_days firstDay{ym / 1};
  const int blanks = static_cast<int>(chrono::weekday{firstDay}.c_encoding());  // 0 = Sunday
  const int length = static_cast<int>(static_cast<unsigned>((ym / chrono::last).day()));
  const int day = 7 * ((y - 86) / 36) + (x - 20) / 40 + 1 - blanks;
  if (day < 1 || day > length) return std::nullopt;
  const std::optional<int> index = core::drawOnDate({year, month, day}, last + 1);
  if (!index || *index < first) return std::nullopt;
  return index;
}

// The draw the Go to Date dialog's OK picks among first..last: that day's, or the one before.
std::optional<int> goToDatePick(const std::string& text, int first, int last) {
  core::Date date;
  if (core::parseTypedDate(text, date)) return std::nullopt;
  const core::DrawForDate found = core::drawOnOrBefore(date, first, last);
  if (found.pick != core::DatePick::OnTheDay && found.pick != core::DatePick::Before)
    return std::nullopt;
  return found.index;
}

bool insideGrid(int x, int y) { return x > 42 && x < 324 && y > 142 && y < 411; }

// A press on the number grid: the number of the 41 x 39 band it falls in is picked.
core::EntryBuffer entryAfterClick(core::EntryBuffer b, MouseButton button, int x, int y) {
  const int n = 7 * ((x - 38) / 41) + (y - 140) / 39 + 1;
  const auto regular = std::find(b.numbers.begin(), b.numbers.begin() + 6, n);
  const bool isRegular = regular != b.numbers.begin() + 6;
  if (button == MouseButton::Right) {
    if (!isRegular) b.at(7) = static_cast<std::uint8_t>(n);
    return b;
  }
  if (b.bonus() != n) {
    if (isRegular) {
      *regular = 0;
    } else {
      const auto empty = std::find(b.numbers.begin(), b.numbers.begin() + 6, 0);
      if (empty != b.numbers.begin() + 6) *empty = static_cast<std::uint8_t>(n);
    }
  }
  std::sort(b.numbers.begin(), b.numbers.begin() + 6);
  return b;
}

const ui::DataEntryWindow* entryWindow(app::Program& p) {
  return dynamic_cast<const ui::DataEntryWindow*>(p.app().topWindow());
}

}  // namespace

Snapshot snapshot(app::Program& p, const Event& e, bool menuMayBeOpen) {
  Snapshot s;
  const ui::AppState& st = p.state();
  s.viewState = ui::viewOnTop(p.app());
  s.timePeriod = st.timePeriod;
  s.countedPerDraw = st.countedPerDraw;
  s.testedNumber = st.testedNumber;
  s.selectedDraw = st.selectedDraw;
  s.entryDraw = st.entryDraw;
  s.archiveCount = p.history().archiveCount();
  if (const auto* entry = entryWindow(p)) {
    s.entryOpen = true;
    s.buffer = entry->buffer();
  }
  const platform::Window* top = p.app().topWindow();
  // The close button ends the program even under a dialog; the run starts a new one.
  s.modal = p.app().modalActive() && e.kind != Event::Kind::CloseRequest;
  if (const platform::Dialog* d = p.app().topDialog(); d && d->caption() == "Go to Date") {
    const platform::EditControl* edit = const_cast<platform::Dialog*>(d)->edit(3);
    s.goToDateText = edit ? edit->text() : "";
    // Return in the edit box or on OK presses OK, and so does Space on OK.
    const int focused = d->focusedId();
    s.goToDateOk = (e.kind == Event::Kind::Press && e.id == 1) ||
                   (e.kind == Event::Kind::Key && !e.mods.ctrl && e.key == platform::Key::Return &&
                    (focused == 3 || focused == 1)) ||
                   (e.kind == Event::Kind::Key && !e.mods.ctrl && e.key == platform::Key::Space &&
                    focused == 1);
  }
  if (p.app().modalActive() || !top) return s;
  switch (e.kind) {
    case Event::Kind::Press: s.reaches = top->button(e.id) != nullptr; break;
    case Event::Kind::Menu: s.reaches = top->menu() && top->menu()->enabled(e.id); break;
    case Event::Kind::Click: {
      const int y = e.y - platform::Application::menuBarHeight();
      s.reaches = !menuMayBeOpen && between(e.x, 0, platform::kClientWidth - 1) &&
                  between(y, 0, platform::kClientHeight - 1);
      for (const auto& b : top->buttons())
        if (b.bounds.contains(e.x, y)) s.reaches = false;
      break;
    }
    default: break;
  }
  return s;
}

std::optional<Failure> checkEffect(const Event& e, const Snapshot& b, app::Program& p) {
  const ui::AppState& s = p.state();
  if (!b.reaches && !b.modal) return std::nullopt;

  // Everything a window's handler may change, as it should be after the event.
  ViewState view = b.viewState;
  int timePeriod = b.timePeriod, counted = b.countedPerDraw, tested = b.testedNumber;
  int selected = b.selectedDraw, entry = b.entryDraw;
  std::optional<core::EntryBuffer> buffer;
  if (b.entryOpen) buffer = b.buffer;
  const int y = e.y - platform::Application::menuBarHeight();

  if (b.reaches) {
    if (e.kind == Event::Kind::Press || e.kind == Event::Kind::Menu) {
      // Opening a window from the main window, leaving the program and saving a draw set
      // more than this knows; the run checks those.
      if (b.viewState == ViewState::Main &&
          (ui::kindOpenedBy(ViewState::Main, e.id) || e.id == cmd::ExitProgram))
        return std::nullopt;
      view = viewAfterCommand(e.id, b.viewState);
      if (view != b.viewState) buffer.reset();
    }
    if (e.kind == Event::Kind::Press) {
      if (b.viewState == ViewState::DataEntry && e.id == cmd::SaveEntry) return std::nullopt;
      if (e.id == cmd::BonusIncluded) counted = 7;
      if (e.id == cmd::BonusExcluded) counted = 6;
      if (e.id == cmd::NumberDown) tested = tested <= 1 ? 49 : tested - 1;
      if (e.id == cmd::NumberUp) tested = tested >= 49 ? 1 : tested + 1;
    }
    if (e.kind == Event::Kind::Menu) {
      if (between(e.id, cmd::TimePeriodFirst, cmd::TimePeriodLast))
        timePeriod = e.id - cmd::TimePeriodFirst + 1;
      if (between(e.id, cmd::NumberFirst, cmd::NumberLast)) tested = e.id - cmd::NumberFirst + 1;
    }
    if (isNavigation(e)) {
      if (b.viewState == ViewState::FrequencyChartDate || b.viewState == ViewState::TrendGraphDate)
        selected = archiveStep(e.id, selected, b.archiveCount);
      if (b.viewState == ViewState::EntryDate) entry = entryStep(e.id, entry);
    }
    if (e.kind == Event::Kind::Click && e.button == MouseButton::Left) {
      if (b.viewState == ViewState::ConjunctionAnalyzer && between(e.x, 45, 632) &&
          between(y, 31, 392))
        tested = (e.x - 45) / 12 + 1;
      if (b.viewState == ViewState::Patterns && between(y, 24, 366)) tested = (y - 24) / 7 + 1;
      if (b.viewState == ViewState::FrequencyChartDate || b.viewState == ViewState::TrendGraphDate)
        selected = calendarPick(selected, 0, b.archiveCount - 1, e.x, y).value_or(selected);
      // The entry window's draws: the last 208 of the archive and the one to come.
      const int entryBase = b.archiveCount - core::kNextDrawRecord;
      if (b.viewState == ViewState::EntryDate)
        if (const auto picked = calendarPick(entryBase + entry, entryBase + 1,
                                             b.archiveCount, e.x, y))
          entry = *picked - entryBase;
    }
    if (e.kind == Event::Kind::Click && buffer && insideGrid(e.x, y))
      buffer = entryAfterClick(*buffer, e.button, e.x, y);
  }

  if (b.modal && b.goToDateOk && b.goToDateText) {
    const int entryBase = b.archiveCount - core::kNextDrawRecord;
    if (b.viewState == ViewState::EntryDate) {
      if (const auto picked = goToDatePick(*b.goToDateText, entryBase + 1, b.archiveCount))
        entry = *picked - entryBase;
    } else if (const auto picked = goToDatePick(*b.goToDateText, 0, b.archiveCount - 1)) {
      selected = *picked;
    }
  }

  if (auto f = expectValue("ViewState", static_cast<int>(ui::viewOnTop(p.app())), static_cast<int>(view), e))
    return f;
  if (auto f = expectValue("TimePeriod", s.timePeriod, timePeriod, e)) return f;
  if (auto f = expectValue("CountedPerDraw", s.countedPerDraw, counted, e)) return f;
  if (auto f = expectValue("TestedNumber", s.testedNumber, tested, e)) return f;
  if (auto f = expectValue("SelectedDraw", s.selectedDraw, selected, e)) return f;
  if (auto f = expectValue("EntryDraw", s.entryDraw, entry, e)) return f;
  if (buffer) {
    const auto* w = entryWindow(p);
    if (!w)
      return Failure{"effect", "the data entry window went away after \"" + describe(e) + "\""};
    if (w->buffer() != *buffer)
      return Failure{"effect", "the entry holds " + show(w->buffer()) + " after \"" + describe(e) +
                                   "\" on " + show(b.buffer) + ", expected " + show(*buffer)};
  }
  return std::nullopt;
}

}  // namespace kv::randomized
