// The command-line side of the draws file: a window run's lock, read and saves, and
// --export.
#include "app/DataCommands.h"

#include "app/Language.h"
#include "app/SafeFile.h"
#include "platform/Translate.h"
#include "core/DrawsFile.h"

namespace kv::app {

// A window run's dealings with one draws file go through here in a fixed order. start() settles
// the lock and then reads the file, takeHistory() moves the history out, and attach() binds the
// program's saves and shows the messages gathered until then. A failed read or save sets failed_,
// which stays set to the end of the run. exportDraws stands apart: it reads through a store of its
// own and takes no lock.
RunDraws::RunDraws(std::string_view dataOption, bool desktop)
    : desktop_(desktop), store_(drawsFileLocation(dataOption)), loaded_{} {}

RunDraws::Start RunDraws::start(std::ostream& err) {
  const std::string draws = "the draws file " + store_.file().string();
  const auto refuse = [this, &err](const std::string& text) {
    err << "korvalen: "
        << trNaming(text, {store_.file().string(), store_.lock().lockFile().string()}) << '\n';
    return Start::Refused;
  };
  if (store_.file().empty()) {
    // No home folder: nothing to lock or read, and every save says so.
    loaded_ = store_.load();
    // The store answers an empty path with the built-in history and no error, so failed_ stays
    // false here and no message is queued.
    return Start::Run;
  }
  if (auto what = store_.notAFile()) {
    // A desktop window goes on without a lock: load() below reports the same reason as an error,
    // and the store refuses each save because of it.
    if (!desktop_) return refuse(draws + " is " + *what + ", not a file of draws");
  } else {
    const FileLock::Status status =
        store_.lockForRun(desktop_ ? FileLock::Holder::Desktop : FileLock::Holder::Writer);
    const std::string name = "The draws file " + store_.file().string();
    switch (status) {
      case FileLock::Status::Acquired:
        break;
      case FileLock::Status::HeldByDesktop:
        // Nothing has been read at this point; if the run goes on after all,
        // startBesideOpenWindow() does the reading.
        if (desktop_) return Start::AnotherDesktop;
        return refuse("Korvalen is open on " + draws +
                      "; close it first, or its next save would undo this run's saves");
      case FileLock::Status::HeldByWriter:
        if (!desktop_) return refuse("another Korvalen run is writing " + draws);
        messages_.push_back(name +
                            " is in use by another Korvalen run (an import or a headless run)."
                            " This window shows the draws as they were when it opened and saves"
                            " nothing; start Korvalen again when that run has ended to enter"
                            " draws.");
        break;
      case FileLock::Status::Failed:
      case FileLock::Status::None:
        if (!desktop_) return refuse(draws + " cannot be locked: " + store_.lock().error());
        messages_.push_back(name + " cannot be locked (" + store_.lock().error() +
                            "), so Korvalen could not be sure to be its only writer. This window"
                            " shows the draws and saves nothing.");
        break;
    }
  }
  // Read only once the lock is settled: with the lock acquired, no other run that honours it can
  // save between this read and the run's first save.
  load();
  return Start::Run;
}

// Puts what the file itself has to say ahead of a lock message that start() has already queued, so
// the user reads first which draws are shown and then why they cannot be saved.
void RunDraws::load() {
  loaded_ = store_.load();
  if (loaded_.error) {
    failed_ = true;
    messages_.insert(messages_.begin(), loaded_.startupMessage());
  }
  if (loaded_.notice) messages_.insert(messages_.begin(), *loaded_.notice);
}

// The lock status left by start() stays HeldByDesktop, and that is what makes the store refuse
// this window's saves.
void RunDraws::startBesideOpenWindow(const std::string& why) {
  messages_.push_back("Korvalen is open on the draws file " + store_.file().string() +
                      " in another window, which could not be brought to the front (" + why +
                      "). This window shows the draws and saves nothing.");
  load();
}

// A desktop run gets the path under HeldByWriter too, not just when a window holds the lock. A
// headless run gets an empty path whatever the status.
std::filesystem::path RunDraws::windowLockFile() const {
  const FileLock& lock = store_.lock();
  switch (lock.status()) {
    case FileLock::Status::Acquired:
    case FileLock::Status::HeldByWriter:
    case FileLock::Status::HeldByDesktop:
      return desktop_ ? lock.lockFile() : std::filesystem::path();
    case FileLock::Status::Failed:
    case FileLock::Status::None:
      break;
  }
  return {};
}

void RunDraws::attach(Program& program) {
  program.files().useDraws(*this);
  // Translated here, where the file's name is known, and shown as they are then.
  const std::vector<std::string> names{store_.file().string(), loaded_.keptAside.string(),
                                       store_.lock().lockFile().string()};
  for (const std::string& message : messages_)
    program.app().messageBox(kDrawsFileCaption, platform::shownAsIs(trNaming(message, names)));
}

std::optional<std::string> RunDraws::save(const core::DrawHistory& history) {
  std::optional<std::string> error = store_.save(history);
  // Never cleared by a later save that succeeds, so one lost save is enough to make failed() true.
  if (error) failed_ = true;
  return error;
}

bool RunDraws::isDrawsFile(const std::string& file) const {
  const std::optional<FileIdentity> named = identityOf(resolveLinks(file));
  const std::optional<FileIdentity> draws = identityOf(store_.target());
  // Device and inode are compared rather than paths, so a hard link or another spelling of the
  // path still matches. Both files must exist, since otherwise there is no inode to compare.
  return named && draws && named->exists && draws->exists && named->device == draws->device &&
         named->inode == draws->inode;
}

int exportDraws(std::string_view dataOption, std::string_view exportFile, std::ostream& out,
                std::ostream& err) {
  DrawsStore store(drawsFileLocation(dataOption));
  LoadedDraws loaded = store.load();
  if (loaded.error) {
    err << "korvalen: " << trNaming(*loaded.error, {store.file().string()}) << '\n';
    return 1;
  }
  // The text is built again from the parsed records, not copied from the file, so a missing file
  // exports the built-in history in the same format.
  const std::string text = core::serializeDrawsFile(loaded.history.archiveRecords());
  if (exportFile == "-") {
    // Flushed before the test below, so that a write failing late, on a full disk for instance,
    // still shows in the stream's state and in the exit code.
    out << text << std::flush;
    if (!out) {
      err << "korvalen: " << tr("could not write the draws to standard output") << '\n';
      return 1;
    }
    return 0;
  }
  if (auto reason = writeOutputFile(std::filesystem::path(exportFile), text)) {
    err << "korvalen: "
        << trNaming("could not write the draws to " + std::string(exportFile) + ": " + *reason,
                    {std::string(exportFile)})
        << '\n';
    return 1;
  }
  return 0;
}

}  // namespace kv::app
