// The tickets file: the player's lines as CSV text, one line a ticket, and back. Only text
// here; reading and writing the file is the application's business.
//
//   n1,n2,n3,n4,n5,n6
//   1,3,6,11,27,47
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DrawsFile.h"
#include "core/TicketCheck.h"

namespace kv::core {

inline constexpr std::string_view kTicketsFileHeader = "n1,n2,n3,n4,n5,n6";
// The most lines a player keeps.
inline constexpr int kMostTickets = 10;

struct ParsedTickets {
  std::vector<Ticket> tickets;          // empty when error is set
  std::optional<DrawsFileError> error;  // the first fault found, with its line (1 = header)
};

// Accepts exactly the header and up to `most` lines of six different numbers 1..49
// (in any order; each ticket comes back ascending). CRLF line ends, a missing final line end,
// blank lines at the end and a leading UTF-8 byte order mark are accepted; blanks around a
// field are ignored.
ParsedTickets parseTicketsFile(std::string_view text, int most = kMostTickets);

// The file for `tickets`; parseTicketsFile gives them back.
std::string serializeTicketsFile(const std::vector<Ticket>& tickets);

}  // namespace kv::core
