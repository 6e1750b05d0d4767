// The options of `korvalen report`: one table of them, which reads the command line into
// a request, writes the help, turns the request's dates into draws of the history and
// lists the values a report used.
#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/ReportOutput.h"
#include "core/DrawHistory.h"
#include "core/TicketCheck.h"

namespace kv::app {

// The options a kind takes, as a set of bits; --data and --format go with every kind.
namespace takes {
inline constexpr unsigned Period = 1u << 0;              // --period 2y|1y|6m|3m|6w
inline constexpr unsigned PeriodAll = Period | 1u << 1;  // --period also takes all
inline constexpr unsigned Bonus = 1u << 2;               // --bonus included|excluded
inline constexpr unsigned Number = 1u << 3;              // --number N
inline constexpr unsigned At = 1u << 4;                  // --at DATE
inline constexpr unsigned From = 1u << 5;                // --from DATE
inline constexpr unsigned To = 1u << 6;                  // --to DATE
inline constexpr unsigned Ticket = 1u << 7;              // --ticket N1,...,N6 (no default)
}  // namespace takes

// What the command line asked for; options not given keep these defaults.
struct ReportRequest {
  ReportFormat format = ReportFormat::Text;
  std::string dataFile;    // --data FILE; empty = the default draws file
  int timePeriod = 1;      // TimePeriod 1..5, 6 = all (since the first draw)
  int countedPerDraw = 7;  // 7 with the bonus number, 6 without
  int testedNumber = 1;
  std::optional<std::string> at, from, to;  // dates as typed
  std::optional<core::Ticket> ticket;       // six different numbers, ascending
  std::string ticketsFile;                  // --tickets FILE, in place of --ticket
  std::vector<core::Ticket> tickets;        // its lines
};

struct ParsedReportRequest {
  std::optional<ReportRequest> request;
  std::string error;  // one line, set when request is empty
};

// Reads the options after the kind. Options take their value as the next argument or
// after '=' ("--period 6m", "--period=6m"); each may be given once, and one without a
// default (--ticket) must be.
ParsedReportRequest parseReportOptions(std::string_view kind, unsigned kindTakes,
                                       std::span<const std::string_view> args);

// What a kind computes from: the history and the request, its dates as archive indices.
struct ReportInput {
  const core::DrawHistory& history;
  const ReportRequest& request;
  int at = 0;    // --at, else the last draw
  int from = 0;  // --from, else the first draw
  int to = 0;    // --to, else the last draw
};

// The archive indices of the request's dates; the one-line reason when a date is not a
// draw of the history (naming the nearest draws) or --from comes after --to.
struct ReportDraws {
  int at = 0, from = 0, to = 0;
  std::string error;
};
ReportDraws resolveReportDates(const ReportRequest& request, int archiveCount);

// The kind's options with the values used, given or not, for the report's heading.
std::vector<std::pair<std::string, JsonValue>> reportSettings(const ReportInput& input,
                                                         unsigned kindTakes);

// "--period P, --bonus B": the options of a kind, with or without --data and --format.
std::string reportOptionNames(unsigned kindTakes, bool withCommon);
// The help of every option.
std::string reportOptionsHelp();

// "2y", "1y", "6m", "3m", "6w" for TimePeriod 1..5, "all" for 6.
std::string_view periodName(int timePeriod);

}  // namespace kv::app
