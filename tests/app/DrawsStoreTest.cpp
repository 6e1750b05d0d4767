// The draws file on disk: where it is, loading, damaged files kept aside, and saves that
// leave the old or the new file whole even when the process dies halfway.
#include "app/DrawsStore.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "core/DrawsFile.h"

namespace kv::app {
namespace {

namespace fs = std::filesystem;

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "korvalen-store-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempFolder() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeFile(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

std::set<std::string> namesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

core::DrawHistory historyWithNewDraw() {
  core::DrawHistory h = core::DrawHistory::builtIn();
  h.saveEntry(core::kNextDrawRecord, core::DrawRecord{{4, 8, 15, 16, 23, 42, 7}});
  return h;
}

TEST(DrawsFileLocation, DataOptionThenXdgThenHome) {
  struct Case {
    const char* data;
    const char* xdg;
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"my/draws.csv", "/xdg", "/home/u", "my/draws.csv"},
      {"", "/xdg", "/home/u", "/xdg/korvalen/draws.csv"},
      {"", "relative", "/home/u", "/home/u/.local/share/korvalen/draws.csv"},
      {"", "", "/home/u", "/home/u/.local/share/korvalen/draws.csv"},
      {"", nullptr, "/home/u", "/home/u/.local/share/korvalen/draws.csv"},
      {"", nullptr, nullptr, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(drawsFileLocation(c.data, c.xdg, c.home), fs::path(c.expected))
        << c.data << " | " << (c.xdg ? c.xdg : "(unset)") << " | " << (c.home ? c.home : "(unset)");
}

TEST(DrawsStore, MissingFileGivesTheBuiltInHistoryQuietly) {
  TempFolder dir;
  DrawsStore store(dir.path() / "not-yet" / "draws.csv");
  const LoadedDraws loaded = store.load();
  EXPECT_FALSE(loaded.error);
  EXPECT_EQ(loaded.history.archiveRecords(), core::builtInArchive());
  EXPECT_FALSE(fs::exists(dir.path() / "not-yet"));  // loading creates nothing
}

TEST(DrawsStore, SavedDrawsAreThereAtTheNextStart) {
  TempFolder dir;
  const fs::path file = dir.path() / "a" / "b" / "draws.csv";
  const core::DrawHistory saved = historyWithNewDraw();
  ASSERT_EQ(DrawsStore(file).save(saved), std::nullopt);
  EXPECT_EQ(namesIn(file.parent_path()), std::set<std::string>{"draws.csv"});

  const LoadedDraws loaded = DrawsStore(file).load();
  ASSERT_FALSE(loaded.error) << *loaded.error;
  EXPECT_EQ(loaded.history.archiveRecords(), saved.archiveRecords());
  EXPECT_EQ(loaded.history.ringPosition(), 68);
  EXPECT_EQ(loaded.history.recent(208), saved.recent(208));

  // A second save replaces the file and leaves no temporary file behind.
  core::DrawHistory changed = loaded.history;
  changed.saveEntry(1, core::DrawRecord{{1, 2, 3, 4, 5, 6, 7}});
  ASSERT_EQ(DrawsStore(file).save(changed), std::nullopt);
  EXPECT_EQ(readFile(file), core::serializeDrawsFile(changed.archiveRecords()));
  EXPECT_EQ(namesIn(file.parent_path()), std::set<std::string>{"draws.csv"});
}

TEST(DrawsStore, NewFileFollowsTheUmaskAndAReplacedOneKeepsItsPermissions) {
  TempFolder dir;
  const fs::path file = dir.path() / "draws.csv";
  const mode_t previousMask = ::umask(027);
  ASSERT_EQ(DrawsStore(file).save(core::DrawHistory::builtIn()), std::nullopt);
  ::umask(previousMask);
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
  ASSERT_EQ(DrawsStore(file).save(core::DrawHistory::builtIn()), std::nullopt);
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
}

TEST(DrawsStore, FailedSaveSaysWhyAndKeepsTheOldFile) {
  TempFolder dir;
  // The folder cannot be made: a file stands where it should be.
  writeFile(dir.path() / "plain", "x");
  const fs::path underFile = dir.path() / "plain" / "draws.csv";
  EXPECT_EQ(DrawsStore(underFile).save(core::DrawHistory::builtIn()),
            "Could not save the draws to " + underFile.string() + ": Not a directory");

  // The rename cannot replace a folder of that name; the folder and its content stay.
  const fs::path folderInTheWay = dir.path() / "draws.csv";
  fs::create_directory(folderInTheWay);
  writeFile(folderInTheWay / "keep", "precious");
  EXPECT_EQ(DrawsStore(folderInTheWay).save(core::DrawHistory::builtIn()),
            "Could not save the draws to " + folderInTheWay.string() + ": Is a directory");
  EXPECT_EQ(readFile(folderInTheWay / "keep"), "precious");
  EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"draws.csv", "plain"}));

