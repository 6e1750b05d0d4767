// Work handed back to the loop from other threads: tasks run only when the loop runs them,
// in the order posted, each post wakes the loop, and a held queue keeps a waiting loop
// waiting until a task comes or the hold ends.
#include "platform/TaskQueue.h"

#include "WindowTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace kv::platform {
namespace {

TEST(TaskQueue, TasksFromAnotherThreadRunOnTheLoopInOrderAndWakeIt) {
  TaskQueue queue;
  std::atomic<int> wakes = 0;
  queue.setWaker([&wakes] { ++wakes; });
  std::vector<int> ran;
  std::thread other([&] {
    for (int i = 0; i < 3; ++i) queue.post([&ran, i] { ran.push_back(i); });
  });
  other.join();
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(wakes, 3);
  EXPECT_TRUE(queue.runPosted());
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
  EXPECT_FALSE(queue.runPosted());
}

TEST(TaskQueue, AWaitingLoopWakesForATaskAndWhenTheHoldEnds) {
  TaskQueue queue;
  queue.hold();
  EXPECT_TRUE(queue.held());
  bool ran = false;
  std::thread work([&] {
    queue.post([&ran] { ran = true; });
    queue.release();
  });
  // Ends once the task is posted or the hold is released, whichever the thread does first.
  queue.waitWhileHeld();
  work.join();
  queue.runPosted();
  EXPECT_TRUE(ran);
  EXPECT_FALSE(queue.held());
  queue.waitWhileHeld();  // nothing holds it: returns at once
}

// A worker posts its result and then lets go of the queue. When it does both while the
// loop runs its progress task, the loop sees no hold any more, yet the result still waits.
TEST(TaskQueue, TheLoopRunsTheResultPostedJustBeforeTheHoldEnded) {
  testing::AppFixture f;
  const std::shared_ptr<TaskQueue>& queue = f.app.tasks();
  queue->hold();
  bool result = false;
  queue->post([&] {
    queue->post([&result] { result = true; });
    queue->release();
  });
  f.app.runTasksWhileHeld();
  EXPECT_TRUE(result);
  EXPECT_FALSE(queue->held());
}

}  // namespace
}  // namespace kv::platform
