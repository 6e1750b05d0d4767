// Reading and writing the tickets file's text, with the draws file's care: every fault is
// reported with its line and a reason, and nothing half-read is returned.
#include "core/TicketsFile.h"

#include <array>

#include "core/CsvFields.h"

namespace kv::core {

namespace {

ParsedTickets failure(int line, std::string reason) {
  return ParsedTickets{{}, DrawsFileError{line, std::move(reason)}};
}

std::optional<std::string> parseTicketLine(std::string_view line, Ticket& ticket) {
  CsvFields fields(CsvFields::Quotes::Plain);
  fields.split(line);
  if (fields.size() != kTicketNumbers)
    return "expected 6 numbers but found " + std::to_string(fields.size()) + " fields";
  std::array<int, kTicketNumbers> numbers{};
  for (size_t k = 0; k < fields.size(); ++k) {
    std::uint8_t number = 0;
    if (auto reason = parseLotteryNumber(fields[k], number)) return reason;
    numbers[k] = number;
  }
  TicketOrReason made = makeTicket(numbers);
  if (!made.ticket) return made.reason;
  ticket = *made.ticket;
  return std::nullopt;
}

}  // namespace

ParsedTickets parseTicketsFile(std::string_view text, int most) {
  ParsedTickets parsed;
  ValueLines lines(text, kTicketsFileHeader);
  std::string_view line;
  while (lines.next(line)) {
    std::optional<std::string> reason = nonTextReason(line);
    if (!reason && static_cast<int>(parsed.tickets.size()) == most)
      reason = "the file holds more than " + std::to_string(most) + " lines of numbers";
    Ticket ticket{};
    if (!reason) reason = parseTicketLine(line, ticket);
    if (reason) return failure(lines.number(), std::move(*reason));
    parsed.tickets.push_back(ticket);
  }
  if (lines.error()) return failure(lines.error()->line, lines.error()->reason);
  return parsed;
}

std::string serializeTicketsFile(const std::vector<Ticket>& tickets) {
  std::string text(kTicketsFileHeader);
  text += '\n';
  for (const Ticket& ticket : tickets) {
    for (size_t k = 0; k < ticket.size(); ++k) {
      if (k > 0) text += ',';
      text += std::to_string(ticket[k]);
    }
    text += '\n';
  }
  return text;
}

}  // namespace kv::core
