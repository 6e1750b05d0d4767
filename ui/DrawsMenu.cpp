// The Draws menu's commands and their messages.
#include "ui/DrawsMenu.h"

#include <ctime>

#include "core/Calendar.h"
#include "core/DrawHistory.h"
#include "core/DrawsFile.h"
#include "core/TypedDate.h"
#include "platform/FileDialog.h"
#include "platform/Translate.h"
#include "ui/DownloadBox.h"

namespace kv::ui {
namespace {

// "Wednesday November 4, 2026".
std::string longDrawDate(int index) { return core::longDateText(core::dateOfArchiveDraw(index)); }

// "5 12 19 26 33 40, bonus 44".
std::string numbersText(const core::DrawRecord& r) {
  std::string text;
  for (int j = 1; j <= 6; ++j) text += (j > 1 ? " " : "") + std::to_string(r.at(j));
  return text + ", bonus " + std::to_string(r.bonus());
}

// Only 1 takes the singular, so 0 gives "0 draws".
std::string drawsText(int count) { return std::to_string(count) + (count == 1 ? " draw" : " draws"); }

// Saves the longer history and takes it for the program's; the reason when the save failed.
std::optional<std::string> keep(AppState& s, std::vector<core::DrawRecord> archive) {
  core::DrawHistory longer = core::DrawHistory::fromArchive(std::move(archive));
  // Saving comes before the assignment below, so a failed save returns with s.history untouched.
  // Without s.files nothing is written and the history changes in memory only.
  if (s.files)
    if (std::optional<std::string> error = s.files->saveDraws(longer)) return error;
  s.history = std::move(longer);
  return std::nullopt;
}

const std::vector<platform::FileType> kResultsTypes{{"Results files (*.csv)", "*.csv"},
                                                    {"All files (*)", "*"}};

}  // namespace

// Tells three outcomes apart in this order: a conflict, nothing added, draws added. `stored` has
// to be the list from before the update, since the first added draw is taken to be the one after
// its last.
std::string upToDateMessage(const std::vector<core::DrawRecord>& stored, const core::UpToDate& result) {
  const int last = static_cast<int>(stored.size()) - 1;
  const int carriedLast = core::carriedArchiveEnd() - 1;
  if (result.conflictIndex >= 0) {
    const int i = result.conflictIndex;
    // conflictIndex counts from the start of the whole archive, but carriedDraws() begins after
    // the built-in draws, hence the subtraction of kBuiltInArchiveCount.
    return longDrawDate(i) + " is stored as " + numbersText(stored[static_cast<size_t>(i)]) +
           ", but the published draw of that day is " +
           numbersText(core::carriedDraws()[static_cast<size_t>(i - core::kBuiltInArchiveCount)]) +
           ". Nothing was added, and the draws file was left as it is.";
  }
  // With nothing added, the stored draws either end exactly at the last carried draw or run past
  // it, and each case has its own text.
  if (result.addedCount == 0) {
    const std::string carried =
        longDrawDate(carriedLast) + ", the last draw this version of Korvalen carries";
    if (last == carriedLast) return "The history already reaches " + carried + ". Nothing was added.";
    return "The history already goes beyond " + carried + ": its last draw is " + longDrawDate(last) +
           ". Nothing was added.";
  }
  const int total = static_cast<int>(result.archive.size());
  // With 100 stored draws and 3 added, last is 99 and total is 103: the text names the draws at
  // index 100 and 102. A single added draw gets one date and no " to ".
  std::string text = "Added " + std::to_string(result.addedCount) +
                     (result.addedCount == 1 ? " published draw, " : " published draws, ") +
                     longDrawDate(last + 1);
  if (result.addedCount > 1) text += " to " + longDrawDate(total - 1);
  return text + ". The history now holds " + drawsText(total) + ".";
}

// storedCount is the number of draws before the download, so it is also the index of the first new
// one.
std::string downloadMessage(int storedCount, const DownloadEnd& end) {
  using Kind = DownloadEnd::Kind;
  switch (end.kind) {
    case Kind::Added: {
      const int total = static_cast<int>(end.archive.size());
      // The archive holds the stored draws as well, so only the difference is new: 103 against 100
      // stored makes 3.
      const int added = total - storedCount;
      std::string text = "Added " + std::to_string(added) + (added == 1 ? " published draw, " : " published draws, ") +
                         longDrawDate(storedCount);
      if (added > 1) text += " to " + longDrawDate(total - 1);
      return text + ". The history now holds " + drawsText(total) + ".";
    }
    case Kind::NothingNew:
      return "The history already holds every published draw: its last draw is " + longDrawDate(storedCount - 1) +
             ". Nothing was added.";
    case Kind::NotChanged:
      return "The published results have not changed since " + end.text + ". Nothing was added.";
    case Kind::Refused: {
      std::string text = end.text;
      // The reason opens the sentence here, so a small first letter is raised: "the file" becomes
      // "The file". Only a to z are changed; an empty text or another first character passes as it
      // is.
      if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
      return platform::trf("%1. Nothing was added, and the draws file was left as it is.", {text});
    }
    case Kind::Cancelled:
      // Leaves the switch for the empty text below; finishDownload returns before it would ask for
      // this one.
      break;
  }
  return {};
}

void finishDownload(AnalysisWindow& mainWindow, DownloadEnd end) {
  if (end.kind == DownloadEnd::Kind::Cancelled) return;
  AppState& s = mainWindow.state();
  // Composed before keep runs, because keep replaces the history whose count is read here and
  // takes over the archive that the message measures.
  const std::string message = downloadMessage(s.history.archiveCount(), end);
  if (end.kind == DownloadEnd::Kind::Added)
    if (std::optional<std::string> error = keep(s, std::move(end.archive))) {
      mainWindow.app().messageBox(kDownloadCaption, platform::trf("%1. Nothing was added.", {*error}));
      return;
    }
  // Reached only when no save was needed or the save succeeded. Remembering a download whose draws
  // were not saved could make the next conditional request report no change, and those draws would
  // stay missing.
  if (end.remember) end.remember();
  mainWindow.app().messageBox(kDownloadCaption, message);
}

std::string exportFileName(int year, int month, int day) {
  return "korvalen-draws-" + core::isoDate({year, month, day}) + ".csv";
}

void bringHistoryUpToDate(AnalysisWindow& mainWindow) {
  AppState& s = mainWindow.state();
  if (viewOnTop(mainWindow.app()) != ViewState::Main) return;
  // A separate list of the draws as they were, which the message needs for its dates and for a
  // conflict.
  const std::vector<core::DrawRecord> stored = s.history.archiveRecords();
  core::UpToDate result = core::bringUpToDate(stored);
  // The text is made before result.archive is moved into keep, since it reads the archive's size.
  const std::string message = upToDateMessage(stored, result);
  // A conflict or an empty update skips the save, so the draws file is written only when there are
  // new draws.
  if (result.addedCount > 0)
    if (std::optional<std::string> error = keep(s, std::move(result.archive))) {
      mainWindow.app().messageBox(kUpToDateCaption, platform::trf("%1. Nothing was added.", {*error}));
      return;
    }
  mainWindow.app().messageBox(kUpToDateCaption, message);
}

void importResultsFile(AnalysisWindow& mainWindow, const std::string& file) {
  AppState& s = mainWindow.state();
  // Checked here again because the call comes from a dialog's or a confirmation's callback, by
  // which time another view may be on top.
  if (viewOnTop(mainWindow.app()) != ViewState::Main || !s.files) return;
  MergedResults merged = s.files->mergeResultsFile(s.history.archiveRecords(), file);
  // Without a merged archive the history stays as it is and only the merge's message is shown.
  if (merged.archive)
    if (std::optional<std::string> error = keep(s, std::move(*merged.archive))) {
      mainWindow.app().messageBox(kImportCaption, platform::trf("%1. Nothing was imported.", {*error}));
      return;
    }
  mainWindow.app().messageBox(kImportCaption, merged.message);
}

void chooseResultsFile(AnalysisWindow& mainWindow) {
  if (viewOnTop(mainWindow.app()) != ViewState::Main) return;
  platform::FileDialogOptions options;
  options.types = kResultsTypes;
  // The import runs in the callback, once a file is chosen. The callback holds mainWindow by
  // reference, so the window has to live until then.
  platform::openFileDialog(mainWindow.app(), mainWindow, options,
                           [&mainWindow](const std::filesystem::path& file) {
                             importResultsFile(mainWindow, file.string());
                           });
}

void offerDroppedFile(AnalysisWindow& mainWindow, const std::string& file) {
  if (viewOnTop(mainWindow.app()) != ViewState::Main) return;
  // The file name is captured by value, since the caller's string may be gone when the user
  // answers.
  mainWindow.app().confirm(kImportCaption, platform::trf("Import the draws of %1?", {file}),
                           [&mainWindow, file] { importResultsFile(mainWindow, file); });
}

void chooseExportFile(AnalysisWindow& mainWindow) {
  AppState& s = mainWindow.state();
  if (viewOnTop(mainWindow.app()) != ViewState::Main || !s.files) return;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // Local time, so the suggested file name carries the user's own calendar day.
  localtime_r(&now, &local);
  platform::FileDialogOptions options;
  options.kind = platform::FileDialogOptions::Kind::SaveAs;
  options.types = {{"Draws files (*.csv)", "*.csv"}, {"All files (*)", "*"}};
  // tm_year counts from 1900 and tm_mon from 0: 126, 10 and 5 stand for November 5, 2026.
  options.fileName = exportFileName(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  options.extension = "csv";
  platform::openFileDialog(mainWindow.app(), mainWindow, options,
                           [&mainWindow](const std::filesystem::path& file) {
                             AppState& st = mainWindow.state();
                             // Reads the history when the file is chosen, not when the dialog
                             // opens, so the text written matches the state at that moment.
                             const std::string text = core::serializeDrawsFile(st.history.archiveRecords());
                             const std::string name = file.string();
                             // A value here is the reason for a failure; an empty result means the
                             // file was written.
                             const std::optional<std::string> error = st.files->writeUserFile(name, text);
                             // The draw count is translated by itself before it is put into the
                             // translated sentence, because trf's pattern holds only %1 in its
                             // place.
                             mainWindow.app().messageBox(
                                 kExportCaption,
                                 error ? platform::trf("Could not write the draws to %1: %2.", {name, *error})
                                       : platform::trf("Wrote the %1 of the history to %2.",
                                                       {platform::tr(drawsText(st.history.archiveCount())), name}));
                           });
}

}  // namespace kv::ui
