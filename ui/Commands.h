// Command ids of buttons, menu items and the window keys held with Ctrl.
#pragma once

namespace kv::ui::cmd {

// Main window buttons.
inline constexpr int FrequencyAnalyses = 1000;
inline constexpr int RegressionAnalyses = 1001;
inline constexpr int ConjunctionAnalyses = 1002;
inline constexpr int OverdueChart = 1003;
inline constexpr int FrequencyChart = 1004;
inline constexpr int Patterns = 1005;
inline constexpr int EnterData = 1006;
inline constexpr int ArchivesTrend = 1007;
inline constexpr int SkippingHabit = 1008;
inline constexpr int RandomGenerator = 1009;
inline constexpr int ExitProgram = 1010;

// The main window's "Tools" menu: function windows opened from a menu item.
inline constexpr int DrawStatistics = 212;
inline constexpr int ObservedExpected = 213;
inline constexpr int PairsTriples = 214;
inline constexpr int LineGenerator = 215;

// Shared buttons of the function windows.
inline constexpr int BonusIncluded = 1011;
inline constexpr int BonusExcluded = 1012;
inline constexpr int Exit = 1013;
inline constexpr int NumberDown = 1015;
inline constexpr int NumberUp = 1016;
inline constexpr int ExitToSelection = 1017;
inline constexpr int GenerateRandom = 1019;
inline constexpr int OpenSelected = 1020;
inline constexpr int OneDrawBack = 1021;
inline constexpr int OneDrawAhead = 1022;
inline constexpr int EightDrawsBack = 1023;
inline constexpr int EightDrawsAhead = 1024;
inline constexpr int FirstEnteredDraw = 1025;
inline constexpr int LastEnteredDraw = 1026;
// The data entry window's own button 1000.
inline constexpr int SaveEntry = 1000;
// The ticket checker's own buttons.
inline constexpr int AddLine = 1041;
inline constexpr int ChangeLine = 1042;
inline constexpr int DeleteLine = 1043;
inline constexpr int NewLine = 1044;
// The line generator's own buttons.
inline constexpr int GenerateLines = 1051;
inline constexpr int LineSettings = 1052;
inline constexpr int SaveLines = 1053;
inline constexpr int LinesToTicketChecker = 1054;

// Menu commands.
inline constexpr int About = 12;
inline constexpr int OtherLanguage = 13;  // main menu, About: the program in the other language
inline constexpr int TimePeriodFirst = 101;  // 101..106 -> TimePeriod 1..6
inline constexpr int TimePeriodLast = 106;
inline constexpr int GoBackFirst = 301;  // 301..304: 100, 200, 500, 1000 draws
inline constexpr int GoBackLast = 304;
inline constexpr int GoForwardFirst = 401;
inline constexpr int GoForwardLast = 404;
inline constexpr int NumberFirst = 601;  // 601..649 -> TestedNumber 1..49
inline constexpr int NumberLast = 649;
// The main window's Draws menu.
inline constexpr int BringUpToDate = 201;
inline constexpr int ImportResultsFile = 202;
inline constexpr int ExportDrawsFile = 203;
inline constexpr int DownloadLatestResults = 204;
// The main window's Tools menu.
inline constexpr int TicketChecker = 211;

// Help items: the main window's one per function, and each window's own.
inline constexpr int FrequencyAnalyzerHelp = 109;
inline constexpr int RegressionAnalyzerHelp = 110;
inline constexpr int ConjunctionAnalyzerHelp = 111;
inline constexpr int OverdueChartHelp = 112;
inline constexpr int FrequencyChartHelp = 113;
inline constexpr int PatternsHelp = 114;
inline constexpr int EnterDataHelp = 115;
inline constexpr int ArchivesTrendHelp = 116;
inline constexpr int SkippingHabitHelp = 117;
inline constexpr int RandomGeneratorHelp = 118;
inline constexpr int TicketCheckerHelp = 120;
inline constexpr int DrawStatisticsHelp = 121;
inline constexpr int ObservedExpectedHelp = 122;
inline constexpr int PairsTriplesHelp = 123;
inline constexpr int LineGeneratorHelp = 125;
inline constexpr int FrequencyChartDateHelp = 1131;
inline constexpr int FrequencyChartViewHelp = 1132;
inline constexpr int EntryDateHelp = 1151;
inline constexpr int DataEntryHelp = 1152;
inline constexpr int TrendGraphDateHelp = 1161;
inline constexpr int TrendGraphHelp = 1162;
inline constexpr int DrawsMenuHelp = 119;
inline constexpr int DownloadHelp = 124;

// Ctrl+S in any window: save it as a picture.
inline constexpr int SavePicture = 11119;
// Ctrl+G in the date selection windows: the Go to Date dialog.
inline constexpr int GoToDate = 11120;

}  // namespace kv::ui::cmd
