// The per-file lock: one writer per file and one desktop window per file, held while its
// owner lives, free again however it ends, never shared by two files, never taken where
// it cannot be sure.
#include "app/FileLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

namespace kv::app {
namespace {

namespace fs = std::filesystem;
using Holder = FileLock::Holder;
using Status = FileLock::Status;

class FileLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "korvalen-lock-XXXXXX").string();
    dir_ = ::mkdtemp(pattern.data());
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::size_t entries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), {}));
  }
  fs::path dir_;
};

// Who may come second, by who holds the file.
TEST_F(FileLockTest, OneWriterAndOneDesktopWindowPerFile) {
  const fs::path file = dir_ / "draws.csv";
  struct Case {
    Holder first;
    Holder second;
    Status expected;
  };
  const Case cases[] = {
      {Holder::Writer, Holder::Writer, Status::HeldByWriter},
      {Holder::Writer, Holder::Desktop, Status::HeldByWriter},
      {Holder::Desktop, Holder::Writer, Status::HeldByDesktop},
      {Holder::Desktop, Holder::Desktop, Status::HeldByDesktop},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.first) * 10 + static_cast<int>(c.second));
    {
      const FileLock first = FileLock::take(file, c.first);
      ASSERT_EQ(first.status(), Status::Acquired);
      const FileLock second = FileLock::take(file, c.second);
      EXPECT_EQ(second.status(), c.expected);
      EXPECT_FALSE(second.held());
    }
    EXPECT_TRUE(FileLock::take(file, c.second).held());
  }
  // Everyone gone: the lock file went with the last.
  EXPECT_EQ(entries(), 0u);
}

// A desktop window refused by a writer keeps the desktop's place: no second window opens.
TEST_F(FileLockTest, ARefusedDesktopWindowStillKeepsOutASecondOne) {
  const fs::path file = dir_ / "draws.csv";
  FileLock import = FileLock::take(file, Holder::Writer);
  const FileLock readOnlyWindow = FileLock::take(file, Holder::Desktop);
  ASSERT_EQ(readOnlyWindow.status(), Status::HeldByWriter);
  import.release();
  EXPECT_EQ(FileLock::take(file, Holder::Desktop).status(), Status::HeldByDesktop);
  EXPECT_TRUE(FileLock::take(file, Holder::Writer).held());
}

TEST_F(FileLockTest, DifferentFilesNeverMeetAndLinksMeetTheirTarget) {
  const fs::path a = dir_ / "a.csv";
  const FileLock first = FileLock::take(a, Holder::Desktop);
  EXPECT_TRUE(FileLock::take(dir_ / "b.csv", Holder::Desktop).held());
  EXPECT_TRUE(FileLock::take(dir_ / "sub" / "a.csv", Holder::Desktop).held());

  // Through a link in another folder, it is the linked file's lock.
  fs::create_directory(dir_ / "elsewhere");
  fs::create_symlink(a, dir_ / "elsewhere" / "link.csv");
  EXPECT_EQ(FileLock::take(dir_ / "elsewhere" / "link.csv", Holder::Writer).status(),
            Status::HeldByDesktop);
  EXPECT_EQ(first.lockFile(), dir_ / ".a.csv.lock");
}

TEST_F(FileLockTest, TheKernelReleasesTheLockOfAKilledProcess) {
  const fs::path file = dir_ / "draws.csv";
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const FileLock held = FileLock::take(file, Holder::Desktop);
    const char ok = held.held() ? 'y' : 'n';
    (void)!::write(ready[1], &ok, 1);
    ::pause();
    ::_exit(0);
  }
  char ok = 0;
  ASSERT_EQ(::read(ready[0], &ok, 1), 1);
  ::close(ready[0]);
  ::close(ready[1]);
  EXPECT_EQ(ok, 'y');
  EXPECT_EQ(FileLock::take(file, Holder::Writer).status(), Status::HeldByDesktop);

  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  EXPECT_TRUE(FileLock::take(file, Holder::Desktop).held());
}

