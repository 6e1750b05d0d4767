// The Draws menu, drag and drop and Ctrl+S, over fakes of the program's file access: what
// each command changes, what it saves first, what it says, and that nothing changes when
// the draws disagree or the save fails.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>

#include "ShellProgram.h"
#include "core/CarriedDraws.h"
#include "core/DrawsFile.h"
#include "platform/FileDialog.h"
#include "platform/Png.h"
#include "platform/Translate.h"
#include "ui/Commands.h"
#include "ui/DrawsMenu.h"
#include "ui/WindowPicture.h"

namespace kv::ui::testing {
namespace {

namespace fs = std::filesystem;
using core::DrawRecord;

// A program whose saves, imports and written files are recorded, its file dialogs in a
// folder of its own.
struct DrawsProgram : ShellProgram {
  // The full archive of each save that succeeded, in order. A failed save adds nothing.
  std::vector<std::vector<DrawRecord>> saved;
  // While this holds a text, every save of the draws fails with it as the reason.
  std::optional<std::string> saveError;
  std::vector<std::string> mergedFiles;
  // What the fake merge returns whatever file it is given: the longer archive, or none for a
  // refusal, and the text to show.
  MergedResults mergeAnswer;
  // File name and bytes of each file the program writes for the user. They are kept here and do
  // not reach the disk.
  std::vector<std::pair<std::string, std::string>> written;
  // The process id keeps test processes that run side by side apart. Programs within one process
  // share the folder, and each new one empties it.
  fs::path folder = fs::path(::testing::TempDir()) / ("kv-draws-menu-" + std::to_string(::getpid()));

  // With no archive given, the history stays as ShellProgram made it; otherwise it is replaced
  // before any command runs.
  explicit DrawsProgram(std::vector<DrawRecord> archive = {}) {
    if (!archive.empty()) history = core::DrawHistory::fromArchive(std::move(archive));
    state.files = &files;
    files.draws = [this](const core::DrawHistory& h) {
      if (!saveError) saved.push_back(h.archiveRecords());
      return saveError;
    };
    // Takes no account of the stored draws and does not open the file, so the import tests cover
    // what the menu does with an answer and not how files are read.
    files.merge = [this](const std::vector<DrawRecord>&, const std::string& file) {
      mergedFiles.push_back(file);
      return mergeAnswer;
    };
    files.userFile = [this](const std::string& file, std::string_view bytes) {
      written.emplace_back(file, std::string(bytes));
      return std::optional<std::string>();
    };
    // Clears what an earlier program of this process, or a run that broke off, may have left
    // behind.
    fs::remove_all(folder);
    fs::create_directories(folder);
    app.setFileDialogFolder(folder);
  }
  ~DrawsProgram() { fs::remove_all(folder); }

