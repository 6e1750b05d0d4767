// The frequency chart (ViewState 11): how often each number was drawn from the first
// archive draw up to the draw picked in the "Frequency Chart - Select Date" window.
#pragma once
#include <array>

#include "ui/AnalysisWindow.h"
#include "ui/Draw.h"

namespace kv::ui {

// Its buttons, along the bottom.
inline constexpr std::array<ButtonSpec, 3> kFrequencyChartButtons{{
    {cmd::BonusIncluded, "Bonus INCL", 373, 396, 95, 40},
    {cmd::BonusExcluded, "Bonus EXCL", 468, 396, 95, 40},
    {cmd::ExitToSelection, "Exit", 563, 396, 70, 40},
}};

// The whole chart, counted afresh from the archive up to SelectedDraw.
void paintFrequencyChart(DeviceContext& dc, const AppState& s);

}  // namespace kv::ui
