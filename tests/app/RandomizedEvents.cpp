// Events of the randomized run: the generator, the readable form and how each one is
// applied through the application's input entry points.
#include "RandomizedEvents.h"

#include <array>
#include <vector>

#include "core/DataEntry.h"
#include "core/DrawsFile.h"
#include "platform/Application.h"
#include "platform/Resources.h"
#include "platform/headless/Script.h"
#include "ui/AnalysisWindow.h"
#include "ui/Commands.h"
#include "ui/views/DataEntryView.h"

namespace kv::randomized {
namespace {

using platform::Application;
using platform::Key;
using platform::MouseButton;

// Ids that no window offers or handles.
constexpr std::array kStrayIds{0,     2,     999,   1014,  1018,  1027, 1100,
                               11115, 11116, 11117, 11118, 20000, -5};
constexpr std::array kKeys{Key::Escape, Key::Return, Key::Space,  Key::Tab,      Key::F10,
                           Key::Left,   Key::Right,  Key::Up,     Key::Down,     Key::Alt,
                           Key::Home,   Key::End,    Key::PageUp, Key::PageDown, Key::F1,
                           Key::Backspace};
constexpr int kDialogOk = 1;
constexpr int kTicketChecker = static_cast<int>(ui::ViewState::TicketChecker);

Event press(int id) { return {Event::Kind::Press, id}; }
Event menu(int id) { return {Event::Kind::Menu, id}; }
Event key(Key k) {
  Event e{Event::Kind::Key};
  e.key = k;
  return e;
}

Event ctrlKey(Key k) {
  Event e = key(k);
  e.mods.ctrl = true;
  return e;
}

// Typed into the Go to Date dialog: a draw's date, mostly a day after a draw's (often one
// without a draw), dates past the last draw, and a text it refuses.
Event typedDate(Rng& rng, app::Program& program) {
  Event e{Event::Kind::Text};
  const int form = rng.below(4);
  if (form == 0) {
    e.text = "11/12/1996";
    return e;
  }
  e.text = core::archiveDrawDate(rng.below(program.history().archiveCount() + 2));
  if (form == 1) e.text.back() = e.text.back() == '9' ? '0' : static_cast<char>(e.text.back() + 1);
  return e;
}

// A click at client coordinates, released where it was pressed or (now and then) elsewhere.
Event click(Rng& rng, MouseButton button, int x, int y) {
  const int bar = Application::menuBarHeight();
  Event e{Event::Kind::Click};
  e.button = button;
  e.x = e.upX = x;
  e.y = e.upY = y + bar;
  if (rng.percent(8)) {
    e.upX = rng.between(0, 639);
    e.upY = rng.between(0, bar + 439);
  }
  return e;
}

// A click at a point of the area (inclusive bounds): x is drawn first, then y, each in a
// statement of its own, so that a seed gives the same clicks with every compiler.
struct Area {
  int left, right, top, bottom;
};
Event clickIn(Rng& rng, MouseButton button, Area a) {
  const int x = rng.between(a.left, a.right);
  const int y = rng.between(a.top, a.bottom);
  return click(rng, button, x, y);
}

void collectCommands(const std::vector<platform::MenuItemTemplate>& items, std::vector<int>& out) {
  for (const auto& item : items) {
    if (item.isPopup())
      collectCommands(item.children, out);
    else if (item.id > 0)
      out.push_back(item.id);
  }
}

MouseButton someButton(Rng& rng, int rightPercent) {
  return rng.percent(rightPercent) ? MouseButton::Right : MouseButton::Left;
}

// Inside the number grid of the data entry window, band by band, with the edges of the
// hit area now and then.
Event gridClick(Rng& rng, int rightPercent = 30) {
  const MouseButton b = someButton(rng, rightPercent);
  if (rng.percent(8)) {
    constexpr std::array<std::array<int, 2>, 6> kEdges{
        {{42, 200}, {100, 142}, {100, 411}, {43, 143}, {323, 410}, {324, 300}}};
    const auto& p = kEdges[static_cast<size_t>(rng.below(6))];
    return click(rng, b, p[0], p[1]);
  }
  const int n = rng.between(1, 49);
  const int left = 38 + 41 * ((n - 1) / 7);
  const int top = 140 + 39 * ((n - 1) % 7);
  return clickIn(rng, b, {left + 3, left + 38, top + 3, top + 36});
}

// Clicks on the areas that react to the mouse in this kind of window, else anywhere.
Event areaClick(Rng& rng, int viewState) {
  const int bar = Application::menuBarHeight();
  const int roll = rng.below(100);
  if (roll < 12) return clickIn(rng, MouseButton::Left, {0, 639, -bar, -1});
  if (roll < 24) {  // where the popups of the menu bar open
    const MouseButton b = someButton(rng, 10);
    return clickIn(rng, b, {0, 450, 0, 260});
  }
  if (roll < 70) {
    if (viewState == 3) {
      const MouseButton b = someButton(rng, 15);
      return clickIn(rng, b, {40, 636, 25, 396});
    }
    if (viewState == 6) {
      const MouseButton b = someButton(rng, 15);
      return clickIn(rng, b, {0, 639, 20, 370});
    }
    if (viewState == 13) return gridClick(rng);
    if (viewState == kTicketChecker) return clickIn(rng, someButton(rng, 10), {0, 639, 55, 395});
  }
  const MouseButton b = someButton(rng, 25);
  return clickIn(rng, b, {-5, 645, -bar - 5, 445});
}

Event buttonPress(Rng& rng, const platform::Window& top, int viewState) {
  const auto& buttons = top.buttons();
  if (buttons.empty()) return press(kStrayIds[static_cast<size_t>(rng.below(kStrayIds.size()))]);
  for (;;) {
    const int id = buttons[static_cast<size_t>(rng.below(static_cast<int>(buttons.size())))].id;
    // Leaving the program for good is rare, so that runs go deep into the windows.
    if (viewState == 0 && id == ui::cmd::ExitProgram && !rng.percent(3)) continue;
    return press(id);
  }
}

Event menuCommand(Rng& rng, const platform::Window& top) {
  std::vector<int> ids;
  if (const platform::Menu* m = top.menu()) collectCommands(m->layout().bar, ids);
  if (ids.empty()) return menu(kStrayIds[static_cast<size_t>(rng.below(kStrayIds.size()))]);
  return menu(ids[static_cast<size_t>(rng.below(static_cast<int>(ids.size())))]);
}

Event anyKey(Rng& rng) { return key(kKeys[static_cast<size_t>(rng.below(kKeys.size()))]); }

}  // namespace

std::uint64_t Rng::next() {
  // splitmix64: small, fast and the same everywhere.
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::string describe(const Event& e) {
  const int bar = Application::menuBarHeight();
  auto at = [bar](int x, int y) {
    return y < bar ? "menu bar (" + std::to_string(x) + ", " + std::to_string(y) + ")"
                   : "client (" + std::to_string(x) + ", " + std::to_string(y - bar) + ")";
  };
  switch (e.kind) {
    case Event::Kind::Press: return "press button " + std::to_string(e.id);
    case Event::Kind::Menu: return "choose menu command " + std::to_string(e.id);
    case Event::Kind::Click: {
      const std::string which = e.button == MouseButton::Left ? "left" : "right";
      if (e.x == e.upX && e.y == e.upY) return which + " click at " + at(e.x, e.y);
      return which + " press at " + at(e.x, e.y) + ", release at " + at(e.upX, e.upY);
    }
    case Event::Kind::Key: return "key " + platform::scriptKeyText(e.key, e.mods);
    case Event::Kind::CloseRequest: return "close button of the window";
    case Event::Kind::FailNextSave: return "make the next write of the draws file fail";
    case Event::Kind::Text: return "type \"" + e.text + "\"";
  }
  return "?";
}

Event nextEvent(app::Program& program, Rng& rng) {
  Application& app = program.app();
  if (app.modalActive()) {
    const int roll = rng.below(100);
    if (roll < 30 && app.modalCaption() == "Go to Date") return typedDate(rng, program);
    if (roll < 45) return press(kDialogOk);
    if (roll < 60) return key(Key::Escape);
    if (roll < 70) return key(Key::Return);
    // Otherwise something the dialog must swallow.
  }
  const platform::Window* top = app.topWindow();
  const auto* kind = dynamic_cast<const ui::AnalysisWindow*>(top);
  const int viewState = kind ? static_cast<int>(kind->view()) : 0;
  const int roll = rng.below(1000);
  if (roll < 3) return {Event::Kind::CloseRequest};
  // A failing write matters only to a save, so it comes mostly while a draw is entered.
  if (roll < (viewState == 13 ? 30 : 5)) return {Event::Kind::FailNextSave};
  if (roll < 30) return press(kStrayIds[static_cast<size_t>(rng.below(kStrayIds.size()))]);
  if (roll < 40) return menu(kStrayIds[static_cast<size_t>(rng.below(kStrayIds.size()))]);
  if (roll < 120) return anyKey(rng);
  if (!top) return anyKey(rng);
  if (const auto* entry = dynamic_cast<const ui::DataEntryWindow*>(top)) {
    // Numbers are typed now and then, mistakes and Backspace included.
    if (rng.percent(12)) {
      if (rng.percent(25)) return key(Key::Backspace);
      Event e{Event::Kind::Text};
      const int length = rng.between(1, 3);
      for (int k = 0; k < length; ++k) e.text += " 0123456789x"[rng.below(12)];
      return e;
    }
    // Entering a whole new draw takes seven clicks or more before Save means anything.
    const core::EntryBuffer& b = entry->buffer();
    if (!core::entryValid(b)) {
      if (roll < 150) return buttonPress(rng, *top, viewState);
      if (roll < 900) return gridClick(rng, b.bonus() == 0 ? 45 : 10);
      return areaClick(rng, viewState);
    }
    if (roll < 400) return buttonPress(rng, *top, viewState);
    if (roll < 440) return menuCommand(rng, *top);
    if (roll < 900) return gridClick(rng);
    return areaClick(rng, viewState);
  }
  // The ticket checker's numbers are typed as often as clicked, mistakes and all.
  // A line takes six numbers: the grid gets most of the clicks.
  if (viewState == kTicketChecker && roll < 200) {
    if (rng.percent(30)) return key(rng.percent(70) ? Key::Backspace : Key::Delete);
    Event e{Event::Kind::Text};
    const int length = rng.between(1, 4);
    for (int k = 0; k < length; ++k) e.text += " ,x0123456789"[rng.below(13)];
    return e;
  }
  if (viewState == kTicketChecker && roll < 560) return clickIn(rng, MouseButton::Left, {10, 219, 234, 393});
  // Saves are where the stores change: go to the entry date window more often than to
  // the others, and step ahead there, where new draws are entered.
  if (viewState == 0 && roll < 200) return press(ui::cmd::EnterData);
  if (viewState == 7 && roll < 220)
    return press(rng.percent(50) ? ui::cmd::OneDrawAhead : ui::cmd::EightDrawsAhead);
  if ((viewState == 5 || viewState == 7 || viewState == 8) && roll < 240) return ctrlKey(Key::G);
  if (roll < 520) return buttonPress(rng, *top, viewState);
  if (roll < 740) return menuCommand(rng, *top);
  return areaClick(rng, viewState);
}

void apply(const Event& e, app::Program& program) {
  Application& app = program.app();
  switch (e.kind) {
    case Event::Kind::Press: app.pressButton(e.id); break;
    case Event::Kind::Menu: app.chooseMenu(e.id); break;
    case Event::Kind::Click:
      app.mouseDown(e.button, e.x, e.y);
      if (e.upX != e.x || e.upY != e.y) app.mouseMove(e.upX, e.upY);
      app.mouseUp(e.button, e.upX, e.upY);
      break;
    case Event::Kind::Key: app.keyDown(e.key, e.mods); break;
    case Event::Kind::CloseRequest: app.closeRequest(); break;
    case Event::Kind::FailNextSave: break;
    case Event::Kind::Text: app.textInput(e.text); break;
  }
}

}  // namespace kv::randomized
