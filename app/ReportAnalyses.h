// The reports of the windows' analyses and tools: each computes with the core function its window
// paints from and lays the result out as a Report. The kinds table of Report.cpp names them.
#pragma once
#include "app/ReportOptions.h"
#include "app/ReportOutput.h"

namespace kv::app {

Report frequencyReport(const ReportInput& in);    // the frequency analyzer
Report regressionReport(const ReportInput& in);   // the regression analyzer
Report conjunctionReport(const ReportInput& in);  // the conjunction analyzer
Report overdueReport(const ReportInput& in);      // the 'OVERDUE' chart
Report chartReport(const ReportInput& in);        // the frequency chart
Report patternsReport(const ReportInput& in);     // the patterns grid
Report skipsReport(const ReportInput& in);        // the skipping habit table
Report trendReport(const ReportInput& in);        // the trend graph
Report drawsReport(const ReportInput& in);        // the stored draws themselves
Report checkReport(const ReportInput& in);        // a ticket against the draws
// The fair-draw windows (ReportFairDraw.cpp).
Report statisticsReport(const ReportInput& in);   // draw statistics: the make-up classes
Report expectedReport(const ReportInput& in);     // observed and expected counts, chi-square
Report pairsReport(const ReportInput& in);        // the pairs and triples drawn most often

}  // namespace kv::app
