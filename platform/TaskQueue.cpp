// The queue under one mutex; tasks run outside it, so that a task may post again.
#include "platform/TaskQueue.h"

#include <utility>

namespace kv::platform {

void TaskQueue::post(std::function<void()> task) {
  // The waker is copied out under the lock and called after it is released, because a waker that
  // called back into this queue would lock a mutex its own thread already holds.
  std::function<void()> waker;
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    waker = waker_;
  }
  posted_.notify_all();
  if (waker) waker();
}

void TaskQueue::hold() {
  std::lock_guard lock(mutex_);
  ++holds_;
}

void TaskQueue::release() {
  {
    std::lock_guard lock(mutex_);
    if (holds_ > 0) --holds_;
  }
  posted_.notify_all();
}

void TaskQueue::setWaker(std::function<void()> waker) {
  std::lock_guard lock(mutex_);
  waker_ = std::move(waker);
}

bool TaskQueue::runPosted() {
  std::deque<std::function<void()>> ready;
  {
    std::lock_guard lock(mutex_);
    // Taking the whole batch at once leaves tasks_ empty, so a task that posts again lands in the
    // next call's batch and cannot prolong this loop.
    ready.swap(tasks_);
  }
  for (auto& task : ready) task();
  return !ready.empty();
}

bool TaskQueue::held() const {
  std::lock_guard lock(mutex_);
  return holds_ > 0;
}

void TaskQueue::waitWhileHeld() {
  std::unique_lock lock(mutex_);
  posted_.wait(lock, [this] { return !tasks_.empty() || holds_ == 0; });
}

}  // namespace kv::platform
