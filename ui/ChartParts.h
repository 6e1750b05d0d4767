// Parts that the bar charts of the numbers 1..49 share.
#pragma once
#include "ui/Draw.h"

namespace kv::ui {

// The labels 1..49 under the bars: numberText(n, 2) with its first character at
// (12n + 35, 363) and its second at (12n + 35, 376). The label of `highlighted` (if any)
// is yellow, the others `colour`.
void drawNumberLabels(DeviceContext& dc, Color colour, int highlighted = 0);

}  // namespace kv::ui
