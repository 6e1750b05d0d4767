// What must hold after every event of the randomized run: the windows lie over their
// parents, the shared values stay in range, the grayed menu items follow the
// windows, the date shown is the selected one, and the draw stores describe one history.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "app/Program.h"
#include "core/DrawHistory.h"

namespace kv::randomized {

// A broken invariant: `check` names it (shrinking keeps to failures of the same name),
// `detail` says what was found.
struct Failure {
  std::string check;
  std::string detail;
  std::string text() const { return check + ": " + detail; }
};

// The ViewState of the window with this title; -1 for a title no window has.
int viewStateOfTitle(std::string_view title);

// The history holds a count of draws within the limits, and valid draws. wholeArchive:
// every archive record, else the last 208 (the ring and RecentDraws).
std::optional<Failure> checkStores(const core::DrawHistory& history, bool wholeArchive);

// Everything that holds after any event, on a program with its main window up and its
// pending paints done.
std::optional<Failure> checkProgram(app::Program& program);

}  // namespace kv::randomized
