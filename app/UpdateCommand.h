// korvalen update: the published results downloaded and merged into the draws file as
// --import merges a file: the whole download checked first, the same summary line, the
// same lock and refusals, nothing written on any fault.
//
// How main uses it: for Mode::Update return `updateResults(settings, options.dataFile,
// std::cout, std::cerr)`: 0 when draws were added or none was new, 1 when nothing could
// be added (the reason on `err`).
#pragma once
#include <ostream>
#include <string_view>

#include "app/ResultsDownload.h"

namespace kv::app {

int updateResults(const DownloadSettings& settings, std::string_view dataOption, std::ostream& out,
                  std::ostream& err);

}  // namespace kv::app
