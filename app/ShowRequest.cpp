// The request of a second start and the window's answer: one line each way over a local
// stream socket ("show", then "shown" once the window was asked to come to the front).
#include "app/ShowRequest.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

namespace kv::app {

namespace fs = std::filesystem;

namespace {

// Both ends derive the same socket name from the lock file's device and inode, so that file must
// exist first. The asking side connects, checks whose process it reached, sends its line and waits
// for the reply. The listening side binds in its constructor, where connections already queue, and
// takes them one at a time on the thread start() creates. A pipe written by the destructor ends
// that thread.
constexpr std::string_view kRequest = "show";
constexpr std::string_view kAnswer = "shown";
constexpr size_t kLongestLine = 16;
constexpr std::chrono::milliseconds kRetryStep{50};
constexpr int kAnswerSeconds = 5;
constexpr int kRequestSeconds = 1;

struct Address {
  sockaddr_un socket{};
  socklen_t length = 0;
};

// A leading NUL puts the name in the abstract namespace: it goes with the last socket.
std::optional<Address> addressOf(const fs::path& lockFile, std::string* why) {
  struct stat info {};
  if (::stat(lockFile.c_str(), &info) != 0) {
    if (why) *why = "the lock file " + lockFile.string() + ": " + errnoText(errno);
    return std::nullopt;
  }
  // Two 64-bit numbers take at most 16 hex digits each: 14 + 16 + 1 + 16 = 47 characters, so
  // nothing is cut and the name fits sun_path after its NUL.
  char name[64];
  const int size = std::snprintf(name, sizeof name, "korvalen-show-%llx-%llx",
                                 static_cast<unsigned long long>(info.st_dev),
                                 static_cast<unsigned long long>(info.st_ino));
  Address address;
  address.socket.sun_family = AF_UNIX;
  std::memcpy(address.socket.sun_path + 1, name, static_cast<size_t>(size));
  // Abstract names count every byte up to this length, so it must stop at the last character:
  // device 0x10 and inode 0x2a give 19 characters, hence 2 + 1 + 19 = 22.
  address.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + static_cast<size_t>(size));
  return address;
}

const sockaddr* asSockaddr(const Address& a) { return reinterpret_cast<const sockaddr*>(&a.socket); }

// The kernel supplies the peer's user, not the peer itself; a failed query counts as another user.
bool sameUser(int fd) {
  ucred peer{};
  socklen_t length = sizeof peer;
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == ::getuid();
}

// Each limit holds for one call, not for a whole line; when it runs out, the call fails and
// sendLine or receiveLine gives up.
void setTimeouts(int fd, int seconds) {
  const timeval limit{seconds, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
}

bool sendLine(int fd, std::string_view text) {
  const std::string line = std::string(text) + '\n';
  std::string_view rest = line;
  while (!rest.empty()) {
    // Without MSG_NOSIGNAL a peer that has hung up would raise SIGPIPE, which by default ends the
    // process.
    const ssize_t sent = ::send(fd, rest.data(), rest.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    rest.remove_prefix(static_cast<size_t>(sent));
  }
  return true;
}

// One line without its end; nothing when the other end stops, is too slow or too long.
std::optional<std::string> receiveLine(int fd) {
  std::string line;
  // Up to 16 characters pass if the newline comes next; a 17th ends the loop with nothing.
  while (line.size() <= kLongestLine) {
    char c = 0;
    const ssize_t got = ::recv(fd, &c, 1, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return std::nullopt;
    if (c == '\n') return line;
    line += c;
  }
  return std::nullopt;
}

FileDescriptor newSocket() {
  return FileDescriptor(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
}

}  // namespace

bool askToShow(const fs::path& lockFile, std::string* why, std::chrono::milliseconds startingWait) {
  const auto fail = [why](std::string reason) {
    if (why) *why = std::move(reason);
    return false;
  };
  const std::optional<Address> address = addressOf(lockFile, why);
  if (!address) return false;
  FileDescriptor connection;
  const auto giveUp = std::chrono::steady_clock::now() + startingWait;
  for (;;) {
    connection = newSocket();
    if (!connection.valid()) return fail(errnoText(errno));
    if (::connect(connection.get(), asSockaddr(*address), address->length) == 0) break;
    const int error = errno;
    // Refused means that nobody listens on the name yet, which waiting may mend; other errors end
    // the attempt at once.
    if (error != ECONNREFUSED) return fail(errnoText(error));
    if (std::chrono::steady_clock::now() >= giveUp) return fail("it does not answer");
    std::this_thread::sleep_for(kRetryStep);
  }
  if (!sameUser(connection.get())) return fail("it belongs to another user");
  setTimeouts(connection.get(), kAnswerSeconds);
  if (!sendLine(connection.get(), kRequest)) return fail("it does not answer");
  const std::optional<std::string> answer = receiveLine(connection.get());
  if (!answer || *answer != kAnswer) return fail("it does not answer");
  return true;
}

ShowListener::ShowListener(const fs::path& lockFile) {
  const std::optional<Address> address = addressOf(lockFile, nullptr);
  if (!address) return;
  FileDescriptor listening = newSocket();
  // A failure here or at the pipe returns before the members are set, so listening() being true
  // means both pipe ends are open too.
  if (!listening.valid() || ::bind(listening.get(), asSockaddr(*address), address->length) != 0 ||
      ::listen(listening.get(), 8) != 0)
    return;
  int wake[2];
  if (::pipe2(wake, O_CLOEXEC) != 0) return;
  wakeRead_ = FileDescriptor(wake[0]);
  wakeWrite_ = FileDescriptor(wake[1]);
  socket_ = std::move(listening);
}

// The thread uses the members, so it is joined before they are destroyed. The join also waits for
// a running callback, which must therefore not wait for the destroying thread.
ShowListener::~ShowListener() {
  if (!thread_.joinable()) return;
  const char stop = 0;
  const ssize_t written = ::write(wakeWrite_.get(), &stop, 1);
  static_cast<void>(written);  // the pipe is empty and ours: it cannot fail
  thread_.join();
}

void ShowListener::start(std::function<void()> onShow) {
  if (!listening() || thread_.joinable()) return;
  // Set before the thread exists and not replaced while it runs, so the thread reads it without a
  // lock.
  onShow_ = std::move(onShow);
  thread_ = std::thread([this] { serve(); });
}

void ShowListener::serve() {
  for (;;) {
    pollfd watched[2] = {{socket_.get(), POLLIN, 0}, {wakeRead_.get(), POLLIN, 0}};
    if (::poll(watched, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    // Checked before the socket, so that queued requests do not delay the end.
    if (watched[1].revents != 0) return;
    if ((watched[0].revents & POLLIN) == 0) {
      if ((watched[0].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) return;
      continue;
    }
    FileDescriptor connection(::accept4(socket_.get(), nullptr, nullptr, SOCK_CLOEXEC));
    if (connection.valid()) answer(connection.get());
  }
}

void ShowListener::answer(int connection) {
  if (!sameUser(connection)) return;
  setTimeouts(connection, kRequestSeconds);
  const std::optional<std::string> request = receiveLine(connection);
  // Returning without a reply lets serve() close the connection, which the asking side takes as no
  // answer.
  if (!request || *request != kRequest) return;
  if (onShow_) onShow_();
  sendLine(connection, kAnswer);
}

}  // namespace kv::app
