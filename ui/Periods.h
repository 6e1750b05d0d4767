// The time period a window counts over, as the windows with "Since Day One" take it: its
// archive records and the caption that names it.
#pragma once
#include <span>
#include <string>

#include "core/DrawRecord.h"
#include "ui/AppState.h"

namespace kv::ui {

// The last archive records that the chosen TimePeriod covers (the whole archive for 6).
std::span<const core::DrawRecord> chosenPeriod(const AppState& s);
// "Past 2 Years - 208 Draws" ... "Past 6 Weeks - 12 Draws", "Since Day One - 1345 Draws".
std::string periodCaption(int timePeriod, int draws);

}  // namespace kv::ui
