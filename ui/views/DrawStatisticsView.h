// The "Draw Statistics" window: the draws of the chosen period counted by the make-up of
// their six numbers, each class beside what a fair draw gives.
#pragma once
#include <array>

#include "platform/DeviceContext.h"
#include "ui/AnalysisWindow.h"

namespace kv::ui {

// Its buttons, along the bottom.
inline constexpr std::array<ButtonSpec, 1> kDrawStatisticsButtons{{
    {&kExit, 7, 395, 625, 40},
}};

void paintDrawStatistics(platform::DeviceContext& dc, const AppState& s);

}  // namespace kv::ui
