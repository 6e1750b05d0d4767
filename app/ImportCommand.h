// korvalen --import FILE: appends the published draws that come after the last stored one
// to the draws file, after checking the whole file against the history; a file with any
// fault changes nothing.
//
// How main uses it: for --import return `importResults(options.importFile,
// options.dataFile, std::cout, std::cerr)` as the exit code: 0 when the
// draws were imported or none was new (the one-line summary is on `out`), 1 when nothing
// could be imported (the reason, with the file and line, is on `err`).
#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace kv::app {

// A results file holding every draw up to the archive's limit, each beside a few extra
// draws of the day, stays far below this.
inline constexpr std::uintmax_t kLargestResultsFile = 16 * 1024 * 1024;

// `dataOption` is --data (empty: the default draws file; a missing file: the built-in
// history). The import holds the draws file's lock from reading to writing it; while any
// other run holds it (a desktop window, whose next save would write its own history over
// the imported draws, or a headless run) the import is refused.
int importResults(std::string_view resultsFile, std::string_view dataOption, std::ostream& out,
                  std::ostream& err);

}  // namespace kv::app
