// Builds the application, the shared values over the draw history, and the main window.
#include "app/Program.h"

#include <string>
#include <utility>

#include "platform/Font.h"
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
  state_.files = &files_;
  app_.setTextVariable("VERSION", std::string(programVersion()));
  mainWindow_ = &ui::createMainWindow(app_, state_);
}

}  // namespace kv::app
