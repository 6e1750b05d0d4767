// The draws file of whole runs: who may start beside whom on one draws file, what a
// refused or read-only run says, and the built program's exit codes and standard error
// when a save fails or what it was given is no file at all.
#include "app/DataCommands.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/DrawsFile.h"

namespace kv::app {
namespace {

namespace fs = std::filesystem;
using Start = RunDraws::Start;

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::set<std::string> namesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

// A headless script that enters the next draw 1 2 3 4 5 6, bonus 7, and saves it.
std::string enterNewDrawScript() {
  std::string script = "button 1006\nbutton 1022\nbutton 1020\n";
  const auto cell = [](int n) {
    return std::to_string(41 * ((n - 1) / 7) + 59) + " " + std::to_string(39 * ((n - 1) % 7) + 158);
  };
  for (int n = 1; n <= 6; ++n) script += "click " + cell(n) + "\n";
  return script + "rclick " + cell(7) + "\nbutton 1000\n";
}

struct Ran {
  int code = -1;
  std::string err;
};

class RunDrawsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "korvalen-run-XXXXXX").string();
    dir_ = ::mkdtemp(pattern.data());
    fs::create_directory(dir_ / "files");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The built program with `args`, `input` on standard input, HOME in the test's folder
  // and the environment changes given (nullopt: unset); `inChild` runs before the exec.
  Ran korvalen(const std::vector<std::string>& args, const std::string& input = "",
               const std::vector<std::pair<std::string, std::optional<std::string>>>& env = {},
               const std::function<void()>& inChild = {}) {
    std::ofstream(dir_ / "stdin", std::ios::binary) << input;
    const pid_t child = ::fork();
    if (child == 0) {
      ::setenv("HOME", (dir_ / "home").c_str(), 1);
      ::unsetenv("XDG_DATA_HOME");
      for (const auto& [name, value] : env) {
        if (value) ::setenv(name.c_str(), value->c_str(), 1);
        else ::unsetenv(name.c_str());
      }
      const int in = ::open((dir_ / "stdin").c_str(), O_RDONLY);
      const int err = ::open((dir_ / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      const int out = ::open("/dev/null", O_WRONLY);
      if (in < 0 || err < 0 || out < 0) ::_exit(125);
      ::dup2(in, 0);
      ::dup2(out, 1);
      ::dup2(err, 2);
      if (inChild) inChild();
      std::vector<char*> argv{const_cast<char*>(KV_KORVALEN_BIN)};
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(KV_KORVALEN_BIN, argv.data());
      ::_exit(126);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status),
            readFile(dir_ / "stderr")};
  }

  fs::path dir_;
};

// Who may start beside a run already on the file, in one process as in two.
TEST_F(RunDrawsTest, OneDesktopWindowAndOneWriterPerDrawsFile) {
  const fs::path file = dir_ / "files" / "draws.csv";
  const std::string name = file.string();
  struct Case {
    bool firstIsDesktop;
    bool secondIsDesktop;
    Start expected;
    std::string said;  // on err when refused
  };
  const Case cases[] = {
      {true, true, Start::AnotherDesktop, ""},
      {true, false, Start::Refused,
       "korvalen: Korvalen is open on the draws file " + name +
           "; close it first, or its next save would undo this run's saves\n"},
      {false, false, Start::Refused,
       "korvalen: another Korvalen run is writing the draws file " + name + "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    std::ostringstream err;
    RunDraws first(name, c.firstIsDesktop);
    ASSERT_EQ(first.start(err), Start::Run);
    RunDraws second(name, c.secondIsDesktop);
    EXPECT_EQ(second.start(err), c.expected);
    EXPECT_EQ(err.str(), c.said);
  }
  // On another file nobody meets.
  std::ostringstream err;
  RunDraws desktop(name, true);
  ASSERT_EQ(desktop.start(err), Start::Run);
  RunDraws other((dir_ / "files" / "other.csv").string(), true);
  EXPECT_EQ(other.start(err), Start::Run);
  EXPECT_EQ(err.str(), "");
}

// A desktop window that another run keeps from writing shows the draws, says why, and
// refuses every save.
TEST_F(RunDrawsTest, ADesktopWindowBesideAWriterOpensReadOnly) {
  const fs::path file = dir_ / "files" / "draws.csv";
  const FileLock import = FileLock::take(file, FileLock::Holder::Writer);
  ASSERT_TRUE(import.held());
  std::ostringstream err;
  RunDraws draws(file.string(), true);
  ASSERT_EQ(draws.start(err), Start::Run);
  Program program(draws.takeHistory());
  std::vector<std::string> shown;
  program.app().setMessageBoxListener(
      [&shown](std::string_view caption, std::string_view text) {
        shown.push_back(std::string(caption) + ": " + std::string(text));
      });
  draws.attach(program);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(shown[0].starts_with("Draws File: The draws file " + file.string() +
                                   " is in use by another Korvalen run"))
      << shown[0];
  EXPECT_FALSE(draws.failed());
  EXPECT_EQ(program.files().saveDraws(core::DrawHistory::builtIn()),
            "Could not save the draws to " + file.string() + ": another Korvalen run is writing it");
  EXPECT_TRUE(draws.failed());
  EXPECT_FALSE(fs::exists(file));
}

// A second desktop start whose request to the open window goes unanswered (its socket's
// name taken by another user's program, say) opens a read-only window rather than none.
TEST_F(RunDrawsTest, ASecondStartTheOpenWindowCannotHearOpensReadOnly) {
  const fs::path file = dir_ / "files" / "draws.csv";
  const FileLock window = FileLock::take(file, FileLock::Holder::Desktop);
  ASSERT_TRUE(window.held());
  std::ostringstream err;
  RunDraws draws(file.string(), true);
  ASSERT_EQ(draws.start(err), Start::AnotherDesktop);
  draws.startBesideOpenWindow("it belongs to another user");
  Program program(draws.takeHistory());
  std::vector<std::string> shown;
  program.app().setMessageBoxListener([&shown](std::string_view, std::string_view text) {
    shown.push_back(std::string(text));
  });
  draws.attach(program);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], "Korvalen is open on the draws file " + file.string() +
                          " in another window, which could not be brought to the front (it"
                          " belongs to another user). This window shows the draws and saves"
                          " nothing.");
  EXPECT_EQ(program.files().saveDraws(core::DrawHistory::builtIn()),
            "Could not save the draws to " + file.string() + ": Korvalen is open on it in another window");
  EXPECT_FALSE(fs::exists(file));
}

