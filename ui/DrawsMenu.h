// The main window's Draws menu: the history brought up to date with the published draws
// the program carries, a results file imported (chosen in an Open dialog, or dropped onto
// the main window), and the draws exported to a file the user names. Each ends with a
// message box saying what happened; a history that changes is saved first, and stays as
// it was when the save fails.
#pragma once
#include <string>
#include <vector>

#include "core/CarriedDraws.h"
#include "ui/Download.h"
#include "ui/AnalysisWindow.h"

namespace kv::ui {

// Command 201.
void bringHistoryUpToDate(AnalysisWindow& mainWindow);
// Command 202: the Open dialog, then the import of the file chosen.
void chooseResultsFile(AnalysisWindow& mainWindow);
// A file dropped onto the main window: asks, then imports it.
void offerDroppedFile(AnalysisWindow& mainWindow, const std::string& file);
void importResultsFile(AnalysisWindow& mainWindow, const std::string& file);
// Command 203: the Save As dialog, then the draws-file text written there.
void chooseExportFile(AnalysisWindow& mainWindow);
// The end of command 204's download (ui/DownloadBox.h): the longer history saved, then the
// message box.
void finishDownload(AnalysisWindow& mainWindow, DownloadEnd end);

// The captions and texts of the message boxes.
inline constexpr std::string_view kUpToDateCaption = "Bring History Up to Date";
inline constexpr std::string_view kImportCaption = "Import Results File";
inline constexpr std::string_view kExportCaption = "Export Draws File";
inline constexpr std::string_view kDownloadCaption = "Download Latest Results";
// What bringing `stored` up to date did (`result` is bringUpToDate(stored)).
std::string upToDateMessage(const std::vector<core::DrawRecord>& stored, const core::UpToDate& result);
// What a download did to the `storedCount` draws (nothing for a cancelled one).
std::string downloadMessage(int storedCount, const DownloadEnd& end);
// "korvalen-draws-2026-11-05.csv" for November 5, 2026.
std::string exportFileName(int year, int month, int day);

}  // namespace kv::ui
