// The command line: what the user asked for, or a one-line reason why it makes no sense.
#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kv::app {

struct Options {
  enum class Mode { Desktop, Headless, Export, Import, Help, Version };
  Mode mode = Mode::Desktop;
  std::string script;      // --headless SCRIPT ("-" = standard input)
  std::string exportFile;  // --export FILE ("-" = standard output)
  std::string importFile;  // --import FILE: published results to add to the draws file
  std::string dataFile;    // --data FILE; empty = the default draws file
  int scale = 0;           // --scale N; 0 = chosen from the display
};

inline constexpr int kMaxScale = 8;

struct ParsedOptions {
  std::optional<Options> options;
  std::string error;  // one line, set when options is empty
};

// Parses the arguments after the program name. Options take their value as the next
// argument or after '=' ("--scale 2", "--scale=2").
ParsedOptions parseOptions(std::span<const std::string_view> args);
ParsedOptions parseOptions(int argc, char** argv);

// The text of --help.
std::string helpText();

}  // namespace kv::app
