// The "Observed and Expected" window: each number's count over the chosen period against
// what a fair draw gives, the band a fair count stays inside 95 % of the time, and the
// chi-square test of all 49 counts together.
#pragma once
#include "platform/DeviceContext.h"
#include "ui/AnalysisWindow.h"

namespace kv::ui {

void paintObservedExpected(platform::DeviceContext& dc, const AppState& s);

}  // namespace kv::ui
