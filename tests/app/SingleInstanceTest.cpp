// The single-instance lock: held while its owner lives, free again however it ends.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/SingleInstance.h"

namespace kv::app {
namespace {

namespace fs = std::filesystem;
using Status = InstanceLock::Status;

// Gives the tests a folder of their own for lock files. The process id in its name keeps test
// programs running at once apart, and tests within one process can reuse the name because TearDown
// removes the folder.
class SingleInstance : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("kv-lock-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string path(const char* name) const { return (dir_ / name).string(); }
  fs::path dir_;
};

TEST_F(SingleInstance, OneHolderAtATime) {
  const std::string lock = path("korvalen.lock");
  {
    InstanceLock first(lock);
    EXPECT_EQ(first.status(), Status::Acquired);
    // The second lock is refused within the same process, so the lock has to belong to each
    // opening of the file. A POSIX record lock from fcntl would not do, as it never conflicts with
    // its own process.
    InstanceLock second(lock);
    EXPECT_EQ(second.status(), Status::HeldElsewhere);
  }
  InstanceLock again(lock);
  EXPECT_EQ(again.status(), Status::Acquired);
}

TEST_F(SingleInstance, TheKernelReleasesTheLockOfAKilledProcess) {
  const std::string lock = path("korvalen.lock");
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child ends by SIGKILL or `_exit`, so the destructor of `held` never runs and cannot be
    // what frees the lock.
    InstanceLock held(lock);
    const char ok = held.status() == Status::Acquired ? 'y' : 'n';
    (void)!::write(ready[1], &ok, 1);
    ::pause();
    ::_exit(0);
  }
  char ok = 0;
  // Blocks until the child has tried the lock; without this wait the parent could take it first.
  ASSERT_EQ(::read(ready[0], &ok, 1), 1);
  ::close(ready[0]);
  ::close(ready[1]);
  EXPECT_EQ(ok, 'y');
  EXPECT_EQ(InstanceLock(lock).status(), Status::HeldElsewhere);

  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  // Reaping the child first makes sure its descriptors are closed, so this attempt does not race
  // with its death.
  EXPECT_EQ(InstanceLock(lock).status(), Status::Acquired);
}

TEST_F(SingleInstance, ALockFileThatCannotBeOpenedDoesNotStopTheProgram) {
  EXPECT_EQ(InstanceLock(path("missing/dir/korvalen.lock")).status(), Status::Unavailable);
  // A planted symlink is not followed to some other file.
  const std::string target = path("victim");
  const std::string link = path("planted.lock");
  fs::create_symlink(target, link);
  EXPECT_EQ(InstanceLock(link).status(), Status::Unavailable);
  // The target never existed, so opening through the link with creation would have made it.
  EXPECT_FALSE(fs::exists(target));
}

TEST(SingleInstancePath, RuntimeDirFirstThenTmpWithTheUid) {
  const char* saved = std::getenv("XDG_RUNTIME_DIR");
  // Copied because the `setenv` below may invalidate the pointer from `getenv`; afterwards `saved`
  // only tells whether the variable was set.
  const std::string keep = saved ? saved : "";
  ::setenv("XDG_RUNTIME_DIR", "/run/user/4242", 1);
  EXPECT_EQ(defaultLockPath(), "/run/user/4242/korvalen.lock");
  ::unsetenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(defaultLockPath(), "/tmp/korvalen-" + std::to_string(::getuid()) + ".lock");
  if (saved) ::setenv("XDG_RUNTIME_DIR", keep.c_str(), 1);
}

}  // namespace
}  // namespace kv::app
