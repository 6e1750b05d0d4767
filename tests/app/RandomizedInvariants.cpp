// The invariants of the randomized run, each reported under a short name with what was
// found, so that a failure reads without a debugger.
#include "RandomizedInvariants.h"

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>

#include "core/Calendar.h"
#include "core/TicketsFile.h"
#include "ui/AnalysisWindow.h"
#include "ui/Commands.h"
#include "ui/Navigation.h"
#include "ui/views/DataEntryView.h"
#include "ui/views/TicketCheckerView.h"

namespace kv::randomized {
namespace {

using core::DrawRecord;
using platform::Window;
using ui::ViewState;

// Positions run from 1. The conversion to int makes the stream print a number even if the record
// keeps its values in a character-sized type.
std::string show(const DrawRecord& r) {
  std::ostringstream out;
  for (int j = 1; j <= core::kNumbersPerDraw; ++j) out << (j > 1 ? " " : "") << int{r.at(j)};
  return out.str();
}

// Returns a filled optional, so that a check can end with return fail(...) while nullopt means
// that it passed.
std::optional<Failure> fail(std::string check, std::string detail) {
  return Failure{std::move(check), std::move(detail)};
}

// Both bounds belong to the range.
std::optional<Failure> checkRange(std::string_view name, int value, int lo, int hi) {
  if (value >= lo && value <= hi) return std::nullopt;
  return fail("range", std::string(name) + " is " + std::to_string(value) + ", outside " +
                           std::to_string(lo) + ".." + std::to_string(hi));
}

// The ViewState of the window below a window of this ViewState; -1 below the main window.
int parentViewState(int viewState) {
  // An unknown title arrives here as -1 and is answered with -1, so kindOf is not asked about a
  // value that is no view.
  if (viewState <= 0) return -1;
  return static_cast<int>(ui::kindOf(static_cast<ViewState>(viewState)).parent);
}

// Checks the number of windows, then the titles, then the links from the top window down to the
// main one. The later steps rely on the earlier: the count shows that a window exists before any
// title is read.
std::optional<Failure> checkWindows(app::Program& p) {
  platform::Application& app = p.app();
  const size_t count = app.windowCount();
  if (count < 1 || count > 3)
    return fail("windows", std::to_string(count) + " windows are open (1 to 3 expected)");
  const Window* main = app.mainWindow();
  if (main->title() != ui::kindOf(ViewState::Main).title)
    return fail("windows", "the main window is \"" + main->title() + "\"");

  const Window* top = app.topWindow();
  if (viewStateOfTitle(top->title()) < 0)
    return fail("windows", "unknown window \"" + top->title() + "\" on top");

  // Starts at 1 for the main window, which the loop does not enter. With three windows open the
  // walk takes two steps and ends at 3.
  size_t chain = 1;
  for (const Window* w = top; w != main; w = w->parent(), ++chain) {
    // A window that is not the main one must have a parent; without this test a broken chain would
    // end in a null pointer on the next lines.
    if (!w->parent()) return fail("windows", "\"" + w->title() + "\" has no parent");
    const int expected = parentViewState(viewStateOfTitle(w->title()));
    const int actual = viewStateOfTitle(w->parent()->title());
    if (expected != actual)
      return fail("windows", "\"" + w->title() + "\" lies over \"" + w->parent()->title() + "\"");
  }
  // A difference means that some open window cannot be reached from the top one through the parent
  // links.
  if (chain != count)
    return fail("windows", std::to_string(count) + " windows open but " + std::to_string(chain) +
                               " on the way from the top to the main window");
  // This holds only if the caller has let the program paint since the last event.
  if (top->needsPaint())
    return fail("paint", "\"" + top->title() + "\" still needs a paint after the paint pass");
  return std::nullopt;
}

std::optional<Failure> checkMenuItem(const Window& w, int id, bool expected) {
  const platform::Menu* menu = w.menu();
  // A window without a menu, or a menu without this item, passes. Callers can therefore ask about
  // an id on every window, though only some windows have it.
  if (!menu || !menu->has(id) || menu->enabled(id) == expected) return std::nullopt;
  // The message tells the state that was found, which is the opposite of the expected one.
  return fail("menu", "item " + std::to_string(id) + " of \"" + w.title() + "\" is " +
                          (expected ? "grayed" : "enabled") + " with \"" +
                          w.app().topWindow()->title() + "\" on top");
}

// The main menu's own items (About, the Draws menu), its help items and the items that
// open a window work only while the main window is on top; a window's own help item and a
// date window's steps only while no window lies over it.
std::optional<Failure> checkMenus(app::Program& p) {
  platform::Application& app = p.app();
  const Window* main = app.mainWindow();
  const Window* top = app.topWindow();
  const bool mainOnTop = top == main;
  for (const int id : ui::mainWindowItems())
    if (auto f = checkMenuItem(*main, id, mainOnTop)) return f;
  for (const ui::WindowKind& kind : ui::windowKinds()) {
    if (auto f = checkMenuItem(*main, kind.mainHelp.command, mainOnTop)) return f;
    // Only kinds that open directly from the main window have their opener in its menu; one that
    // lies over another window is left out here.
    if (kind.view != ViewState::Main && kind.parent == ViewState::Main)
      if (auto f = checkMenuItem(*main, kind.opener, mainOnTop)) return f;
  }
  // Goes down from the top window and stops before the main one, whose items were checked above.
  // Only the first window visited counts as on top, so any window below it must have these items
  // grayed.
  for (const Window* w = top; w && w != main; w = w->parent()) {
    const bool onTop = w == top;
    const int viewState = viewStateOfTitle(w->title());
    if (viewState < 0) continue;
    const int help = ui::kindOf(static_cast<ViewState>(viewState)).help.command;
    if (auto f = checkMenuItem(*w, help, onTop)) return f;
    // The loop runs over the back and forward ids in one sweep, and the condition skips ids that
    // lie between the two groups.
    for (int id = ui::cmd::GoBackFirst; id <= ui::cmd::GoForwardLast; ++id)
      if (id <= ui::cmd::GoBackLast || id >= ui::cmd::GoForwardFirst)
        if (auto f = checkMenuItem(*w, id, onTop)) return f;
  }
  return std::nullopt;
}

std::optional<Failure> checkSharedValues(app::Program& p) {
  const ui::AppState& s = p.state();
  if (auto f = checkRange("TimePeriod", s.timePeriod, 1, 6)) return f;
  if (s.countedPerDraw != 6 && s.countedPerDraw != 7)
    return fail("range", "CountedPerDraw is " + std::to_string(s.countedPerDraw));
  if (auto f = checkRange("TestedNumber", s.testedNumber, 1, 49)) return f;
  // This index counts from 0, so its upper bound is one less than the count, while the entry draw
  // below counts from 1.
  if (auto f = checkRange("SelectedDraw", s.selectedDraw, 0, s.history.archiveCount() - 1))
    return f;
  if (auto f = checkRange("EntryDraw", s.entryDraw, 1, core::kNextDrawRecord)) return f;
  return std::nullopt;
}

// A date window on top (or the entry window over one) shows the selected draw's date.
std::optional<Failure> checkDateText(app::Program& p) {
  const ui::AppState& s = p.state();
  std::optional<core::Date> date;
  // The default case returns, so the date is read after the switch only when one of the cases
  // above has set it. The entry window shares the case of the date window beneath it, since both
  // show the draw being entered.
  switch (ui::viewOnTop(p.app())) {
    case ViewState::FrequencyChartDate:
    case ViewState::TrendGraphDate:
      date = core::dateOfArchiveDraw(s.selectedDraw);
      break;
    case ViewState::EntryDate:
    case ViewState::DataEntry:
      date = core::dateOfHalfWeek(core::RingEpoch, s.entryHalfWeek());
      break;
    default: return std::nullopt;
  }
  const std::string expected = core::drawDateText(*date);
  // The text is kept in the shared state, so a step that moves the selection without renewing the
  // text shows up here.
  if (s.dates.drawDateText == expected) return std::nullopt;
  return fail("date",
              "the date text is \"" + s.dates.drawDateText + "\", the selection is " + expected);
}

std::optional<Failure> checkEntryBuffer(app::Program& p) {
  const auto* entry = dynamic_cast<const ui::DataEntryWindow*>(p.app().topWindow());
  if (!entry) return std::nullopt;
  const core::EntryBuffer& b = entry->buffer();
  std::set<int> seen;
  for (int j = 1; j <= core::kNumbersPerDraw; ++j) {
    const int n = b.at(j);
    // Zero is an empty place and may occur often; any other number only once. For 5, 0, 0, 5 the
    // second 5 fails to enter the set and is reported. The order of the numbers does not matter,
    // as they are still being entered.
    if (n > core::kHighestNumber || (n != 0 && !seen.insert(n).second))
      return fail("entry", "the entry buffer holds " + show(b));
  }
  return std::nullopt;
}

// At most ten lines of six different numbers 1..49, ascending; a draft of at most six
// such numbers, belonging to a line that exists.
std::optional<Failure> checkTickets(app::Program& p) {
  const std::vector<core::Ticket>& lines = p.state().tickets;
  if (lines.size() > static_cast<size_t>(core::kMostTickets))
    return fail("tickets", std::to_string(lines.size()) + " lines");
  for (const core::Ticket& t : lines) {
    // Each line is built anew from its own numbers and must come out equal, so the rules for a
    // ticket stay in makeTicket and a line in another order than it gives is caught too.
    const core::TicketOrReason made = core::makeTicket(std::vector<int>(t.begin(), t.end()));
    if (!made.ticket || *made.ticket != t) return fail("tickets", "a line is not a ticket");
  }
  const auto* checker = dynamic_cast<const ui::TicketCheckerWindow*>(p.app().topWindow());
  if (!checker) return std::nullopt;
  const ui::TicketDraft& d = checker->draft();
  // Searches for a neighbouring pair where the left number is not smaller. In 4, 9, 9 the pair 9,
  // 9 is found, so repeats fail as well as wrong order; an empty draft or a single number passes.
  const bool ascending = std::adjacent_find(d.numbers.begin(), d.numbers.end(),
                                            std::greater_equal<int>()) == d.numbers.end();
  const bool inRange = std::all_of(d.numbers.begin(), d.numbers.end(),
                                   [](int n) { return n >= 1 && n <= core::kHighestNumber; });
  if (d.numbers.size() > 6 || !ascending || !inRange)
    return fail("tickets", "the draft holds " + std::to_string(d.numbers.size()) + " numbers");
  // -1 is accepted beside the indexes of the lines, and with no lines it is the only value that
  // passes.
  if (d.line < -1 || d.line >= static_cast<int>(lines.size()))
    return fail("tickets", "the draft belongs to line " + std::to_string(d.line) + " of " +
                               std::to_string(lines.size()));
  return std::nullopt;
}

}  // namespace

// Titles are compared exactly and the first match wins, so two kinds of window must not share a
// title. -1 means that no kind has it.
int viewStateOfTitle(std::string_view title) {
  for (const ui::WindowKind& kind : ui::windowKinds())
    if (kind.title == title) return static_cast<int>(kind.view);
  return -1;
}

// The count is checked before any record is read, because the loop's bounds come from it. With
// wholeArchive every record is checked, otherwise only the last kRingSize of them.
std::optional<Failure> checkStores(const core::DrawHistory& h, bool wholeArchive) {
  const int count = h.archiveCount();
  if (count < core::kBuiltInArchiveCount || count > core::kMaxArchiveCount)
    return fail("stores", "ArchiveCount is " + std::to_string(count));
  for (int i = wholeArchive ? 0 : count - core::kRingSize; i < count; ++i)
    if (!core::isValidDraw(h.archive(i)))
      return fail("stores",
                  "archive record " + std::to_string(i + 1) + " holds " + show(h.archive(i)));
  return std::nullopt;
}

// Returns the first failure found. The windows come first because the later checks use the top
// window and its parents without testing them again. Only the newest records are looked at here; a
// caller that wants them all calls checkStores itself.
std::optional<Failure> checkProgram(app::Program& p) {
  if (auto f = checkWindows(p)) return f;
  if (auto f = checkMenus(p)) return f;
  if (auto f = checkSharedValues(p)) return f;
  if (auto f = checkDateText(p)) return f;
  if (auto f = checkEntryBuffer(p)) return f;
  if (auto f = checkTickets(p)) return f;
  return checkStores(p.history(), false);
}

}  // namespace kv::randomized
