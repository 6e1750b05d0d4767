// The time period a window counts over.
#include "ui/Periods.h"

#include "core/FairDraw.h"

namespace kv::ui {

std::span<const core::DrawRecord> chosenPeriod(const AppState& s) {
  return core::periodRecords(s.history, s.timePeriod);
}

}  // namespace kv::ui