// An import beside an open desktop window is refused whatever the environment of either.
TEST_F(RunDrawsTest, AnImportBesideAnOpenDesktopWindowIsRefusedWithAnyRuntimeFolder) {
  const fs::path file = dir_ / "files" / "draws.csv";
  std::ofstream(file, std::ios::binary) << core::serializeDrawsFile(core::builtInArchive());
  const std::string before = readFile(file);
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t desktop = ::fork();
  ASSERT_GE(desktop, 0);
  if (desktop == 0) {
    ::setenv("XDG_RUNTIME_DIR", (dir_ / "desktop-run").c_str(), 1);
    std::ostringstream err;
    RunDraws draws(file.string(), true);
    const char ok = draws.start(err) == Start::Run ? 'y' : 'n';
    (void)!::write(ready[1], &ok, 1);
    ::pause();
    ::_exit(0);
  }
  char ok = 0;
  ASSERT_EQ(::read(ready[0], &ok, 1), 1);
  ::close(ready[0]);
  ::close(ready[1]);
  ASSERT_EQ(ok, 'y');

  const std::string results =
      (fs::path(KV_SOURCE_DIR) / "data" / "lotto649-1996-later.csv").string();
  const std::vector<std::optional<std::string>> runtimeFolders = {
      std::nullopt, std::string(""), (dir_ / "desktop-run").string(), (dir_ / "cron").string()};
  for (const auto& runtime : runtimeFolders) {
    SCOPED_TRACE(runtime.value_or("(unset)"));
    const Ran ran = korvalen({"--import", results, "--data", file.string()}, "",
                             {{"XDG_RUNTIME_DIR", runtime}});
    EXPECT_EQ(ran.code, 1);
    EXPECT_EQ(ran.err, "korvalen: Korvalen is open on the draws file " + file.string() +
                           "; close it before importing, or its next save would undo the"
                           " import\n");
    EXPECT_EQ(readFile(file), before);
  }
  // A headless run beside it is refused the same way.
  EXPECT_EQ(korvalen({"--headless", "-", "--data", file.string()}, enterNewDrawScript()).code, 1);
  EXPECT_EQ(readFile(file), before);

  ::kill(desktop, SIGKILL);
  ::waitpid(desktop, nullptr, 0);
  EXPECT_EQ(korvalen({"--import", results, "--data", file.string()}).code, 0);
  EXPECT_NE(readFile(file), before);
  EXPECT_EQ(namesIn(dir_ / "files"), std::set<std::string>{"draws.csv"});
}

