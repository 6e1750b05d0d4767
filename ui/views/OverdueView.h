// The "'OVERDUE' Chart" window: every number rated from 0 ('HOT') to 10 ('COLD') by its
// recent frequencies against the expected one.
#pragma once
#include "core/Overdue.h"
#include "platform/DeviceContext.h"
#include "ui/AnalysisWindow.h"

namespace kv::ui {

void paintOverdueChart(platform::DeviceContext& dc, const AppState& s);

// The rating axis 0..10 and one bar per number, heights in steps of 4 pixels.
void drawOverdueRatings(platform::DeviceContext& dc, const core::OverdueRatings& ratings);

}  // namespace kv::ui