  EXPECT_EQ(DrawsStore("").save(core::DrawHistory::builtIn()),
            "Could not save the draws: no home folder is known; start Korvalen with --data FILE");
}

// A draws file kept as a link (relative, absolute, or to a file not made yet) is saved
// where the link points; the link stays a link.
TEST(DrawsStore, SaveThroughASymbolicLinkKeepsTheLink) {
  struct Case {
    const char* name;
    bool absolute;
    bool targetExists;
  };
  const Case cases[] = {
      {"relative link", false, true}, {"absolute link", true, true}, {"dangling link", false, false}};
  for (const Case& c : cases) {
    TempFolder dir;
    fs::create_directory(dir.path() / "synced");
    const fs::path real = dir.path() / "synced" / "draws.csv";
    if (c.targetExists) writeFile(real, core::serializeDrawsFile(core::builtInArchive()));
    const fs::path link = dir.path() / "draws.csv";
    fs::create_symlink(c.absolute ? real : fs::path("synced") / "draws.csv", link);

    const core::DrawHistory saved = historyWithNewDraw();
    ASSERT_EQ(DrawsStore(link).save(saved), std::nullopt) << c.name;
    EXPECT_TRUE(fs::is_symlink(link)) << c.name;
    EXPECT_EQ(readFile(real), core::serializeDrawsFile(saved.archiveRecords())) << c.name;
    EXPECT_EQ(namesIn(dir.path() / "synced"), std::set<std::string>{"draws.csv"}) << c.name;
  }
}

struct Damage {
  const char* name;
  std::string content;
  const char* reason;  // as the message names it
};

std::vector<Damage> damagedFiles() {
  const std::string good = core::serializeDrawsFile(core::builtInArchive());
  std::string number50 = good;
  number50.replace(number50.find("1982-06-19,8,33"), 15, "1982-06-19,8,50");
  std::string offSchedule = good;
  offSchedule.replace(offSchedule.find("1985-09-11"), 10, "1985-09-12");
  std::string randomBytes;
  std::uint32_t x = 12345;
  for (int i = 0; i < 4096; ++i) {
    x = x * 1103515245u + 12345u;
    randomBytes += static_cast<char>(x >> 24);
  }
  return {
      {"bad header", "date;n1;n2\n" + good.substr(good.find('\n') + 1),
       "line 1: expected the header date,n1,n2,n3,n4,n5,n6,bonus but found \"date;n1;n2\""},
      {"cut mid-line", good.substr(0, good.find("1996-06-12") + 15),
       "line 1294: expected 8 fields (a date and seven numbers) but found 3"},
      {"number 50", number50, "line 3: 50 is not a number from 1 to 49"},
      {"date off schedule", offSchedule,
       "line 172: expected 1985-09-11 but found 1985-09-12"},
      {"empty file", "", "line 1: the file is empty"},
      {"random bytes", randomBytes, "which is not text"},
  };
}