// A FIFO, a device or a folder given for the output or the draws file is never replaced
// or moved: the export is written into the first two, everything else is refused.
TEST_F(RunDrawsTest, NothingButARegularFileIsReplacedOrMoved) {
  const fs::path files = dir_ / "files";
  const fs::path folder = files / "folder";
  fs::create_directory(folder);
  std::ofstream(folder / "letter.txt") << "precious";
  const fs::path fifo = files / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Root may make a device node of its own; anyone else cannot replace /dev/null anyway.
  const fs::path device = files / "null";
  if (::geteuid() == 0)
    ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
  else
    fs::create_symlink("/dev/null", device);
  const std::set<std::string> before = namesIn(files);
  const auto unchanged = [&] {
    EXPECT_EQ(namesIn(files), before);
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_character_file(device));
    EXPECT_EQ(readFile(folder / "letter.txt"), "precious");
    EXPECT_EQ(namesIn(folder), std::set<std::string>{"letter.txt"});
  };
  const std::string builtIn = core::serializeDrawsFile(core::builtInArchive());
  const std::string none = (dir_ / "none.csv").string();

  // --export into the FIFO: a reader gets the whole history. The reader has it open before
  // the export starts (a FIFO nobody reads is refused at once), and waits for it.
  const int readEnd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(readEnd, 0);
  const pid_t reader = ::fork();
  if (reader == 0) {
    pollfd data{readEnd, POLLIN, 0};
    ::poll(&data, 1, 10000);
    ::fcntl(readEnd, F_SETFL, 0);
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = ::read(readEnd, buffer, sizeof buffer)) > 0;)
      text.append(buffer, static_cast<size_t>(got));
    std::ofstream(dir_ / "read") << text;
    ::_exit(0);
  }
  ::close(readEnd);
  EXPECT_EQ(korvalen({"--export", fifo.string(), "--data", none}).code, 0);
  ::waitpid(reader, nullptr, 0);
  EXPECT_EQ(readFile(dir_ / "read"), builtIn);
  EXPECT_EQ(korvalen({"--export", device.string(), "--data", none}).code, 0);
  const Ran intoFolder = korvalen({"--export", folder.string(), "--data", none});
  EXPECT_EQ(intoFolder.code, 1);
  EXPECT_EQ(intoFolder.err,
            "korvalen: could not write the draws to " + folder.string() + ": Is a directory\n");
  unchanged();

  const std::string results =
      (fs::path(KV_SOURCE_DIR) / "data" / "lotto649-1996-later.csv").string();
  struct Case {
    fs::path data;
    const char* kind;
  };
  for (const Case& c : {Case{folder, "a folder"}, Case{fifo, "a FIFO"},
                        Case{device, "a character device"}}) {
    SCOPED_TRACE(c.kind);
    const std::string data = c.data.string();
    const Ran headless = korvalen({"--headless", "-", "--data", data}, enterNewDrawScript());
    EXPECT_EQ(headless.code, 1);
    EXPECT_EQ(headless.err, "korvalen: the draws file " + data + " is " + c.kind +
                                ", not a file of draws\n");
    const Ran import = korvalen({"--import", results, "--data", data});
    EXPECT_EQ(import.code, 1);
    EXPECT_EQ(import.err, "korvalen: the draws file " + data + " is " + c.kind +
                              ", not a file of draws; nothing was imported\n");
    EXPECT_EQ(korvalen({"--export", "-", "--data", data}).code, 1);
    unchanged();
  }
}

