// The time period a window counts over, as the windows with "Since Day One" take it: its
// archive records (the captions are core::periodCaption's).
#pragma once
#include <span>

#include "core/DrawRecord.h"
#include "ui/AppState.h"

namespace kv::ui {

// The last archive records that the chosen TimePeriod covers (the whole archive for 6).
std::span<const core::DrawRecord> chosenPeriod(const AppState& s);

}  // namespace kv::ui
