// The time period a window counts over, and its caption.
#include "ui/Periods.h"

#include "core/FairDraw.h"

namespace kv::ui {

std::span<const core::DrawRecord> chosenPeriod(const AppState& s) {
  return core::periodRecords(s.history, s.timePeriod);
}

std::string periodCaption(int timePeriod, int draws) {
  static constexpr const char* kNames[] = {"Past 2 Years",  "Past Year",    "Past 6 Months",
                                           "Past 3 Months", "Past 6 Weeks", "Since Day One"};
  const char* name = timePeriod >= 1 && timePeriod <= 6 ? kNames[timePeriod - 1] : "";
  return std::string(name) + " - " + std::to_string(draws) + " Draws";
}

}  // namespace kv::ui