// Where the lock cannot be taken the status says so, and whoever asked writes nothing.
TEST_F(FileLockTest, FailsClosedWhereItCannotBeSure) {
  std::ofstream(dir_ / "plain") << "x";
  const FileLock underAFile = FileLock::take(dir_ / "plain" / "draws.csv", Holder::Writer);
  EXPECT_EQ(underAFile.status(), Status::Failed);
  EXPECT_EQ(underAFile.error(), "Not a directory");

  // A planted link in place of the lock file is not followed to some other file.
  const fs::path victim = dir_ / "victim";
  fs::create_symlink(victim, dir_ / ".draws.csv.lock");
  const FileLock planted = FileLock::take(dir_ / "draws.csv", Holder::Desktop);
  EXPECT_EQ(planted.status(), Status::Failed);
  EXPECT_NE(planted.error().find(".draws.csv.lock cannot be opened"), std::string::npos)
      << planted.error();
  EXPECT_FALSE(fs::exists(victim));

  // Nothing is made beside a folder or a device.
  fs::create_directory(dir_ / "folder.csv");
  EXPECT_EQ(FileLock::take(dir_ / "folder.csv", Holder::Writer).error(),
            "Is a directory");
  EXPECT_EQ(FileLock::take("/dev/null", Holder::Writer).error(),
            "it is a character device, not a regular file");
  EXPECT_FALSE(fs::exists("/dev/.null.lock"));

  if (::geteuid() != 0) {  // root writes anywhere
    fs::create_directory(dir_ / "locked");
    fs::permissions(dir_ / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(FileLock::take(dir_ / "locked" / "draws.csv", Holder::Writer).status(),
              Status::Failed);
    fs::permissions(dir_ / "locked", fs::perms::owner_all);
  }
}

// A name as long as a folder takes still has a lock file of its own.
TEST_F(FileLockTest, TheLongestFileNamesHaveALockFile) {
  const std::string longName(250, 'd');
  const FileLock lock = FileLock::take(dir_ / longName, Holder::Writer);
  ASSERT_TRUE(lock.held()) << lock.error();
  EXPECT_LE(lock.lockFile().filename().string().size(), 255u);
  const FileLock other = FileLock::take(dir_ / (longName + "e"), Holder::Writer);
  EXPECT_TRUE(other.held()) << other.error();
  EXPECT_NE(lock.lockFile(), other.lockFile());
}

}  // namespace
}  // namespace kv::app

namespace kv::app {
namespace {

namespace fs = std::filesystem;
using Holder = FileLock::Holder;
using Status = FileLock::Status;

class PrivateLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "korvalen-lock-XXXXXX").string();
    dir_ = ::mkdtemp(pattern.data());
  }
  void TearDown() override { fs::remove_all(dir_); }
  static mode_t modeOf(const fs::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
  }
  fs::path dir_;
};

// What the lock makes is the user's alone, whatever the umask.
TEST_F(PrivateLockTest, TheFoldersAndTheLockFileItMakesAreTheUsersAlone) {
  const mode_t previous = ::umask(0);
  const FileLock lock = FileLock::take(dir_ / "data" / "korvalen" / "draws.csv", Holder::Writer);
  ::umask(previous);
  ASSERT_TRUE(lock.held());
  EXPECT_EQ(modeOf(dir_ / "data"), 0700u);
  EXPECT_EQ(modeOf(dir_ / "data" / "korvalen"), 0700u);
  EXPECT_EQ(modeOf(lock.lockFile()), 0600u);
}

// A lock file others could open is put out of their reach before it is used: a holder of
// the old one holds a removed file that nobody else meets.
TEST_F(PrivateLockTest, ALockFileOthersCouldOpenIsReplacedByAPrivateOne) {
  const fs::path file = dir_ / "draws.csv";
  const fs::path lockFile = dir_ / ".draws.csv.lock";
  const int old = ::open(lockFile.c_str(), O_RDWR | O_CREAT, 0644);
  ASSERT_GE(old, 0);
  ASSERT_EQ(::fchmod(old, 0644), 0);
  struct flock held {};
  held.l_type = F_RDLCK;
  held.l_whence = SEEK_SET;
  held.l_len = 2;
  ASSERT_EQ(::fcntl(old, F_OFD_SETLK, &held), 0);
  const FileLock lock = FileLock::take(file, Holder::Desktop);
  EXPECT_EQ(lock.status(), Status::Acquired);
  EXPECT_EQ(modeOf(lockFile), 0600u);
  ::close(old);
}

