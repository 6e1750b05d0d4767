// The draws a time period covers, and the caption that names it.
#include "core/TimePeriod.h"

namespace kv::core {

namespace {

bool isTimePeriod(int timePeriod) { return timePeriod >= 1 && timePeriod <= kSinceDayOne; }

}  // namespace

int periodDraws(int timePeriod, int archiveCount) {
  if (isTimePeriod(timePeriod) && timePeriod != kSinceDayOne)
    return TimePeriods[static_cast<size_t>(timePeriod)].draws;
  return archiveCount;
}

std::string periodCaption(int timePeriod, int draws) {
  const std::string_view caption =
      isTimePeriod(timePeriod) ? TimePeriods[static_cast<size_t>(timePeriod)].caption : "";
  return std::string(caption) + " - " + std::to_string(draws) + " Draws";
}

}  // namespace kv::core
