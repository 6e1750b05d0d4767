// The draws file on the command line: which history a run starts from, how its saves
// reach the file, and --export.
//
// How main uses these: for a window run (desktop or --headless) build
// `DrawsStore store(drawsFileLocation(options.dataFile))` and `LoadedDraws loaded =
// store.load()`, start the Program on `std::move(loaded.history)`, and when
// `loaded.error` is set show `messageBox(kDrawsFileCaption, loaded.startupMessage())`
// once the main window is up (the run goes on, on the built-in history); then set
// `program.state().persist = persistTo(store)`; the store must outlive the program. For
// --export return `exportDraws(options.dataFile, options.exportFile, std::cout,
// std::cerr)` as the exit code: 0 written, 1 when the draws file is damaged or the
// export cannot be written (the reason is on `err`, and no export file is left behind).
#pragma once
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "app/DrawsStore.h"
#include "core/DrawHistory.h"

namespace kv::app {

inline constexpr std::string_view kDrawsFileCaption = "Draws File";

// The AppState::persist callback: saves the history through `store`.
std::function<std::optional<std::string>(const core::DrawHistory&)> persistTo(DrawsStore& store);

// Writes the archive of the draws file named by --data (empty: the default location; a
// missing file: the built-in history) to `exportFile` in the draws-file format, "-" being
// `out`. A file is written whole or not at all.
int exportDraws(std::string_view dataOption, std::string_view exportFile, std::ostream& out,
                std::ostream& err);

}  // namespace kv::app
