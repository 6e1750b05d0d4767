// A file of lines in the tickets-file format, of any length up to kMostCheckedLines, read
// for `korvalen check --tickets` and `korvalen report check --tickets`.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "core/TicketCheck.h"

namespace kv::app {

inline constexpr int kMostCheckedLines = 10000;

struct TicketLines {
  std::vector<core::Ticket> lines;
  std::string error;  // one line naming the file (and the line of the fault); set on failure
};
TicketLines readTicketLines(const std::filesystem::path& file);

}  // namespace kv::app
