// The command-line side of the draws file: binding saves to the store, and --export.
#include "app/DataCommands.h"

#include "app/SafeFile.h"
#include "core/DrawsFile.h"

namespace kv::app {

std::function<std::optional<std::string>(const core::DrawHistory&)> persistTo(DrawsStore& store) {
  return [&store](const core::DrawHistory& history) { return store.save(history); };
}

int exportDraws(std::string_view dataOption, std::string_view exportFile, std::ostream& out,
                std::ostream& err) {
  DrawsStore store(drawsFileLocation(dataOption));
  LoadedDraws loaded = store.load();
  if (loaded.error) {
    err << "korvalen: " << *loaded.error << '\n';
    return 1;
  }
  const std::string text = core::serializeDrawsFile(loaded.history.archiveRecords());
  if (exportFile == "-") {
    out << text << std::flush;
    if (!out) {
      err << "korvalen: could not write the draws to standard output\n";
      return 1;
    }
    return 0;
  }
  if (auto reason = writeFileSafely(std::filesystem::path(exportFile), text)) {
    err << "korvalen: could not write the draws to " << exportFile << ": " << *reason << '\n';
    return 1;
  }
  return 0;
}

}  // namespace kv::app