// A lock file that is not the user's own, or no regular file, is refused with its reason.
TEST_F(PrivateLockTest, ALockFileOfAnotherUserOrOfAnotherKindIsRefused) {
  const fs::path lockFile = dir_ / ".draws.csv.lock";
  struct Case {
    std::function<bool()> plant;
    std::string reason;
  };
  const Case cases[] = {
      {[&] { return ::mkfifo(lockFile.c_str(), 0600) == 0; }, " is a FIFO"},
      {[&] { return fs::create_directory(lockFile); }, " cannot be opened (Is a directory)"},
      {[&] {
         // Only root can give a file away.
         return ::geteuid() == 0 && ::close(::open(lockFile.c_str(), O_CREAT | O_WRONLY, 0600)) == 0 &&
                ::chown(lockFile.c_str(), 65534, 65534) == 0;
       },
       " belongs to another user"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    fs::remove_all(lockFile);
    if (!c.plant()) continue;
    const FileLock lock = FileLock::take(dir_ / "draws.csv", Holder::Writer);
    EXPECT_EQ(lock.status(), Status::Failed);
    EXPECT_EQ(lock.error(), "the lock file " + lockFile.string() + c.reason);
  }
}

// A holder letting go takes every byte for a moment; a run meeting it then waits for it
// instead of taking it for a desktop window or another writer.
TEST_F(PrivateLockTest, AHolderLettingGoIsWaitedForNotTakenForAHolder) {
  const fs::path file = dir_ / "draws.csv";
  const fs::path lockFile = dir_ / ".draws.csv.lock";
  for (const Holder holder : {Holder::Desktop, Holder::Writer}) {
    SCOPED_TRACE(static_cast<int>(holder));
    // The moment of letting go, held on purpose for 100 ms.
    const int leaving = ::open(lockFile.c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(leaving, 0);
    struct flock every {};
    every.l_type = F_WRLCK;
    every.l_whence = SEEK_SET;
    every.l_len = 3;
    ASSERT_EQ(::fcntl(leaving, F_OFD_SETLK, &every), 0);
    std::thread gone([leaving] {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      ::close(leaving);
    });
    const FileLock lock = FileLock::take(file, holder);
    gone.join();
    EXPECT_EQ(lock.status(), Status::Acquired);
  }
}

// A holder of two bytes is no leaver: refused at once, naming the holder.
TEST_F(PrivateLockTest, RefusalsNameTheHolderMet) {
  const fs::path file = dir_ / "draws.csv";
  {
    const FileLock window = FileLock::take(file, Holder::Desktop);
    EXPECT_EQ(FileLock::take(file, Holder::Writer).status(), Status::HeldByDesktop);
  }
  const FileLock headless = FileLock::take(file, Holder::Writer);
  const auto before = std::chrono::steady_clock::now();
  EXPECT_EQ(FileLock::take(file, Holder::Writer).status(), Status::HeldByWriter);
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(400));
}

// A file with a second name elsewhere would have a second lock file there: refused.
TEST_F(PrivateLockTest, AFileWithMoreThanOneNameIsRefused) {
  fs::create_directory(dir_ / "elsewhere");
  std::ofstream(dir_ / "draws.csv") << "x";
  fs::create_hard_link(dir_ / "draws.csv", dir_ / "elsewhere" / "draws.csv");
  const FileLock lock = FileLock::take(dir_ / "elsewhere" / "draws.csv", Holder::Writer);
  EXPECT_EQ(lock.status(), Status::Failed);
  EXPECT_EQ(lock.error(),
            "it has 2 names (hard links), and a run on another of them would not meet this run's lock");
  fs::remove(dir_ / "draws.csv");
  EXPECT_TRUE(FileLock::take(dir_ / "elsewhere" / "draws.csv", Holder::Writer).held());
}

}  // namespace
}  // namespace kv::app
