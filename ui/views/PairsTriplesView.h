// The "Pairs and Triples" window: the twenty pairs and the ten triples of numbers drawn
// together most often in the chosen period, against what a fair draw gives, and how
// surprising the top ones are among all pairs and triples.
#pragma once
#include "platform/DeviceContext.h"
#include "ui/AnalysisWindow.h"

namespace kv::ui {

void paintPairsTriples(platform::DeviceContext& dc, const AppState& s);

}  // namespace kv::ui
