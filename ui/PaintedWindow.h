// The window of a kind that only paints: its row of the kind table gives its paint
// routine and its buttons, and the shared command table does everything else.
#pragma once
#include <memory>

#include "ui/AnalysisWindow.h"

namespace kv::ui {

class PaintedWindow : public AnalysisWindow {
 public:
  PaintedWindow(Application& app, AnalysisWindow* parent, AppState& s, ViewState view);
  void paint(platform::DeviceContext& dc) override;
};

// The opener of a kind table row that only paints.
template <ViewState View>
std::unique_ptr<AnalysisWindow> painted(Application& app, AnalysisWindow& parent, AppState& s) {
  return std::make_unique<PaintedWindow>(app, &parent, s, View);
}

}  // namespace kv::ui
