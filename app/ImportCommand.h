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
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/DrawsStore.h"
#include "core/DrawRecord.h"
#include "core/PublishedResults.h"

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

// The steps of the import that the window's import shares. First the results file, read
// and parsed: its rows, or the refusal naming the file, its line and the reason.
struct ResultsFile {
  std::optional<core::PublishedResults> results;
  std::string error;
};
ResultsFile readResultsFile(const std::filesystem::path& file);
// The same for a text already in memory; `name` stands for the file in the refusal.
ResultsFile resultsFromText(const std::string& name, std::string_view text);

// The draws file's lock taken for an import (or a download, `doing` says which) for as
// long as the store lives; the refusal to print when another run holds it.
std::optional<std::string> lockForImport(DrawsStore& store, std::string_view doing);

// Then its rows checked against the stored draws (`storedIn` says where they are kept).
struct ResultsMerge {
  enum class Outcome { Added, NothingNew, Refused };
  Outcome outcome = Outcome::Refused;
  std::vector<core::DrawRecord> archive;  // Added: the stored draws, then the new ones
  // The summary line ("imported ...", "nothing to import: ...") or the refusal.
  std::string line;
};
ResultsMerge mergeResults(const std::filesystem::path& file, const core::PublishedResults& results,
                          const std::vector<core::DrawRecord>& stored, const std::string& storedIn);
// What every refusal of the command line ends with: nothing was written.
inline const std::string kNothingImported = "; nothing was imported";

// A merge's draws written into the store it was made against: the line to print instead
// of the summary when the merge was refused or the save failed.
std::optional<std::string> saveMerge(DrawsStore& store, ResultsMerge& merged);

// Both steps.
ResultsMerge mergeResultsFile(const std::filesystem::path& file,
                              const std::vector<core::DrawRecord>& stored, const std::string& storedIn);

}  // namespace kv::app