// A headless run whose save fails (here a file size limit, which also must not kill the
// program) says so on standard error and ends with code 1, the file left as it was.
TEST_F(RunDrawsTest, AFailedSaveEndsAHeadlessRunWithCodeOne) {
  const fs::path file = dir_ / "files" / "draws.csv";
  // A first run builds the font caches (fontconfig's, where the system's is stale, and the
  // program's), which the size limit would break with messages of their own.
  const Ran warm = korvalen({"--headless", "-", "--data", (dir_ / "warm.csv").string()}, "");
  ASSERT_EQ(warm.code, 0) << warm.err;
  const Ran ran = korvalen({"--headless", "-", "--data", file.string()}, enterNewDrawScript(), {},
                           [] {
                             const rlimit small{4096, 4096};
                             ::setrlimit(RLIMIT_FSIZE, &small);
                           });
  EXPECT_EQ(ran.code, 1);
  EXPECT_EQ(ran.err, "korvalen: Save failed: Could not save the draws to " + file.string() +
                         ": File too large\n");
  EXPECT_EQ(namesIn(dir_ / "files"), std::set<std::string>{});

  const Ran saved = korvalen({"--headless", "-", "--data", file.string()}, enterNewDrawScript());
  EXPECT_EQ(saved.code, 0) << saved.err;
  EXPECT_EQ(saved.err, "");
  EXPECT_TRUE(readFile(file).ends_with("1996-12-14,1,2,3,4,5,6,7\n"));
}

// A headless run whose new draw is refused because the history is full ends with code 1,
// the file left as it was.
TEST_F(RunDrawsTest, ADrawRefusedByAFullHistoryEndsAHeadlessRunWithCodeOne) {
  const fs::path file = dir_ / "files" / "draws.csv";
  const std::vector<core::DrawRecord> full(core::kMaxArchiveCount, core::DrawRecord{{1, 2, 3, 4, 5, 6, 7}});
  std::ofstream(file, std::ios::binary) << core::serializeDrawsFile(full);
  const std::string before = readFile(file);
  const Ran ran = korvalen({"--headless", "-", "--data", file.string()}, enterNewDrawScript());
  EXPECT_EQ(ran.code, 1);
  EXPECT_NE(ran.err.find("korvalen: Save failed: The history holds"), std::string::npos) << ran.err;
  EXPECT_EQ(readFile(file), before);
}

// What the user writes from the window is never the draws file the run saves to, under
// any of its names.
TEST_F(RunDrawsTest, TheWindowWritesNoUserFileOverItsOwnDrawsFile) {
  const fs::path file = dir_ / "files" / "draws.csv";
  std::ofstream(file, std::ios::binary) << core::serializeDrawsFile(core::builtInArchive());
  fs::create_symlink(file, dir_ / "link.csv");
  const std::string before = readFile(file);
  std::ostringstream err;
  RunDraws draws(file.string(), true);
  ASSERT_EQ(draws.start(err), Start::Run);
  Program program(draws.takeHistory());
  draws.attach(program);
  for (const fs::path& name : {file, dir_ / "link.csv"})
    EXPECT_EQ(program.files().writeUserFile(name.string(), "x"),
              "it is the draws file this window reads and saves");
  EXPECT_EQ(readFile(file), before);
  EXPECT_EQ(program.files().writeUserFile((dir_ / "export.csv").string(), "x"), std::nullopt);
}

// A draws file named through another user's link in a shared sticky folder (such as /tmp)
// is not followed: that user would choose the file. Giving a link away takes root.
TEST_F(RunDrawsTest, AnotherUsersLinkInASharedFolderIsNotFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can make a link of another user";
  const fs::path shared = dir_ / "shared";
  fs::create_directory(shared);
  fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
  const fs::path victim = dir_ / "files" / "victim.csv";
  std::ofstream(victim) << "not draws";
  const fs::path link = shared / "draws.csv";
  fs::create_symlink(victim, link);
  ASSERT_EQ(::lchown(link.c_str(), 65534, 65534), 0);
  const Ran ran = korvalen({"--headless", "-", "--data", link.string()}, enterNewDrawScript());
  EXPECT_EQ(ran.code, 1);
  EXPECT_EQ(ran.err, "korvalen: the draws file " + link.string() +
                         " is a symbolic link of another user in a folder every user may write,"
                         " not a file of draws\n");
  EXPECT_EQ(readFile(victim), "not draws");
  EXPECT_EQ(namesIn(dir_ / "files"), std::set<std::string>{"victim.csv"});
}

// Control bytes of what the user typed are shown as escapes on standard error.
TEST_F(RunDrawsTest, ControlBytesInAnOptionErrorAreEscaped) {
  const Ran odd = korvalen({"--bogus\x1b]0;title\x07"});
  EXPECT_EQ(odd.code, 2);
  EXPECT_EQ(odd.err.find('\x1b'), std::string::npos) << odd.err;
  EXPECT_NE(odd.err.find("\\x1B]0;title\\x07"), std::string::npos) << odd.err;
}

}  // namespace
}  // namespace kv::app
