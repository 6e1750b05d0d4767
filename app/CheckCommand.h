// korvalen check N1 N2 N3 N4 N5 N6 [--data FILE] [--since DATE] [--format text|json]: one
// ticket against the draw history, the count of draws in each prize class and its best
// match, on standard output. It reads the draws file as the program does and writes nothing.
//
// How main uses it: when the first argument is kCheckCommand, return `runCheck(the
// arguments after it, std::cout, std::cerr)` as the exit code: 0 printed (or the help),
// 1 the draws file could not be read or the answer not written, 2 a mistake in the
// command (not a ticket, a bad option or date); every error is one line on `err`.
#pragma once
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace kv::app {

inline constexpr std::string_view kCheckCommand = "check";

int runCheck(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

// The lines of `korvalen --help` that name the check.
std::string checkSummary();

}  // namespace kv::app
