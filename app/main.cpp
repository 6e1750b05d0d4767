// The program's entry: the command line, the single-instance test of the desktop
// program, the draws file, then the desktop window or a headless run.
#include <cstdio>
#include <exception>
#include <fstream>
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
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlBackend.h"

namespace {

using kv::app::Options;

// The draws file is read before the first window shows; a damaged one is reported
// over the main window and the program goes on with the built-in history.
int runProgram(const Options& options) {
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
  kv::platform::SdlBackend backend(options.scale);
  return backend.run(program.app());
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
