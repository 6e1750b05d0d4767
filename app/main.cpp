// The program's entry: the command line, the single-instance test of the desktop
// program, the draws file, then the desktop window or a headless run.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <memory>
#include <string>
#include <iostream>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "app/CheckCommand.h"
#include "app/DataCommands.h"
#include "app/DrawsStore.h"
#include "app/ImportCommand.h"
#include "app/Options.h"
#include "app/Program.h"
#include "app/SingleInstance.h"
#include "platform/Font.h"
#include "platform/WindowScale.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlBackend.h"

namespace {

using kv::app::Options;

// The window's factor: the one asked for (or the largest that fits), never one at which
// the window would not fit the screen.
int desktopScale(const Options& options, const kv::platform::Rect& usable) {
  const kv::app::ScaleRequest request =
      kv::app::scaleRequest(options, std::getenv("KORVALEN_SCALE"), std::getenv("GDK_SCALE"));
  if (!request.note.empty()) std::fprintf(stderr, "korvalen: %s\n", request.note.c_str());
  const kv::platform::ScaleChoice choice =
      kv::platform::chooseScale(request.scale, usable.width(), usable.height());
  if (choice.reduced)
    std::fprintf(stderr, "korvalen: %s does not fit the %d x %d screen area; using scale %d\n",
                 request.from.c_str(), usable.width(), usable.height(), choice.scale);
  return choice.scale;
}

// The draws file is read before the first window shows; a damaged one is reported
// over the main window and the program goes on with the built-in history.
int runProgram(const Options& options) {
  // The desktop window's size is known before anything is drawn for it.
  std::unique_ptr<kv::platform::SdlBackend> desktop;
  if (options.mode == Options::Mode::Desktop) {
    // A missing face is said before anything else: without it nothing can be drawn.
    kv::platform::Font::system();
    std::string why;
    desktop = kv::platform::SdlBackend::connect(&why);
    if (!desktop) {
      std::fprintf(stderr, "korvalen: %s\n", why.c_str());
      return 1;
    }
    desktop->setScale(desktopScale(options, desktop->usableArea()));
  }
  kv::app::DrawsStore store(kv::app::drawsFileLocation(options.dataFile));
  kv::app::LoadedDraws loaded = store.load();
  kv::app::Program program(std::move(loaded.history));
  program.state().persist = kv::app::persistTo(store);
  if (loaded.error)
    program.app().messageBox(kv::app::kDrawsFileCaption, loaded.startupMessage());
  if (options.mode == Options::Mode::Headless) {
    std::ifstream file;
    std::istream* script = &std::cin;
    if (options.script != "-") {
      file.open(options.script);
      if (!file) {
        std::fprintf(stderr, "korvalen: cannot read the script %s\n", options.script.c_str());
        return 1;
      }
      script = &file;
    }
    kv::platform::HeadlessBackend backend(*script, std::cerr);
    return backend.run(program.app());
  }
  return desktop->run(program.app());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && argv[1] == kv::app::kCheckCommand)
    return kv::app::runCheck(std::vector<std::string_view>(argv + 2, argv + argc), std::cout,
                             std::cerr);
  const kv::app::ParsedOptions parsed = kv::app::parseOptions(argc, argv);
  if (!parsed.options) {
    std::fprintf(stderr, "korvalen: %s\n", parsed.error.c_str());
    return 2;
  }
  const Options& options = *parsed.options;
  switch (options.mode) {
    case Options::Mode::Help:
      std::fputs(kv::app::helpText().c_str(), stdout);
      return 0;
    case Options::Mode::Version:
      std::printf("korvalen %.*s\n", static_cast<int>(kv::app::programVersion().size()),
                  kv::app::programVersion().data());
      return 0;
    case Options::Mode::Export:
      return kv::app::exportDraws(options.dataFile, options.exportFile, std::cout, std::cerr);
    case Options::Mode::Import:
      return kv::app::importResults(options.importFile, options.dataFile,
                                    kv::app::defaultLockPath(), std::cout, std::cerr);
    case Options::Mode::Desktop:
    case Options::Mode::Headless:
      break;
  }
  // Only the desktop program is single; scripted runs may go side by side with it.
  std::optional<kv::app::InstanceLock> lock;
  if (options.mode == Options::Mode::Desktop) {
    lock.emplace(kv::app::defaultLockPath());
    if (lock->status() == kv::app::InstanceLock::Status::HeldElsewhere) return 0;
  }
  try {
    return runProgram(options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "korvalen: %s\n", e.what());
    return 1;
  }
}
