/*
 * Paints through its kind's table row, whose paint routine must therefore not be null.
 */
#include "ui/PaintedWindow.h"

namespace kv::ui {

PaintedWindow::PaintedWindow(Application& app, AnalysisWindow* parent, AppState& s, ViewState view)
    : AnalysisWindow(app, parent, s, view) {}

void PaintedWindow::paint(platform::DeviceContext& dc) { kindOf(view()).paint(dc, state()); }

}  // namespace kv::ui
