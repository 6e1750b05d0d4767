// The "Conjunction Analyzer" window (ViewState 3): how many times every number was drawn
// together with the tested number; a click on a number's column tests that number.
#pragma once
#include <cstdint>

#include "ui/AnalysisWindow.h"

namespace kv::ui {

// No pending click.
inline constexpr std::int16_t kNoConjunctionClick = 1000;

// Paints the whole chart. A pending click (x < 650) first makes the clicked column's
// number the TestedNumber.
void paintConjunctionAnalyzer(platform::DeviceContext& dc, AppState& s,
                              std::int16_t pendingClickX);

class ConjunctionAnalyzerWindow : public AnalysisWindow {
 public:
  ConjunctionAnalyzerWindow(Application& app, AnalysisWindow* parent,
                            AppState& s);

  void paint(platform::DeviceContext& dc) override;
  void onLeftButtonDown(int x, int y) override;

  std::int16_t pendingClickX() const { return pendingClickX_; }

 private:
  std::int16_t pendingClickX_ = kNoConjunctionClick;
};

}  // namespace kv::ui
