// What one event should have done, worked out from the program's state before it, for the
// events whose effect is plain: the windows a button opens and closes, the shared
// settings, the date selections and the clicks on the data entry grid. The run compares
// it with the program after the event.
#pragma once
#include <cstdint>
#include <optional>

#include "RandomizedEvents.h"
#include "RandomizedInvariants.h"
#include "app/Program.h"
#include "core/DataEntry.h"
#include "ui/WindowKinds.h"

namespace kv::randomized {

struct Snapshot {
  bool reaches = false;  // the event gets to the top window's handlers
  bool modal = false;    // a dialog was up: it takes the event and nothing else changes
  ui::ViewState viewState = ui::ViewState::Main;
  std::int16_t timePeriod = 0, countedPerDraw = 0, testedNumber = 0;
  int selectedDraw = 0, entryDraw = 0, archiveCount = 0;
  bool entryOpen = false;
  core::EntryBuffer buffer{};
  // The Go to Date dialog is on top: its text, and whether the event presses its OK.
  std::optional<std::string> goToDateText;
  bool goToDateOk = false;
};

// menuMayBeOpen: an earlier event may have left a popup open, which would take a click.
Snapshot snapshot(app::Program& program, const Event& e, bool menuMayBeOpen);

std::optional<Failure> checkEffect(const Event& e, const Snapshot& before, app::Program& program);

}  // namespace kv::randomized
