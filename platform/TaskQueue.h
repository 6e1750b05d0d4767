// Work handed to the event loop from other threads: a task posted from any thread runs on
// the loop's thread, between events, where it may touch windows and dialogs. A backend
// that sleeps while no event comes is woken by the waker it installs. A piece of work
// running elsewhere holds the queue while it lasts, so that a scripted run can wait for it
// before its next line.
#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace kv::platform {

class TaskQueue {
 public:
  // Any thread.
  void post(std::function<void()> task);
  void hold();
  void release();

  // The loop's thread. Called on every post (from the posting thread); empty: none.
  void setWaker(std::function<void()> waker);
  // Runs the tasks posted so far; true when there was one.
  bool runPosted();
  bool held() const;
  // Blocks until a task is posted or nothing holds the queue any more.
  void waitWhileHeld();

 private:
  mutable std::mutex mutex_;
  std::condition_variable posted_;
  std::deque<std::function<void()>> tasks_;
  std::function<void()> waker_;
  int holds_ = 0;
};

}  // namespace kv::platform
