// Constructors of every window kind, used by the shared command table to open them.
#pragma once
#include <memory>

#include "ui/AnalysisWindow.h"

namespace kv::ui {

using WindowPtr = std::unique_ptr<AnalysisWindow>;
using platform::Application;
using platform::Window;

// Opened from the main window (parent = the main window).
WindowPtr makeFrequencyAnalyzerWindow(Application& app, Window* parent, AppState& s);   // 1
WindowPtr makeRegressionAnalyzerWindow(Application& app, Window* parent, AppState& s);  // 2
WindowPtr makeConjunctionAnalyzerWindow(Application& app, Window* parent, AppState& s); // 3
WindowPtr makeOverdueChartWindow(Application& app, Window* parent, AppState& s);        // 4
WindowPtr makeFrequencyChartDateWindow(Application& app, Window* parent, AppState& s);  // 5
WindowPtr makePatternsWindow(Application& app, Window* parent, AppState& s);            // 6
WindowPtr makeEntryDateWindow(Application& app, Window* parent, AppState& s);           // 7
WindowPtr makeTrendGraphDateWindow(Application& app, Window* parent, AppState& s);      // 8
WindowPtr makeSkippingHabitWindow(Application& app, Window* parent, AppState& s);       // 9
WindowPtr makeRandomGeneratorWindow(Application& app, Window* parent, AppState& s);     // 10
// Opened from a date selection window (parent = that window).
WindowPtr makeFrequencyChartWindow(Application& app, Window* parent, AppState& s);      // 11
WindowPtr makeTrendGraphWindow(Application& app, Window* parent, AppState& s);          // 12
WindowPtr makeDataEntryWindow(Application& app, Window* parent, AppState& s);           // 13

}  // namespace kv::ui
