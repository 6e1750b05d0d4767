// The draws file's policy: where it is, what a damaged one becomes, what a save writes.
#include "app/DrawsStore.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <ctime>

#include "core/DrawsFile.h"

namespace kv::app {

namespace fs = std::filesystem;

namespace {

// No draws file comes near this (32767 draws of at most 40 bytes); anything larger is
// not read into memory at all.
constexpr std::uintmax_t kLargestDrawsFile = 4 * 1024 * 1024;

std::string timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

}  // namespace

fs::path drawsFileLocation(std::string_view dataOption, const char* xdgDataHome,
                           const char* home) {
  if (!dataOption.empty()) return fs::path(dataOption);
  if (xdgDataHome && *xdgDataHome && fs::path(xdgDataHome).is_absolute())
    return fs::path(xdgDataHome) / "korvalen" / "draws.csv";
  if (home && *home) return fs::path(home) / ".local" / "share" / "korvalen" / "draws.csv";
  return {};
}

fs::path drawsFileLocation(std::string_view dataOption) {
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    if (const passwd* user = ::getpwuid(::getuid())) home = user->pw_dir;
  }
  return drawsFileLocation(dataOption, std::getenv("XDG_DATA_HOME"), home);
}

std::string LoadedDraws::startupMessage() const {
  return error.value_or("") +
         " Korvalen starts from its built-in draws; the file is kept and will be moved aside"
         " before the first save.";
}

LoadedDraws DrawsStore::load() {
  LoadedDraws loaded{core::DrawHistory::builtIn(), std::nullopt};
  if (file_.empty()) return loaded;
  FileText content = readWholeFile(file_, kLargestDrawsFile, "any file of draws");
  if (!content.text) {
    if (content.error.empty()) return loaded;  // no file yet: nothing saved so far
    damaged_ = true;
    loaded.error = "The draws file " + file_.string() + " cannot be read: " + content.error + ".";
    return loaded;
  }
  core::ParsedDraws parsed = core::parseDrawsFile(*content.text);
  if (parsed.error) {
    damaged_ = true;
    loaded.error = "The draws file " + file_.string() + " is damaged at " +
                   parsed.error->text() + ".";
    return loaded;
  }
  loaded.history = core::DrawHistory::fromArchive(std::move(parsed.records));
  return loaded;
}

std::optional<std::string> DrawsStore::moveDamagedFileAside() {
  const std::string base = file_.string() + ".damaged-" + timestamp();
  for (int n = 1; n < 100; ++n) {
    const fs::path aside = n == 1 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
    if (renameNoReplace(file_, aside) == 0 || errno == ENOENT) {
      // Gone already (the user removed it): nothing left to keep.
      damaged_ = false;
      return std::nullopt;
    }
    if (errno != EEXIST) return errnoText(errno);
  }
  return errnoText(EEXIST);
}

std::optional<std::string> DrawsStore::save(const core::DrawHistory& history) {
  if (file_.empty())
    return std::string("Could not save the draws: no home folder is known; start Korvalen with"
                       " --data FILE");
  const std::string failed = "Could not save the draws to " + file_.string() + ": ";
  if (damaged_) {
    if (auto reason = moveDamagedFileAside())
      return failed + "the damaged file there could not be moved aside (" + *reason + ")";
  }
  if (auto reason =
          writeFileSafely(file_, core::serializeDrawsFile(history.archiveRecords()), stepHook_))
    return failed + *reason;
  return std::nullopt;
}

}  // namespace kv::app
