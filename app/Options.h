// The command line: what the user asked for, or a one-line reason why it makes no sense.
#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kv::app {

struct Options {
  enum class Mode { Desktop, Headless, Export, Import, Update, Help, Version };
  Mode mode = Mode::Desktop;
  std::string script;      // --headless SCRIPT ("-" = standard input)
  bool lenient = false;    // --lenient: a script line that does nothing is only noted
  std::string exportFile;  // --export FILE ("-" = standard output)
  std::string importFile;  // --import FILE: published results to add to the draws file
  std::string dataFile;    // --data FILE; empty = the default draws file
  int scale = 0;           // --scale N; 0 = chosen from the display
  // Where `korvalen update` and the Draws menu download the results from (--source URL,
  // https only; empty = the default address) and the certificates they trust (--ca-file
  // FILE; empty = KORVALEN_CA_FILE, else the system's store).
  std::string source;
  std::string caFile;
  long stallSeconds = 0;   // --stall-limit SECONDS, for tests: at most the default; 0 = it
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

// The command word of the download ("korvalen update [OPTION]...").
inline constexpr std::string_view kUpdateCommand = "update";

// The window's enlargement asked for: --scale, else KORVALEN_SCALE, else GDK_SCALE (the
// desktop's own setting); 0 = as large as the display allows. `from` names where it came
// from, for messages; a setting that is not a factor from 1 to kMaxScale is passed over
// with a one-line note.
struct ScaleRequest {
  int scale = 0;
  std::string from;
  std::string note;
  std::string passedOver;  // the setting the note is about ("GDK_SCALE=x")
};
ScaleRequest scaleRequest(const Options& options, const char* korvalenScale, const char* gdkScale);

// The text of --help.
std::string helpText();

}  // namespace kv::app
