// The table of window kinds. A row says everything the shared handlers need to know about
// a kind; the kind's own look and handlers are in its view file.
#include "ui/WindowKinds.h"

#include <array>

#include "ui/AnalysisWindow.h"
#include "ui/Commands.h"
#include "ui/MainWindow.h"
#include "ui/PaintedWindow.h"
#include "ui/views/ConjunctionView.h"
#include "ui/views/DataEntryView.h"
#include "ui/views/DateSelectionWindow.h"
#include "ui/views/DrawStatisticsView.h"
#include "ui/views/FrequencyAnalyzerView.h"
#include "ui/views/FrequencyChartView.h"
#include "ui/views/ObservedExpectedView.h"
#include "ui/views/OverdueView.h"
#include "ui/views/PairsTriplesView.h"
#include "ui/views/PatternsView.h"
#include "ui/views/RandomGeneratorView.h"
#include "ui/views/RegressionView.h"
#include "ui/views/SkippingHabitView.h"
#include "ui/views/LineGeneratorView.h"
#include "ui/views/TicketCheckerView.h"
#include "ui/views/TrendGraphView.h"

namespace kv::ui {
namespace {

// The opener for a kind with a window class of its own, as painted is for one that only paints.
// The class must have a constructor taking the application, the parent and the state; it gets no
// ViewState, so it has to know its own. The window that opens it becomes its parent.
template <class Kind>
std::unique_ptr<AnalysisWindow> open(platform::Application& app, AnalysisWindow& parent,
                                     AppState& s) {
  return std::make_unique<Kind>(app, &parent, s);
}

using V = ViewState;

// A row's position is its ViewState value, since kindOf uses the value as index. Parent and opener
// together find a row: three rows share cmd::OpenSelected and differ by the date window they open
// from. A row opened with painted must name a paint routine; rows with their own window class
// leave it null. The main window is its own parent and has no opener. The help pair serves the
// window's own menu and mainHelp the main window's, so the date kinds name two dialogs, such as
// DIALOG_5a and DIALOG_5, and the kinds below them leave mainHelp empty.
constexpr std::array<WindowKind, kWindowKindCount> kKinds{{
    {V::Main, "Korvalen", "menum", V::Main, 0, {}, {}, false, nullptr, nullptr, kMainWindowButtons,
     kMainWindowCommands},
    {V::FrequencyAnalyzer, "Frequency Analyzer", "menu1", V::Main, cmd::FrequencyAnalyses,
     {cmd::FrequencyAnalyzerHelp, "DIALOG_1"}, {cmd::FrequencyAnalyzerHelp, "DIALOG_1"}, true,
     painted<V::FrequencyAnalyzer>, paintFrequencyAnalyzer, kWideBonusExitRow},
    {V::RegressionAnalyzer, "Regression Analyzer", "menu2", V::Main, cmd::RegressionAnalyses,
     {cmd::RegressionAnalyzerHelp, "DIALOG_2"}, {cmd::RegressionAnalyzerHelp, "DIALOG_2"}, true,
     painted<V::RegressionAnalyzer>, paintRegressionAnalyzer, kBonusNumberExitRow},
    {V::ConjunctionAnalyzer, "Conjunction Analyzer", "menu3", V::Main, cmd::ConjunctionAnalyses,
     {cmd::ConjunctionAnalyzerHelp, "DIALOG_3"}, {cmd::ConjunctionAnalyzerHelp, "DIALOG_3"}, true,
     open<ConjunctionAnalyzerWindow>, nullptr, kBonusExitRow},
    {V::OverdueChart, "'OVERDUE' Chart", "menu4", V::Main, cmd::OverdueChart,
     {cmd::OverdueChartHelp, "DIALOG_4"}, {cmd::OverdueChartHelp, "DIALOG_4"}, true,
     painted<V::OverdueChart>, paintOverdueChart, kWideBonusExitRow},
    {V::FrequencyChartDate, "Frequency Chart - Select Date", "menu5", V::Main, cmd::FrequencyChart,
     {cmd::FrequencyChartDateHelp, "DIALOG_5a"}, {cmd::FrequencyChartHelp, "DIALOG_5"}, false,
     dateWindow<V::FrequencyChartDate>, nullptr, kFrequencyChartDateButtons,
     kFrequencyChartDateCommands, &kFrequencyChartDates},
    {V::Patterns, "Patterns", "menu6", V::Main, cmd::Patterns,
     {cmd::PatternsHelp, "DIALOG_6"}, {cmd::PatternsHelp, "DIALOG_6"}, true,
     open<PatternsWindow>, nullptr, kBonusExitRow},
    {V::EntryDate, "Enter New or Change Old Data - Select Date", "menu7", V::Main, cmd::EnterData,
     {cmd::EntryDateHelp, "DIALOG_7a"}, {cmd::EnterDataHelp, "DIALOG_7"}, false,
     dateWindow<V::EntryDate>, nullptr, kEntryDateButtons,
     kEntryDateCommands, &kEntryDates},
    {V::TrendGraphDate, "Archives - Trend Graph Select Date", "menu8", V::Main, cmd::ArchivesTrend,
     {cmd::TrendGraphDateHelp, "DIALOG_8a"}, {cmd::ArchivesTrendHelp, "DIALOG_8"}, false,
     dateWindow<V::TrendGraphDate>, nullptr, kTrendGraphDateButtons,
     kTrendGraphDateCommands, &kTrendGraphDates},
    {V::SkippingHabit, "Skipping Habit Table", "menu9", V::Main, cmd::SkippingHabit,
     {cmd::SkippingHabitHelp, "DIALOG_9"}, {cmd::SkippingHabitHelp, "DIALOG_9"}, true,
     open<SkippingHabitWindow>, nullptr, kBonusNumberExitRow},
    {V::RandomGenerator, "Random Numbers Generator", "menu0", V::Main, cmd::RandomGenerator,
     {cmd::RandomGeneratorHelp, "DIALOG_0"}, {cmd::RandomGeneratorHelp, "DIALOG_0"}, false,
     open<RandomGeneratorWindow>, nullptr, kRandomGeneratorButtons},
    {V::FrequencyChart, "Frequency Chart", "menu_1", V::FrequencyChartDate, cmd::OpenSelected,
     {cmd::FrequencyChartViewHelp, "DIALOG_5b"}, {}, false, painted<V::FrequencyChart>, paintFrequencyChart, kFrequencyChartButtons},
    {V::TrendGraph, "Trend Graph", "menu_2", V::TrendGraphDate, cmd::OpenSelected,
     {cmd::TrendGraphHelp, "DIALOG_8b"}, {}, false, painted<V::TrendGraph>, paintTrendGraph, kBonusNumberBackRow},
    {V::DataEntry, "Enter New Data", "menu_3", V::EntryDate, cmd::OpenSelected,
     {cmd::DataEntryHelp, "DIALOG_7b"}, {}, false, open<DataEntryWindow>, nullptr, kDataEntryButtons},
    {V::DrawStatistics, "Draw Statistics", "menu_statistics", V::Main, cmd::DrawStatistics,
     {cmd::DrawStatisticsHelp, "DIALOG_21"}, {cmd::DrawStatisticsHelp, "DIALOG_21"}, true,
     painted<V::DrawStatistics>, paintDrawStatistics, kDrawStatisticsButtons},
    {V::ObservedExpected, "Observed and Expected", "menu_expected", V::Main,
     cmd::ObservedExpected, {cmd::ObservedExpectedHelp, "DIALOG_22"},
     {cmd::ObservedExpectedHelp, "DIALOG_22"}, true, painted<V::ObservedExpected>, paintObservedExpected, kWideBonusExitRow},
    {V::PairsTriples, "Pairs and Triples", "menu_pairs", V::Main, cmd::PairsTriples,
     {cmd::PairsTriplesHelp, "DIALOG_23"}, {cmd::PairsTriplesHelp, "DIALOG_23"}, true,
     painted<V::PairsTriples>, paintPairsTriples, kWideBonusExitRow},
    {V::TicketChecker, "Ticket Checker", "menu_tickets", V::Main, cmd::TicketChecker,
     {cmd::TicketCheckerHelp, "DIALOG_TICKETS"}, {cmd::TicketCheckerHelp, "DIALOG_TICKETS"},
     false, open<TicketCheckerWindow>, nullptr, kTicketCheckerButtons},
    {V::LineGenerator, "Line Generator", "menu_lines", V::Main, cmd::LineGenerator,
     {cmd::LineGeneratorHelp, "DIALOG_LINES"}, {cmd::LineGeneratorHelp, "DIALOG_LINES"},
     false, open<LineGeneratorWindow>, nullptr, kLineGeneratorButtons},
}};

// Compares each row's ViewState value with its index. A row left out at the end is caught too: the
// array fills up with zeroed rows, whose view is Main, and Main matches index 0 only.
constexpr bool inViewStateOrder() {
  for (size_t i = 0; i < kKinds.size(); ++i)
    if (static_cast<size_t>(kKinds[i].view) != i) return false;
  return true;
}
// Checked while compiling, so a new ViewState value needs its row at the same place before the
// program builds. Without this, kindOf would hand out another kind's row.
static_assert(inViewStateOrder(), "the rows of the kind table follow ViewState");

}  // namespace

// The table is constant and lives as long as the program, so spans, references and pointers to its
// rows stay valid.
std::span<const WindowKind> windowKinds() { return kKinds; }

// Takes the row by index without a search; a value beyond the table makes at() throw
// std::out_of_range.
const WindowKind& kindOf(ViewState view) { return kKinds.at(static_cast<size_t>(view)); }

// The parent is needed because a command alone can be ambiguous: cmd::OpenSelected gives the
// Frequency Chart under FrequencyChartDate but the Trend Graph under TrendGraphDate. Main is
// skipped because its row names itself as parent with opener 0, so command 0 would otherwise find
// it. Null means that the command opens nothing from this parent.
const WindowKind* kindOpenedBy(ViewState parent, int command) {
  for (const WindowKind& k : kKinds)
    if (k.view != ViewState::Main && k.parent == parent && k.opener == command) return &k;
  return nullptr;
}

// True for the kinds opened from a date selection: FrequencyChart, TrendGraph and DataEntry. Main
// gives false because it is its own parent. exitToMain relies on this to do nothing while such a
// window is on top.
bool isSecondLevel(ViewState view) { return kindOf(view).parent != ViewState::Main; }

}  // namespace kv::ui
