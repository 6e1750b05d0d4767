#include "app/TicketLinesFile.h"

#include "app/SafeFile.h"
#include "core/TicketsFile.h"

namespace kv::app {

TicketLines readTicketLines(const std::filesystem::path& file) {
  // A line of six numbers takes at most 18 bytes; far beyond that is no file of lines.
  const FileText content = readWholeFile(file, 64 * 1024 * 1024, "any file of lines");
  if (!content.text) {
    if (!content.error.empty()) return {{}, "cannot read " + file.string() + ": " + content.error};
    return {{}, "there is no file " + file.string()};
  }
  const core::ParsedTickets parsed = core::parseTicketsFile(*content.text, kMostCheckedLines);
  if (parsed.error)
    return {{}, file.string() + ", line " + std::to_string(parsed.error->line) + ": " + parsed.error->reason};
  if (parsed.tickets.empty()) return {{}, file.string() + " holds no lines of numbers"};
  return {parsed.tickets, {}};
}

}  // namespace kv::app