  // The message box on top, its lines joined again.
  std::string message() {
    std::string text;
    // Gives an empty text when no dialog is open, so a missing message shows up as a failed
    // comparison.
    if (const platform::Dialog* d = app.topDialog())
      for (const std::string& line : d->textLines()) text += (text.empty() ? "" : " ") + line;
    return text;
  }
};

// The built-in archive followed by the given draws. A record carries no date: its place in the
// archive decides its day, so the first one added falls on Saturday December 14, 1996.
std::vector<DrawRecord> builtInPlus(std::initializer_list<DrawRecord> more) {
  std::vector<DrawRecord> archive = core::builtInArchive();
  archive.insert(archive.end(), more);
  return archive;
}

TEST(DrawsMenu, BringingTheBuiltInHistoryUpToDateAddsEveryCarriedDrawOnce) {
  DrawsProgram p;
  p.choose(cmd::BringUpToDate);
  // The 1345 built-in draws and the 3120 carried ones.
  ASSERT_EQ(p.history.archiveCount(), 4465);
  ASSERT_EQ(p.saved.size(), 1u) << "saved before it is shown";
  EXPECT_EQ(p.saved.front(), p.history.archiveRecords());
  EXPECT_EQ(p.history.archive(1292), core::builtInArchive()[1292]) << "record 1293 in its stored order";
  EXPECT_EQ(p.app.modalCaption(), "Bring History Up to Date");
  EXPECT_EQ(p.message(),
            "Added 3120 published draws, Saturday December 14, 1996 to Wednesday November 4, 2026. "
            "The history now holds 4465 draws.");
  // Closes the message box, so that the command can be chosen a second time.
  p.press(1);
  p.choose(cmd::BringUpToDate);
  EXPECT_EQ(p.saved.size(), 1u) << "nothing more to save";
  EXPECT_EQ(p.message(),
            "The history already reaches Wednesday November 4, 2026, the last draw this version "
            "of Korvalen carries. Nothing was added.");
}

TEST(DrawsMenu, AStoredDrawThatDiffersIsNamedAndNothingChanges) {
  // Six numbers and then the bonus. They differ from the carried draw for the same place, 14 15 32
  // 38 40 46 with bonus 3, and that conflict must stop the whole update.
  DrawsProgram p(builtInPlus({DrawRecord{{5, 12, 19, 26, 33, 40, 44}}}));
  const std::vector<DrawRecord> before = p.history.archiveRecords();
  p.choose(cmd::BringUpToDate);
  EXPECT_EQ(p.message(),
            "Saturday December 14, 1996 is stored as 5 12 19 26 33 40, bonus 44, but the published "
            "draw of that day is 14 15 32 38 40 46, bonus 3. Nothing was added, and the draws file "
            "was left as it is.");
  EXPECT_TRUE(p.saved.empty());
  EXPECT_EQ(p.history.archiveRecords(), before);
}

TEST(DrawsMenu, OtherStoredHistoriesAndAFailedSave) {
  std::vector<DrawRecord> longer = builtInPlus({});
  // Leaves out the last carried draw: 1345 + 3119 = 4464, so exactly one is missing and the
  // message must use the singular.
  longer.insert(longer.end(), core::carriedDraws().begin(), core::carriedDraws().end() - 1);
  DrawsProgram oneShort(longer);
  oneShort.choose(cmd::BringUpToDate);
  EXPECT_EQ(oneShort.message(),
            "Added 1 published draw, Wednesday November 4, 2026. The history now holds 4465 draws.");

  longer.push_back(core::carriedDraws().back());
  // One draw more than the carried ones reach. After Wednesday November 4 the next place is
  // Saturday November 7, the day the message names.
  longer.push_back(DrawRecord{{1, 2, 3, 4, 5, 6, 7}});
  DrawsProgram beyond(longer);
  beyond.choose(cmd::BringUpToDate);
  EXPECT_EQ(beyond.message(),
            "The history already goes beyond Wednesday November 4, 2026, the last draw this version "
            "of Korvalen carries: its last draw is Saturday November 7, 2026. Nothing was added.");

  DrawsProgram full;
  full.saveError = "Could not save the draws to /x/draws.csv: No space left on device";
  full.choose(cmd::BringUpToDate);
  EXPECT_EQ(full.history.archiveCount(), 1345) << "the history stays as it was";
  EXPECT_EQ(full.message(),
            "Could not save the draws to /x/draws.csv: No space left on device. Nothing was added.");

  // The reason comes translated already, where the file's name is known: it goes into the
  // translated sentence as it is.
  platform::setTranslator([](std::string_view text) {
    // Translates this one pattern and passes every other text through unchanged.
    return std::string(text == "%1. Nothing was added." ? "%1. Rien n'a été ajouté." : text);
  });
  DrawsProgram french;
  // Marks the reason as finished text, so that it is put in place of %1 without being translated
  // again.
  french.saveError = platform::shownAsIs("Impossible d'enregistrer les tirages");
  french.choose(cmd::BringUpToDate);
  // The translator is shared by the whole process, so it is taken away before any check; otherwise
  // later tests would run with it. The message box keeps the text it was made with.
  platform::setTranslator({});
  // In Latin-1 the accented letter is the single byte E9, while the translation above is written
  // in UTF-8, where it takes two.
  EXPECT_EQ(french.message(), "Impossible d'enregistrer les tirages. Rien n'a \xE9t\xE9 ajout\xE9.")
      << "the dialog draws Latin-1";
}

TEST(DrawsMenu, ItsItemsAreGrayedWhileAWindowCoversTheMainWindow) {
  DrawsProgram p;
  const std::vector<int> items{cmd::BringUpToDate, cmd::ImportResultsFile, cmd::ExportDrawsFile,
                               cmd::DrawsMenuHelp};
  for (int id : items) EXPECT_TRUE(p.main->menu()->enabled(id)) << id;
  // Opens a window over the main one, which must gray all four items.
  p.press(cmd::FrequencyAnalyses);
  for (int id : items) EXPECT_FALSE(p.main->menu()->enabled(id)) << id;
  // A command sent from elsewhere changes nothing either while the main window is covered.
  p.app.sendCommand(cmd::BringUpToDate);
  EXPECT_EQ(p.history.archiveCount(), 1345);
  EXPECT_FALSE(p.app.modalActive());
  // Closes that window, and the items must become usable again.
  p.press(cmd::Exit);
  for (int id : items) EXPECT_TRUE(p.main->menu()->enabled(id)) << id;
  p.choose(cmd::DrawsMenuHelp);
  EXPECT_EQ(p.app.modalCaption(), "Draws Menu Help");
}

TEST(DrawsMenu, AFileChosenInTheOpenDialogIsImportedAfterItsSave) {
  DrawsProgram p;
  const fs::path file = p.folder / "results.csv";
  // The heading line alone is enough, as the fake merge decides the outcome.
  std::ofstream(file) << "date,n1,n2,n3,n4,n5,n6,bonus\n";
  std::vector<DrawRecord> longer = builtInPlus({core::carriedDraws().front()});
  // An answer with an archive is saved first, then becomes the history, and its text is shown.
  p.mergeAnswer = {longer, "imported 1 draw, 1996-12-14; the history now holds 1346 draws"};
  p.choose(cmd::ImportResultsFile);
  ASSERT_EQ(p.app.modalCaption(), "Open");
  p.app.textInput(file.string());
  p.app.keyDown(platform::Key::Return);
  EXPECT_EQ(p.mergedFiles, (std::vector<std::string>{file.string()}));
  EXPECT_EQ(p.saved, (std::vector<std::vector<DrawRecord>>{longer}));
  EXPECT_EQ(p.history.archiveRecords(), longer);
  EXPECT_EQ(p.app.modalCaption(), "Import Results File");
  EXPECT_EQ(p.message(), "imported 1 draw, 1996-12-14; the history now holds 1346 draws");

  p.press(1);
  // An answer without an archive is a refusal: its text is shown as it is, and the one save
  // counted below is still that of the first import.
  p.mergeAnswer = {std::nullopt, file.string() + ", line 2: 1996-12-15 is a Sunday"};
  p.choose(cmd::ImportResultsFile);
  p.app.textInput("results.csv");  // the dialog was left in the file's folder
  p.app.keyDown(platform::Key::Return);
  EXPECT_EQ(p.message(), file.string() + ", line 2: 1996-12-15 is a Sunday");
  EXPECT_EQ(p.saved.size(), 1u) << "a refused import saves nothing";
  EXPECT_EQ(p.history.archiveCount(), 1346);
}

// A drop only asks. The merge runs after button 1, while button 2 drops the matter without a
// message.
TEST(DrawsMenu, AFileDroppedOntoTheMainWindowIsImportedWhenTheUserSaysSo) {
  DrawsProgram p;
  p.mergeAnswer = {std::nullopt, "nothing to import"};
  p.app.fileDrop("/tmp/lotto 649.csv");
  EXPECT_EQ(p.message(), "Import the draws of /tmp/lotto 649.csv?");
  p.press(2);  // Cancel
  EXPECT_TRUE(p.mergedFiles.empty());
  EXPECT_FALSE(p.app.modalActive());
  p.app.fileDrop("/tmp/lotto 649.csv");
  p.press(1);
  EXPECT_EQ(p.mergedFiles, (std::vector<std::string>{"/tmp/lotto 649.csv"}));
  EXPECT_EQ(p.message(), "nothing to import");
  p.press(1);

  // With another window open a drop is ignored altogether: no question comes up, and the merged
  // files stay at the one from before.
  p.press(cmd::Patterns);
  p.app.fileDrop("/tmp/other.csv");
  EXPECT_FALSE(p.app.modalActive()) << "dropped onto another window it does nothing";
  EXPECT_EQ(p.mergedFiles.size(), 1u);
}

TEST(DrawsMenu, ExportWritesTheDrawsFileTextWhereTheSaveAsDialogSays) {
  DrawsProgram p;
  p.choose(cmd::ExportDrawsFile);
  ASSERT_EQ(p.app.modalCaption(), "Save As");
  const std::string offered = p.app.topDialog()->edit(platform::file_dialog::kFileName)->text();
  // The offered name holds the current date, so only its form can be checked here; the last line
  // of this test checks the name for a fixed date.
  EXPECT_TRUE(std::regex_match(offered, std::regex(R"(korvalen-draws-\d{4}-\d{2}-\d{2}\.csv)"))) << offered;
  // Accepts the offered name, which the dialog puts in the folder set by the constructor.
  p.app.keyDown(platform::Key::Return);
  ASSERT_EQ(p.written.size(), 1u);
  EXPECT_EQ(p.written.front().first, (p.folder / offered).string());
  // An export has the same bytes as the draws file made from this history.
  EXPECT_EQ(p.written.front().second, core::serializeDrawsFile(p.history.archiveRecords()));
  EXPECT_EQ(p.message(), "Wrote the 1345 draws of the history to " + (p.folder / offered).string() + ".");
  EXPECT_EQ(exportFileName(2026, 11, 5), "korvalen-draws-2026-11-05.csv");
}

TEST(WindowPicture, CtrlSSavesTheWindowAsItWasWhenPressed) {
  DrawsProgram p;
  p.press(cmd::OverdueChart);
  platform::Bitmap seen;
  // Taken before the key is pressed, so the Save As dialog that opens over the window must not
  // appear in the saved picture.
  p.app.compose(seen, true);
  p.app.keyDown(platform::Key::S, {.ctrl = true});
  ASSERT_EQ(p.app.modalCaption(), "Save As");
  EXPECT_EQ(p.app.topDialog()->edit(platform::file_dialog::kFileName)->text(), "korvalen-overdue-chart.png");
  p.app.keyDown(platform::Key::Return);
  ASSERT_EQ(p.written.size(), 1u);
  EXPECT_EQ(p.written.front().first, (p.folder / "korvalen-overdue-chart.png").string());
  // The written bytes are decoded again, so the pixels are compared and not the way the PNG was
  // packed.
  const std::optional<platform::Bitmap> picture = platform::decodePng(p.written.front().second);
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->width(), seen.width());
  ASSERT_EQ(picture->height(), seen.height());
  EXPECT_EQ(picture->height(), 460) << "menu bar included";
  // Compares a grid of sample points, every fifth column of every seventh row.
  for (int y = 0; y < seen.height(); y += 7)
    for (int x = 0; x < seen.width(); x += 5) ASSERT_EQ(picture->at(x, y), seen.at(x, y)) << x << "," << y;
  // Unlike an export, a saved picture is not followed by a message box.
  EXPECT_FALSE(p.app.modalActive());
}

// Letters become small, each run of other characters becomes one hyphen, and none is left at
// either end. "'OVERDUE' Chart" thus gives overdue-chart, with korvalen- put in front. The bare
// program name is not doubled, and an empty title falls back to it.
TEST(WindowPicture, NamesFollowTheTitle) {
  const std::pair<const char*, const char*> cases[] = {
      {"Korvalen", "korvalen.png"},
      {"'OVERDUE' Chart", "korvalen-overdue-chart.png"},
      {"Archives - Trend Graph Select Date", "korvalen-archives-trend-graph-select-date.png"},
      {"Frequency Chart - Select Date", "korvalen-frequency-chart-select-date.png"},
      {"", "korvalen.png"},
  };
  for (const auto& [title, name] : cases) EXPECT_EQ(pictureFileName(title), name) << title;
}

}  // namespace
}  // namespace kv::ui::testing