// A damaged file is reported with its name, line and reason; the program goes on with the
// built-in history; the file stays untouched until the first save moves it aside whole.
TEST(DrawsStore, DamagedFilesAreReportedAndKept) {
  for (const Damage& damage : damagedFiles()) {
    SCOPED_TRACE(damage.name);
    TempFolder dir;
    const fs::path file = dir.path() / "draws.csv";
    writeFile(file, damage.content);
    DrawsStore store(file);
    const LoadedDraws loaded = store.load();
    ASSERT_TRUE(loaded.error);
    EXPECT_TRUE(loaded.error->starts_with("The draws file " + file.string() + " is damaged at "))
        << *loaded.error;
    EXPECT_NE(loaded.error->find(damage.reason), std::string::npos) << *loaded.error;
    EXPECT_NE(loaded.startupMessage().find("built-in draws"), std::string::npos);
    EXPECT_EQ(loaded.history.archiveRecords(), core::builtInArchive());
    EXPECT_EQ(readFile(file), damage.content);

    const core::DrawHistory saved = historyWithNewDraw();
    ASSERT_EQ(store.save(saved), std::nullopt);
    EXPECT_EQ(readFile(file), core::serializeDrawsFile(saved.archiveRecords()));
    const std::set<std::string> names = namesIn(dir.path());
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(*names.begin(), "draws.csv");
    const std::string damagedName = *std::next(names.begin());
    EXPECT_TRUE(damagedName.starts_with("draws.csv.damaged-")) << damagedName;
    EXPECT_EQ(damagedName.size(), std::string("draws.csv.damaged-YYYYMMDD-HHMMSS").size());
    EXPECT_EQ(readFile(dir.path() / damagedName), damage.content);

    // Later saves write over the new file only.
    ASSERT_EQ(store.save(core::DrawHistory::builtIn()), std::nullopt);
    EXPECT_EQ(namesIn(dir.path()), names);
  }
}

// Two damaged files in a row (within the same second, most likely) are both kept.
TEST(DrawsStore, MovingAsideNeverReplacesAnEarlierDamagedFile) {
  TempFolder dir;
  const fs::path file = dir.path() / "draws.csv";
  std::set<std::string> expected;
  for (const char* content : {"first damaged", "second damaged", "third damaged"}) {
    writeFile(file, content);
    expected.insert(content);
    DrawsStore store(file);
    ASSERT_TRUE(store.load().error);
    ASSERT_EQ(store.save(core::DrawHistory::builtIn()), std::nullopt);
  }
  std::set<std::string> kept;
  for (const std::string& name : namesIn(dir.path()))
    if (name != "draws.csv") kept.insert(readFile(dir.path() / name));
  EXPECT_EQ(kept, expected);
}

// A save that fails after its temporary file was begun (here a file size limit, as a full
// disk would) leaves the damaged file at its path byte for byte, and nothing beside it;
// the next save that can write keeps it aside as usual.
TEST(DrawsStore, AFailedSaveLeavesTheDamagedFileWhereItWas) {
  TempFolder dir;
  const fs::path file = dir.path() / "draws.csv";
  const std::string damaged = "damaged\n";
  writeFile(file, damaged);
  DrawsStore store(file);
  ASSERT_TRUE(store.load().error);
  const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit previous{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
  rlimit small = previous;
  small.rlim_cur = 100;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::optional<std::string> failed = store.save(historyWithNewDraw());
  ::setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previousSignal);
  ASSERT_TRUE(failed);
  EXPECT_NE(failed->find("File too large; the damaged file was left where it is"), std::string::npos)
      << *failed;
  EXPECT_EQ(readFile(file), damaged);
  EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"draws.csv"});

  ASSERT_EQ(store.save(historyWithNewDraw()), std::nullopt);
  EXPECT_EQ(namesIn(dir.path()).size(), 2u);
}

