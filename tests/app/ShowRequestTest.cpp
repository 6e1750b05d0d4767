// A second desktop start asks the window open on its draws file to come to the front: the
// request reaches the listener of that file's lock and no other, waits for a window that
// is still opening, and a start with nobody to ask says why.
#include "app/ShowRequest.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <future>
#include <sstream>
#include <string>

#include "app/DataCommands.h"

namespace kv::app {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class ShowRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "korvalen-show-XXXXXX").string();
    dir_ = ::mkdtemp(pattern.data());
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A desktop run's draws file, started: its lock file is the one the window listens on.
  RunDraws& desktopOn(const std::string& name) {
    runs_.push_back(std::make_unique<RunDraws>((dir_ / name).string(), true));
    std::ostringstream err;
    EXPECT_EQ(runs_.back()->start(err), RunDraws::Start::Run);
    return *runs_.back();
  }

  fs::path dir_;
  std::vector<std::unique_ptr<RunDraws>> runs_;
};

TEST_F(ShowRequestTest, TheWindowOfTheDrawsFileIsAskedAndAnswers) {
  RunDraws& first = desktopOn("draws.csv");
  ASSERT_FALSE(first.windowLockFile().empty());
  std::atomic<int> shown = 0;
  ShowListener listener(first.windowLockFile());
  ASSERT_TRUE(listener.listening());
  listener.start([&shown] { ++shown; });

  // The second start finds the place taken, and the lock file is the listener's.
  RunDraws second((dir_ / "draws.csv").string(), true);
  std::ostringstream err;
  ASSERT_EQ(second.start(err), RunDraws::Start::AnotherDesktop);
  ASSERT_EQ(second.windowLockFile(), first.windowLockFile());
  std::string why;
  EXPECT_TRUE(askToShow(second.windowLockFile(), &why)) << why;
  EXPECT_TRUE(askToShow(second.windowLockFile(), &why)) << why;
  EXPECT_EQ(shown, 2);

  // The same file by another path is the same window.
  fs::create_directory(dir_ / "sub");
  EXPECT_TRUE(askToShow(dir_ / "sub" / ".." / ".draws.csv.lock", &why)) << why;
  EXPECT_EQ(shown, 3);
}

TEST_F(ShowRequestTest, AWindowStillOpeningIsWaitedFor) {
  RunDraws& run = desktopOn("draws.csv");
  ShowListener listener(run.windowLockFile());
  std::atomic<int> shown = 0;
  std::string why;
  auto asked = std::async(std::launch::async, [&] { return askToShow(run.windowLockFile(), &why); });
  EXPECT_EQ(asked.wait_for(200ms), std::future_status::timeout) << "answered before it could be";
  listener.start([&shown] { ++shown; });
  EXPECT_TRUE(asked.get()) << why;
  EXPECT_EQ(shown, 1);
}

TEST_F(ShowRequestTest, NobodyToAskIsSaid) {
  RunDraws& listened = desktopOn("draws.csv");
  RunDraws& deaf = desktopOn("other.csv");
  std::atomic<int> shown = 0;
  {
    ShowListener listener(listened.windowLockFile());
    listener.start([&shown] { ++shown; });
    // One name per lock file: a second listener on it hears nothing.
    ShowListener again(listened.windowLockFile());
    EXPECT_FALSE(again.listening());

    std::string why;
    EXPECT_FALSE(askToShow(deaf.windowLockFile(), &why, 100ms));
    EXPECT_EQ(why, "it does not answer");
  }
  // A listener gone answers no more.
  std::string why;
  EXPECT_FALSE(askToShow(listened.windowLockFile(), &why, 0ms));
  EXPECT_EQ(why, "it does not answer");
  EXPECT_FALSE(askToShow(dir_ / ".missing.lock", &why));
  EXPECT_NE(why.find(".missing.lock"), std::string::npos) << why;
  EXPECT_EQ(shown, 0);
}

TEST_F(ShowRequestTest, OnlyADesktopRunHasAWindowLockFile) {
  RunDraws headless((dir_ / "draws.csv").string(), false);
  std::ostringstream err;
  ASSERT_EQ(headless.start(err), RunDraws::Start::Run);
  EXPECT_TRUE(headless.windowLockFile().empty());
}

}  // namespace
}  // namespace kv::app
