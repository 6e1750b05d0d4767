// Builds the application, the shared values over the draw history, and the main window.
#include "app/Program.h"

#include <string>
#include <utility>

#include "app/ImportCommand.h"
#include "app/Language.h"
#include "app/SafeFile.h"
#include "platform/Font.h"
#include "platform/Translate.h"
#include "resources/ProgramResources.h"
#include "ui/RequiredResources.h"

namespace kv::app {

std::string_view programVersion() { return KV_VERSION; }
std::string_view desktopId() { return KV_DESKTOP_ID; }

namespace {

// The built-in resources, checked once for everything the windows look up by name.
const platform::Resources& checkedResources() {
  static const platform::Resources& checked = []() -> const platform::Resources& {
    const platform::Resources& r = resources::program();
    r.checkComplete(ui::requiredMenus(), ui::requiredDialogs());
    return r;
  }();
  return checked;
}

}  // namespace

Program::Program(core::DrawHistory history, std::optional<std::uint64_t> fixedSeed, int scale)
    : history_(std::move(history)),
      state_(history_),
      app_(checkedResources(), platform::Font::system(), scale) {
  if (fixedSeed) state_.randomSeed = [seed = *fixedSeed] { return seed; };
  // The windows read and write the user's files as the command line does.
  state_.mergeResultsFile = [](const std::vector<core::DrawRecord>& stored, const std::string& file) {
    ResultsMerge merged = app::mergeResultsFile(file, stored, "the history");
    ui::MergedResults out;
    if (merged.outcome == ResultsMerge::Outcome::Added) out.archive = std::move(merged.archive);
    // In the user's language now, while the file's name is known.
    out.message = platform::shownAsIs(trNaming(merged.line, {file}));
    return out;
  };
  state_.writeUserFile = [](const std::string& file, std::string_view bytes) {
    return writeOutputFile(file, bytes);
  };
  app_.setTextVariable("VERSION", std::string(programVersion()));
  mainWindow_ = &ui::createMainWindow(app_, state_);
}

}  // namespace kv::app