// Temporary files are named after their writer: those of a run that died are removed by
// the next save, those of a live run (saving beside this one) are left to it.
TEST(DrawsStore, OnlyTheTemporaryFilesOfDeadRunsAreRemoved) {
  TempFolder dir;
  const fs::path file = dir.path() / "draws.csv";
  const pid_t dead = ::fork();
  if (dead == 0) ::_exit(0);
  ::waitpid(dead, nullptr, 0);
  const std::string ofDead = ".draws.csv.tmp-" + std::to_string(dead) + "-abc123";
  const std::string ofLive = ".draws.csv.tmp-" + std::to_string(::getppid()) + "-abc123";
  const std::string notOurs = ".draws.csv.tmp-notapid-abc123";
  for (const std::string& name : {ofDead, ofLive, notOurs}) writeFile(dir.path() / name, "partial");
  DrawsStore store(file);
  // The temporary file is this run's, and the user's alone while it is written.
  std::string own;
  mode_t ownMode = 0;
  store.setStepHook([&](SaveStep step) {
    if (step != SaveStep::TempWritten) return;
    const std::string prefix = ".draws.csv.tmp-" + std::to_string(::getpid()) + "-";
    for (const std::string& name : namesIn(dir.path()))
      if (name.starts_with(prefix)) {
        own = name;
        struct stat info {};
        ::stat((dir.path() / name).c_str(), &info);
        ownMode = info.st_mode & 07777;
      }
  });
  ASSERT_EQ(store.save(core::DrawHistory::builtIn()), std::nullopt);
  EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"draws.csv", ofLive, notOurs}));
  EXPECT_FALSE(own.empty());
  EXPECT_EQ(ownMode, 0600u);
}

// A regular file that cannot be read is kept like a damaged one: moved aside, whole.
TEST(DrawsStore, UnreadableFileIsReportedAndKept) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  TempFolder dir;
  const fs::path file = dir.path() / "draws.csv";
  writeFile(file, "unreadable");
  fs::permissions(file, fs::perms::none);
  DrawsStore store(file);
  const LoadedDraws loaded = store.load();
  ASSERT_TRUE(loaded.error);
  EXPECT_EQ(*loaded.error, "The draws file " + file.string() + " cannot be read: Permission denied.");
  EXPECT_FALSE(loaded.notAFile);
  ASSERT_EQ(store.save(core::DrawHistory::builtIn()), std::nullopt);
  EXPECT_TRUE(fs::is_regular_file(file));
  EXPECT_EQ(namesIn(dir.path()).size(), 2u);
}

