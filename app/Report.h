// korvalen report KIND [OPTION]...: an analysis of the draws on standard output, as text,
// CSV or JSON, with the numbers the windows show. It reads the draws file as the program
// does and writes nothing.
//
// How main uses it: when the first argument is kReportCommand, return
// `runReport(the arguments after it, std::cout, std::cerr)` as the exit code: 0 printed
// (or the help), 1 the draws file could not be read or the report not written, 2 a
// mistake in the command (an unknown kind, a bad option, a date that is not a draw).
#pragma once
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "core/DrawHistory.h"

namespace kv::app {

inline constexpr std::string_view kReportCommand = "report";

int runReport(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
// The same on a given history; --data is then ignored.
int runReport(std::span<const std::string_view> args, const core::DrawHistory& history,
              std::ostream& out, std::ostream& err);

// The text of `korvalen report --help`: the kinds and the options.
std::string reportHelpText();
// The lines of `korvalen --help` that name the reports.
std::string reportSummary();

}  // namespace kv::app
