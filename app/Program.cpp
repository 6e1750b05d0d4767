// Builds the application, the shared values over the draw history, and the main window.
#include "app/Program.h"

#include <string>
#include <utility>

#include "platform/Font.h"
#include "platform/Resources.h"

namespace kv::app {

std::string_view programVersion() { return KV_VERSION; }
std::string_view desktopId() { return KV_DESKTOP_ID; }

Program::Program(core::DrawHistory history, std::optional<std::uint64_t> fixedSeed, int scale)
    : history_(std::move(history)),
      state_(history_),
      app_(platform::Resources::embedded(), platform::Font::system(scale)) {
  if (fixedSeed) state_.randomSeed = [seed = *fixedSeed] { return seed; };
  app_.setTextVariable("VERSION", std::string(programVersion()));
  mainWindow_ = &ui::createMainWindow(app_, state_);
}

}  // namespace kv::app