// A folder, a FIFO or a device named as the draws file (directly or through a link) is
// said to be no file of draws; it is never moved, replaced or written beside.
TEST(DrawsStore, WhatIsNoFileIsRefusedAndNeverMoved) {
  struct Case {
    const char* name;
    const char* kind;
    std::function<void(const fs::path&)> make;
  };
  const Case cases[] = {
      {"folder", "a folder",
       [](const fs::path& p) {
         fs::create_directory(p);
         writeFile(p / "letter.txt", "precious");
       }},
      {"FIFO", "a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
      {"link to /dev/null", "a character device",
       [](const fs::path& p) { fs::create_symlink("/dev/null", p); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    const fs::path file = dir.path() / "draws.csv";
    c.make(file);
    const std::set<std::string> before = namesIn(dir.path());
    const fs::file_type type = fs::symlink_status(file).type();
    DrawsStore store(file);
    EXPECT_EQ(store.notAFile(), std::string(c.kind));
    EXPECT_EQ(store.lockForRun(FileLock::Holder::Desktop), FileLock::Status::Failed);
    const LoadedDraws loaded = store.load();
    EXPECT_TRUE(loaded.notAFile);
    EXPECT_EQ(loaded.error, "The draws file " + file.string() + " is " + c.kind +
                                ", not a file of draws.");
    EXPECT_NE(loaded.startupMessage().find("leaves it as it is and saves nothing there"),
              std::string::npos);
    EXPECT_EQ(store.save(historyWithNewDraw()), "Could not save the draws to " + file.string() +
                                                    ": it is " + c.kind + ", not a file of draws");
    // Without a load first the save refuses all the same.
    EXPECT_TRUE(DrawsStore(file).save(historyWithNewDraw()).has_value());
    EXPECT_EQ(namesIn(dir.path()), before);
    EXPECT_EQ(fs::symlink_status(file).type(), type);
    if (type == fs::file_type::directory) {
      EXPECT_EQ(readFile(file / "letter.txt"), "precious");
    }
  }
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

// A damaged file behind a link is moved aside where it is; the link stays, and the next
// save reaches the linked place again.
TEST(DrawsStore, ADamagedLinkedFileIsMovedAsideAtItsTarget) {
  TempFolder dir;
  fs::create_directory(dir.path() / "synced");
  const fs::path real = dir.path() / "synced" / "draws.csv";
  writeFile(real, "damaged");
  const fs::path link = dir.path() / "draws.csv";
  fs::create_symlink(real, link);
  DrawsStore store(link);
  ASSERT_TRUE(store.load().error);
  const core::DrawHistory saved = historyWithNewDraw();
  ASSERT_EQ(store.save(saved), std::nullopt);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"draws.csv", "synced"}));
  const std::set<std::string> synced = namesIn(dir.path() / "synced");
  ASSERT_EQ(synced.size(), 2u);
  EXPECT_TRUE(std::next(synced.begin())->starts_with("draws.csv.damaged-"));
  EXPECT_EQ(readFile(dir.path() / "synced" / *std::next(synced.begin())), "damaged");
  EXPECT_EQ(readFile(real), core::serializeDrawsFile(saved.archiveRecords()));
}

// What another program did to the file after the store read it is never written over;
// the refused save changes nothing, and says what to do.
TEST(DrawsStore, ASaveRefusesAFileChangedSinceItWasRead) {
  const std::string builtIn = core::serializeDrawsFile(core::builtInArchive());
  const std::string edited = core::serializeDrawsFile(historyWithNewDraw().archiveRecords());
  struct Case {
    const char* name;
    bool existsAtLoad;
    std::function<void(const fs::path&)> change;
  };
  const Case cases[] = {
      {"rewritten in place", true,
       [&](const fs::path& f) { std::ofstream(f, std::ios::binary | std::ios::app) << "\n"; }},
      {"replaced by an editor", true,
       [&](const fs::path& f) {
         writeFile(f.string() + "~", edited);
         fs::rename(f.string() + "~", f);
       }},
      {"made by another program", false, [&](const fs::path& f) { writeFile(f, edited); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    const fs::path file = dir.path() / "draws.csv";
    if (c.existsAtLoad) writeFile(file, builtIn);
    DrawsStore store(file);
    ASSERT_EQ(store.lockForRun(FileLock::Holder::Desktop), FileLock::Status::Acquired);
    ASSERT_FALSE(store.load().error);
    c.change(file);
    const std::string changed = readFile(file);
    const std::set<std::string> names = namesIn(dir.path());
    EXPECT_EQ(store.save(core::DrawHistory::builtIn()),
              "Could not save the draws to " + file.string() +
                  ": it was changed by another program after Korvalen read it; start Korvalen"
                  " again to read the file as it is now");
    EXPECT_EQ(readFile(file), changed);
    EXPECT_EQ(namesIn(dir.path()), names);
  }
}

// The store's own saves do not count as changes, and a file removed since is written anew.
TEST(DrawsStore, OwnSavesAndARemovedFileAreNoChange) {
  TempFolder dir;
  const fs::path file = dir.path() / "draws.csv";
  DrawsStore store(file);
  ASSERT_EQ(store.lockForRun(FileLock::Holder::Writer), FileLock::Status::Acquired);
  ASSERT_FALSE(store.load().error);
  for (int k = 0; k < 3; ++k) ASSERT_EQ(store.save(historyWithNewDraw()), std::nullopt);
  fs::remove(file);
  ASSERT_EQ(store.save(core::DrawHistory::builtIn()), std::nullopt);
  EXPECT_EQ(readFile(file), core::serializeDrawsFile(core::builtInArchive()));
}

// Two stores on one file, even in one process: the one without the lock saves nothing.
TEST(DrawsStore, OnlyTheHolderOfTheLockSaves) {
  TempFolder dir;
  const fs::path file = dir.path() / "draws.csv";
  DrawsStore desktop(file);
  ASSERT_EQ(desktop.lockForRun(FileLock::Holder::Desktop), FileLock::Status::Acquired);
  DrawsStore second(file);
  EXPECT_EQ(second.lockForRun(FileLock::Holder::Writer), FileLock::Status::HeldByDesktop);
  EXPECT_EQ(second.save(historyWithNewDraw()),
            "Could not save the draws to " + file.string() +
                ": Korvalen is open on it in another window");
  EXPECT_EQ(DrawsStore(file).save(historyWithNewDraw()), second.save(historyWithNewDraw()));
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(desktop.save(historyWithNewDraw()), std::nullopt);
}

// A name as long as a folder takes saves whatever the process id.
TEST(DrawsStore, TheLongestFileNamesSave) {
  TempFolder dir;
  for (size_t length : {200u, 244u, 255u}) {
    const fs::path file = dir.path() / (std::string(length - 4, 'd') + ".csv");
    EXPECT_EQ(DrawsStore(file).save(historyWithNewDraw()), std::nullopt) << length;
    EXPECT_EQ(readFile(file), core::serializeDrawsFile(historyWithNewDraw().archiveRecords()));
  }
  EXPECT_EQ(namesIn(dir.path()).size(), 3u);
}

// The child saves and dies at `step`; what is left must be one whole file.
std::string fileAfterSaveKilledAt(SaveStep step, const fs::path& file,
                                  const core::DrawHistory& history) {
  const pid_t child = ::fork();
  if (child == 0) {
    DrawsStore store(file);
    store.setStepHook([step](SaveStep reached) {
      if (reached == step) ::_exit(0);
    });
    store.save(history);
    ::_exit(3);  // the save ended without reaching the step
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child was not stopped";
  return readFile(file);
}

TEST(DrawsStore, SaveKilledAtAnyStepLeavesTheOldOrTheNewFileWhole) {
  const core::DrawHistory oldHistory = core::DrawHistory::builtIn();
  const core::DrawHistory newHistory = historyWithNewDraw();
  const std::string oldText = core::serializeDrawsFile(oldHistory.archiveRecords());
  const std::string newText = core::serializeDrawsFile(newHistory.archiveRecords());
  const std::pair<SaveStep, const std::string*> steps[] = {
      {SaveStep::TempWritten, &oldText},
      {SaveStep::TempSynced, &oldText},
      {SaveStep::Renamed, &newText},
  };
  for (const auto& [step, expected] : steps) {
    SCOPED_TRACE(static_cast<int>(step));
    TempFolder dir;
    const fs::path file = dir.path() / "draws.csv";
    ASSERT_EQ(DrawsStore(file).save(oldHistory), std::nullopt);
    EXPECT_EQ(fileAfterSaveKilledAt(step, file, newHistory), *expected);
    const LoadedDraws loaded = DrawsStore(file).load();
    EXPECT_FALSE(loaded.error);
    // A save after the crash works as usual, and clears away what the killed one left.
    EXPECT_EQ(DrawsStore(file).save(newHistory), std::nullopt);
    EXPECT_EQ(readFile(file), newText);
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"draws.csv"});
  }
}

}  // namespace
}  // namespace kv::app
