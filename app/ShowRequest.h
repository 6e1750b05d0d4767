// A second desktop start on a draws file brings the window already open on it to the
// front. The window's run listens on a local socket named after the draws file's lock file
// (its device and inode, the same for every path that leads to it), in the kernel's
// abstract namespace: no file to leave behind when the run dies. Both ends check that the
// other belongs to the same user; anyone else is turned away.
#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "app/SafeFile.h"

namespace kv::app {

// Asks the window holding the lock file's desktop place to come to the front; true once it
// said it did. Otherwise false with the reason in *why (nobody answers, another user's
// window, ...). A window that does not listen yet may still be starting: it is asked again
// for `startingWait`.
bool askToShow(const std::filesystem::path& lockFile, std::string* why,
               std::chrono::milliseconds startingWait = std::chrono::seconds(3));

// The window's end: listens from construction on, so that a second start arriving while
// the window opens waits for it; start() then answers every request on a thread of its
// own. A name that is taken already (by another user's program, say) leaves it deaf.
class ShowListener {
 public:
  explicit ShowListener(const std::filesystem::path& lockFile);
  ~ShowListener();
  ShowListener(const ShowListener&) = delete;
  ShowListener& operator=(const ShowListener&) = delete;

  bool listening() const { return socket_.valid(); }
  // onShow runs on the listener's thread for every request, before it is answered.
  void start(std::function<void()> onShow);

 private:
  void serve();
  void answer(int connection);

  FileDescriptor socket_;
  FileDescriptor wakeRead_;  // written to on destruction, to end the thread
  FileDescriptor wakeWrite_;
  std::function<void()> onShow_;
  std::thread thread_;
};

}  // namespace kv::app
