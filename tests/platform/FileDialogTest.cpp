// The file dialogs and what they read of the file system: name patterns, the XDG download
// folder, folder listings, and the Open and Save As dialogs driven as a user would, over a
// small folder tree of its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "WindowTestSupport.h"
#include "platform/FileDialog.h"
#include "platform/Folders.h"

namespace kv::platform::testing {
namespace {

namespace fs = std::filesystem;
using namespace file_dialog;
using Names = std::vector<std::string>;

TEST(Folders, PatternsMatchWhateverTheCase) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  };
  // "abcabd" needs the star to try again: "ab" matches at the start but fails at 'c', and only the
  // later "abd" reaches the end. In "abc*d" the star may stand for nothing, but the 'd' after it
  // still needs a character.
  const Case cases[] = {
      {"results.csv", "*.csv", true},
      {"RESULTS.CSV", "*.csv", true},
      {"results.csv.gz", "*.csv", false},
      {"a.csv", "?.csv", true},
      {"ab.csv", "?.csv", false},
      {"anything", "*", true},
      {"", "*", true},
      {"lotto-649", "*649*", true},
      {"lotto", "*649*", false},
      {"x.png", "*.p?g", true},
      {"abcabd", "*abd", true},
      {"abc", "abc*d", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(matchesPattern(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
}

TEST(Folders, TheDownloadFolderOfUserDirs) {
  const fs::path home = "/home/ann";
  struct Case {
    const char* text;
    const char* folder;
  };
  // Blanks before the name, carriage returns and a closing slash are tolerated. A value counts
  // only if it is absolute or starts with $HOME as a whole name, so $HOMEWARD and a relative path
  // give no folder, which a null `folder` stands for.
  const Case cases[] = {
      {"XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n", "/home/ann/Downloads"},
      {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\r\n  "
       "XDG_DOWNLOAD_DIR=\"$HOME/T\xC3\xA9l\xC3\xA9"
       "chargements/\"\r\n",
       "/home/ann/T\xC3\xA9l\xC3\xA9"
       "chargements"},
      {"XDG_DOWNLOAD_DIR=\"/data/incoming\"", "/data/incoming"},
      {"XDG_DOWNLOAD_DIR=\"$HOME/\"", "/home/ann"},  // the home folder itself: none of its own
      {"XDG_DOWNLOAD_DIR=\"$HOMEWARD/x\"", nullptr},
      {"XDG_DOWNLOAD_DIR=relative", nullptr},
      {"XDG_DOCUMENTS_DIR=\"$HOME/Documents\"", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    const std::optional<fs::path> expected =
        c.folder ? std::optional(fs::path(c.folder)) : std::nullopt;
    EXPECT_EQ(downloadFolderIn(c.text, home), expected) << c.text;
  }
}

// A home folder with a download folder in a fresh temporary tree; HOME and the XDG
// variables point into it for the test's lifetime.
struct TreeFixture : AppFixture {
  // The process id keeps test programs running at the same time out of each other's trees. `home`
  // and `downloads` are built from `root`, so the three must keep this order.
  fs::path root = fs::path(::testing::TempDir()) / ("kv-files-" + std::to_string(::getpid()));
  fs::path home = root / "home";
  fs::path downloads = home / "Downloads";
  TestWindow& main = open("main", nullptr);
  std::vector<fs::path> chosen;

  TreeFixture() {
    // A run that broke off may have left a tree under the same name, and its files would show up
    // in the listings.
    fs::remove_all(root);
    fs::create_directories(downloads / "archive");
    fs::create_directories(downloads / ".secret");
    fs::create_directories(home / ".config");
    write(home / ".config" / "user-dirs.dirs", "XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n");
    // The names cover what a listing has to decide: upper case, another extension, a leading dot,
    // and a file one folder down that must not appear in its parent.
    for (const char* name :
         {"results.csv", "OLD.CSV", "notes.txt", ".hidden.csv", "archive/deep.csv"})
      write(downloads / name, "x");
    // A relative link target is looked up from the link's own folder, so the first link reaches
    // the real results.csv while the second points at a file that is never made.
    fs::create_symlink("results.csv", downloads / "link-to-results.csv");
    fs::create_symlink("gone.csv", downloads / "dangling.csv");
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    ::unsetenv("XDG_DOWNLOAD_DIR");
  }
  ~TreeFixture() { fs::remove_all(root); }
  static void write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

  // The first type is the one in force at the start, so listings show only *.csv until a test
  // changes it. The returned reference is good only while the dialog is open.
  Dialog& show(FileDialogOptions::Kind kind, std::string name = {}, std::string extension = {}) {
    FileDialogOptions o;
    o.kind = kind;
    o.types = {{"Results files (*.csv)", "*.csv"}, {"All files (*)", "*"}};
    o.fileName = std::move(name);
    o.extension = std::move(extension);
    openFileDialog(app, main, o, [this](const fs::path& p) { chosen.push_back(p); });
    return *app.topDialog();
  }
  // Looked up anew at each call, since dialogs close and reopen during a test. While a message box
  // is up, this is the message box.
  Dialog& dialog() { return *app.topDialog(); }
  // The text of the message box on top, its lines joined again.
  std::string message() {
    std::string text;
    for (const std::string& line : app.topDialog()->textLines())
      text += (text.empty() ? "" : " ") + line;
    return text;
  }
  Names files() { return dialog().list(kFiles)->items(); }
  Names folders() { return dialog().list(kFolders)->items(); }
  // The folder the dialog shows, as much of it as fits (the test font is wide).
  bool shows(const fs::path& folder) {
    // The folder is the last text line of the dialog. A path too long for it starts with "...",
    // which is taken off before the rest is compared with the end of the full path. More than 20
    // characters must remain, so that a short ending common to several folders does not pass.
    const std::string shown = dialog().textLines().back();
    const std::string full = folder.string();
    const std::string tail = shown.rfind("...", 0) == 0 ? shown.substr(3) : shown;
    return full.size() >= tail.size() &&
           full.compare(full.size() - tail.size(), tail.size(), tail) == 0 && tail.size() > 20;
  }
  // Focus comes first because typed text goes to the focused control. The field is emptied so that
  // only `text` is in it when Return is pressed.
  void type(const std::string& text) {
    dialog().focus(kFileName);
    dialog().edit(kFileName)->setText("");
    app.textInput(text);
    app.keyDown(Key::Return);
  }
  // A double click on the row holding `name` in a list of the dialog.
  void doubleClick(int list, const std::string& name) {
    const ListBox& box = *dialog().list(list);
    const auto at = std::find(box.items().begin(), box.items().end(), name);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_NE(at, box.items().end()) << name;
    // The row is counted from the top of the view, so the name must be scrolled into sight
    // already. For row 2, y is 1 + 2 * 13 + 3 = 30 px below the top of the box, plus the menu bar.
    const int row = static_cast<int>(at - box.items().begin()) - box.topRow();
    const int x = box.bounds().left + 10;  // the box goes with the dialog the click may close
    const int y =
        box.bounds().top + 1 + row * (CellFont::kHeight + 1) + 3 + Application::menuBarHeight();
    // Both clicks are needed: a list activates a row on the second click only if the row is
    // already selected, which the first one sees to.
    for (int clicks : {1, 2}) {
      app.mouseDown(MouseButton::Left, x, y, clicks);
      app.mouseUp(MouseButton::Left, x, y);
    }
  }
};

TEST(Folders, ListingsHideDotNamesAndSortIgnoringCase) {
  TreeFixture f;
  const FolderListing all = listFolder(f.downloads, "*");
  EXPECT_EQ(all.folders, (Names{"archive"}));
  // Sorted by plain character codes, OLD.CSV would come first, since capitals precede small
  // letters.
  EXPECT_EQ(all.files, (Names{"link-to-results.csv", "notes.txt", "OLD.CSV", "results.csv"}))
      << "a link counts as its file, a dangling one not at all";
  EXPECT_TRUE(all.error.empty());
  EXPECT_EQ(listFolder(f.downloads, "*.csv").files,
            (Names{"link-to-results.csv", "OLD.CSV", "results.csv"}));
  // A folder that cannot be read is reported in the listing's `error` rather than by an exception.
  EXPECT_FALSE(listFolder(f.root / "missing", "*").error.empty());
  EXPECT_EQ(userFilesFolder(), f.downloads);
  // The settings file is changed between calls and each answer follows it, so the folder must be
  // worked out afresh every time. The steps take away one source after another: first the entry
  // naming a separate folder, then the file, then ~/Downloads itself.
  TreeFixture::write(f.home / ".config" / "user-dirs.dirs", "XDG_DOWNLOAD_DIR=\"$HOME\"\n");
  EXPECT_EQ(userFilesFolder(), f.home) << "none of its own: home";
  fs::remove(f.home / ".config" / "user-dirs.dirs");
  EXPECT_EQ(userFilesFolder(), f.downloads) << "nothing says: ~/Downloads";
  fs::remove_all(f.downloads);
  EXPECT_EQ(userFilesFolder(), f.home) << "without a download folder: home";
}

TEST(FileDialog, OpenStartsInTheDownloadFolderAndTakesADoubleClickedFile) {
  TreeFixture f;
  Dialog& d = f.show(FileDialogOptions::Kind::Open);
  EXPECT_EQ(d.caption(), "Open");
  EXPECT_EQ(f.files(), (Names{"link-to-results.csv", "OLD.CSV", "results.csv"}));
  EXPECT_EQ(f.folders(), (Names{"..", "archive"})) << "the parent first";
  EXPECT_EQ(d.textLines().size(), 4u);
  EXPECT_EQ(d.textLines()[0], "File Name:");
  EXPECT_EQ(d.textLines()[2], "Folders:");
  EXPECT_TRUE(f.shows(f.downloads)) << d.textLines().back();
  EXPECT_EQ(d.focusedId(), kFileName);
  // This closes the dialog, so `d` must not be used from here on.
  f.doubleClick(kFiles, "results.csv");
  EXPECT_EQ(f.chosen, (std::vector<fs::path>{f.downloads / "results.csv"}));
  EXPECT_FALSE(f.app.modalActive());
}

TEST(FileDialog, TypedNamesEnterFoldersListPatternsAndTakeFiles) {
  TreeFixture f;
  f.show(FileDialogOptions::Kind::Open);
  f.type("archive");
  EXPECT_EQ(f.files(), (Names{"deep.csv"}));
  EXPECT_EQ(f.dialog().edit(kFileName)->text(), "") << "entering a folder clears the name";
  f.doubleClick(kFolders, "..");
  // A typed pattern takes the place of the chosen type's, and choosing a type below replaces it in
  // turn: all four visible files are then listed.
  f.type("*.txt");
  EXPECT_EQ(f.files(), (Names{"notes.txt"}));
  f.dialog().focus(kTypes);
  f.app.keyDown(Key::End);  // All files
  EXPECT_EQ(f.files().size(), 4u);
  f.type("nothing-here.csv");
  // The dialog and its message box share the caption "Open", so it is the message text that shows
  // which one is on top.
  ASSERT_EQ(f.app.modalCaption(), "Open") << "a message box over the dialog";
  EXPECT_EQ(f.message(), (f.downloads / "nothing-here.csv").string() +
                             " does not exist. Check the name and the folder.");
  f.app.pressButton(1);
  f.type("archive");
  // A full path is taken from whatever folder is shown. The dialog stands in archive here, yet the
  // next one opens in Downloads, because the folder of the taken file is remembered and not the
  // one last listed.
  f.type(f.downloads.string() + "/OLD.CSV");
  EXPECT_EQ(f.chosen, (std::vector<fs::path>{f.downloads / "OLD.CSV"}));
  EXPECT_FALSE(f.app.modalActive());

  f.show(FileDialogOptions::Kind::Open);
  EXPECT_TRUE(f.shows(f.downloads)) << "where the file was taken";
  f.doubleClick(kFolders, "archive");
  // Cancelling remembers the folder as well, though no file was taken.
  f.app.keyDown(Key::Escape);
  f.show(FileDialogOptions::Kind::Open);
  EXPECT_TRUE(f.shows(f.downloads / "archive")) << "where it was left";
  f.type("~");
  EXPECT_TRUE(f.shows(f.home));
}

TEST(FileDialog, SelectingAFileNamesItAndOpenTakesOnlyRegularFiles) {
  TreeFixture f;
  f.show(FileDialogOptions::Kind::Open);
  // /dev/null exists but is a device, so a check for existence alone would let it through.
  f.type("/dev/null");
  EXPECT_EQ(f.message(), "/dev/null is not a file that can be opened.");
  f.app.pressButton(1);
  f.dialog().focus(kFiles);
  // End selects the last of the three *.csv names, and moving the selection is enough to fill in
  // the name field.
  f.app.keyDown(Key::End);
  EXPECT_EQ(f.dialog().edit(kFileName)->text(), "results.csv");
  f.app.pressButton(1);  // OK with the selected name
  EXPECT_EQ(f.chosen, (std::vector<fs::path>{f.downloads / "results.csv"}));
}

TEST(FileDialog, SaveAsOffersTheNameAddsTheExtensionAndAsksBeforeReplacing) {
  TreeFixture f;
  Dialog& d = f.show(FileDialogOptions::Kind::SaveAs, "korvalen-draws-2026-11-05.csv", "csv");
  EXPECT_EQ(d.caption(), "Save As");
  EXPECT_EQ(d.edit(kFileName)->text(), "korvalen-draws-2026-11-05.csv");
  // No such file exists, so there is no question, and the name already ends in .csv, so no second
  // extension is added.
  f.app.keyDown(Key::Return);
  EXPECT_EQ(f.chosen, (std::vector<fs::path>{f.downloads / "korvalen-draws-2026-11-05.csv"}));

  // The offered name is selected: a name typed at once replaces it, as does a file's name
  // taken from the list, which the next typing replaces in turn.
  f.chosen.clear();
  f.show(FileDialogOptions::Kind::SaveAs, "korvalen-draws-2026-11-05.csv", "csv");
  // Sent straight to the application because `type` empties the field first, which would hide
  // whether the offered name was selected.
  f.app.textInput("mine");
  f.app.keyDown(Key::Return);
  EXPECT_EQ(f.chosen, (std::vector<fs::path>{f.downloads / "mine.csv"}));
  f.chosen.clear();
  f.show(FileDialogOptions::Kind::SaveAs, "korvalen-draws-2026-11-05.csv", "csv");
  f.dialog().focus(kFiles);
  f.app.keyDown(Key::Down);
  const std::string listed = f.dialog().edit(kFileName)->text();
  // Down gives the first name if no row was selected and the second if the first already was;
  // either will do here.
  EXPECT_TRUE(listed == f.files().front() || listed == f.files()[1]) << listed;
  f.dialog().focus(kFileName);
  f.app.textInput("other");
  EXPECT_EQ(f.dialog().edit(kFileName)->text(), "other");
  f.app.keyDown(Key::Escape);
  EXPECT_FALSE(f.app.modalActive());

  f.chosen.clear();
  f.show(FileDialogOptions::Kind::SaveAs, {}, "csv");
  f.type("picture");
  EXPECT_EQ(f.chosen, (std::vector<fs::path>{f.downloads / "picture.csv"}));

  f.chosen.clear();
  f.show(FileDialogOptions::Kind::SaveAs, {}, "csv");
  // A relative path is resolved from the folder shown, and its folder part is checked before
  // anything is taken.
  f.type("no-folder/x.csv");
  EXPECT_EQ(f.message(), "The folder " + (f.downloads / "no-folder").string() + " does not exist.");
  f.app.pressButton(1);
  f.type("results.csv");
  ASSERT_EQ(f.message(),
            (f.downloads / "results.csv").string() + " already exists. Do you want to replace it?");
  // Button 2 is Cancel. It closes only the question, so the Save As dialog is there for the next
  // attempt.
  f.app.pressButton(2);
  EXPECT_EQ(f.app.modalCaption(), "Save As") << "Cancel: back to the dialog";
  EXPECT_TRUE(f.chosen.empty());
  // A double click leads to the same question as a typed name; button 1 agrees, and then question
  // and dialog both close.
  f.doubleClick(kFiles, "results.csv");
  f.app.pressButton(1);
  EXPECT_EQ(f.chosen, (std::vector<fs::path>{f.downloads / "results.csv"}));
  EXPECT_FALSE(f.app.modalActive());
}

}  // namespace
}  // namespace kv::platform::testing
