// korvalen lines ... and korvalen wheel ...: many lines at once, random ones kept to filters
// or a wheel over a pool with a proven guarantee, printed with the exact chance per draw
// of each prize class beside as many random lines, and what they won over the stored draws.
//
// How main uses it: when the first argument is kLinesCommand or kWheelCommand, return
// `runLines` / `runWheel` (the arguments after it, std::cout, std::cerr) as the exit code:
// 0 printed (or the help), 1 the draws file could not be read or the answer not written,
// 2 a mistake in the command or a request no set of lines can meet; every error is one line.
#pragma once
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace kv::app {

inline constexpr std::string_view kLinesCommand = "lines";
inline constexpr std::string_view kWheelCommand = "wheel";
inline constexpr int kMostLines = 100;

int runLines(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
int runWheel(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

// The lines of `korvalen --help` that name the two commands.
std::string lineCommandsSummary();

}  // namespace kv::app
