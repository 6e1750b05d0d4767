// Parts that the bar charts of the numbers 1..49 share.
#include "ui/ChartParts.h"

#include <string>

namespace kv::ui {

void drawNumberLabels(DeviceContext& dc, Color colour, int highlighted) {
  for (int n = 1; n <= 49; ++n) {
    const std::string label = numberText(n, 2);
    dc.setTextColor(n == highlighted ? colour::Yellow : colour);
    dc.textOut(12 * n + 35, 363, label.substr(0, 1), 1);
    dc.textOut(12 * n + 35, 376, label.substr(1, 1), 1);
  }
}

}  // namespace kv::ui
