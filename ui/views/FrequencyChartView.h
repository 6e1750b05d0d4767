// The frequency chart (ViewState 11): how often each number was drawn from the first
// archive draw up to the draw picked in the "Frequency Chart - Select Date" window.
#pragma once
#include <array>

#include "ui/AnalysisWindow.h"
#include "ui/Draw.h"

namespace kv::ui {

// Its buttons, along the bottom, the bonus ones under short captions.
inline constexpr Command kBonusIncl{cmd::BonusIncluded, "Bonus INCL", includeBonus};
inline constexpr Command kBonusExcl{cmd::BonusExcluded, "Bonus EXCL", excludeBonus};
inline constexpr std::array<ButtonSpec, 3> kFrequencyChartButtons{{
    {&kBonusIncl, 373, 396, 95, 40},
    {&kBonusExcl, 468, 396, 95, 40},
    {&kExitToSelection, 563, 396, 70, 40},
}};

// The whole chart, counted afresh from the archive up to SelectedDraw.
void paintFrequencyChart(DeviceContext& dc, const AppState& s);

}  // namespace kv::ui
