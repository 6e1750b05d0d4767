// Parsing of the command line from one table of options, which also writes --help.
#include "app/Options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <utility>
#include <vector>

#include "app/CheckCommand.h"
#include "app/CommandLine.h"
#include "app/HttpsGet.h"
#include "app/LineCommands.h"
#include "app/Report.h"

namespace kv::app {
namespace {

using Mode = Options::Mode;

struct OptionRow {
  std::string_view name;
  std::string_view valueName;  // empty: the option takes no value
  // An empty text keeps the option working but leaves it out of --help, as with --stall-limit.
  std::string_view help;
  // Applies the option; returns an error text or empty.
  std::string (*apply)(Options&, std::string_view value);
};

// Desktop stands for "no action chosen yet", so the first action is accepted and a different
// second one is refused: --import after --export fails, naming --import. The same action twice
// passes.
std::string setMode(Options& o, Mode mode, std::string_view name) {
  if (o.mode != Mode::Desktop && o.mode != mode)
    return std::string(name) + " cannot be combined with another action";
  o.mode = mode;
  return {};
}

// Shared by --scale and the environment variables, so both accept the same values. The whole text
// must be the number: "2" passes, while "2x", "1.5" and "0" do not.
std::optional<int> wholeScale(std::string_view value) {
  int n = 0;
  const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
  if (ec != std::errc{} || end != value.data() + value.size() || n < 1 || n > kMaxScale)
    return std::nullopt;
  return n;
}

std::string parseScale(Options& o, std::string_view value) {
  const std::optional<int> n = wholeScale(value);
  if (!n)
    return "--scale needs a whole number from 1 to " + std::to_string(kMaxScale) + ", not '" +
           std::string(value) + "'";
  o.scale = *n;
  return {};
}

// One row per option; a new action (an import, say) is one more row and one more Mode.
constexpr std::array<OptionRow, 11> kOptions{{
    {"--headless", "SCRIPT",
     "run without a display from a script of events ('-' = standard input)",
     [](Options& o, std::string_view v) {
       o.script = std::string(v);
       return setMode(o, Mode::Headless, "--headless");
     }},
    {"--lenient", "",
     "with --headless: a script line that does nothing is noted, not a failure",
     [](Options& o, std::string_view) {
       // Only noted here; parseOptions checks it against the mode after all options are read, so
       // --lenient may stand before --headless.
       o.lenient = true;
       return std::string();
     }},
    {"--data", "FILE", "read and save the draws in FILE instead of the default draws file",
     [](Options& o, std::string_view v) {
       o.dataFile = std::string(v);
       return std::string();
     }},
    {"--export", "FILE",
     "write the draw history in the draws-file format ('-' = standard output) and exit",
     [](Options& o, std::string_view v) {
       o.exportFile = std::string(v);
       return setMode(o, Mode::Export, "--export");
     }},
    {"--import", "FILE",
     "add the new draws of a results file (draws CSV or official export) to the draws file",
     [](Options& o, std::string_view v) {
       o.importFile = std::string(v);
       return setMode(o, Mode::Import, "--import");
     }},
    {"--source", "URL",
     "download the results from URL (https only) instead of the lottery's address",
     [](Options& o, std::string_view v) {
       if (!isHttpsAddress(v))
         return "--source needs an https:// address, not '" + std::string(v) + "'";
       o.source = std::string(v);
       return std::string();
     }},
    {"--ca-file", "FILE",
     "trust the certificates of the PEM bundle FILE for downloads (default: the system's)",
     [](Options& o, std::string_view v) {
       o.caFile = std::string(v);
       return std::string();
     }},
    // For the tests of a server that stops sending: the limit may only be made shorter.
    {"--stall-limit", "SECONDS", "",
     [](Options& o, std::string_view v) {
       long n = 0;
       const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
       if (ec != std::errc{} || end != v.data() + v.size() || n < 1 || n > kStallSeconds)
         return "--stall-limit needs a whole number from 1 to " + std::to_string(kStallSeconds) +
                ", not '" + std::string(v) + "'";
       o.stallSeconds = n;
       return std::string();
     }},
    {"--scale", "N",
     "draw the window N times as large (default: the most that fits the screen)",
     parseScale},
    {"--help", "", "show this text and exit",
     [](Options& o, std::string_view) { return setMode(o, Mode::Help, "--help"); }},
    {"--version", "", "show the version and exit",
     [](Options& o, std::string_view) { return setMode(o, Mode::Version, "--version"); }},
}};

// The one-letter spellings of the options every program has.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kShortNames{{
    {"-h", "--help"},
    {"-V", "--version"},
}};

std::string_view shortNameOf(std::string_view name) {
  for (const auto& [shortName, longName] : kShortNames)
    if (longName == name) return shortName;
  return {};
}

const OptionRow* findOption(std::string_view name) {
  for (const auto& option : kOptions)
    if (option.name == name) return &option;
  return nullptr;
}

// The options are left empty together with the error, so a caller cannot go on with half-read
// ones.
ParsedOptions failure(std::string text) { return {std::nullopt, std::move(text)}; }

}  // namespace

// Splits the arguments by the rules of the table, applies each option in the order given and
// returns the first mistake found. Checks that involve two options come last.
ParsedOptions parseOptions(std::span<const std::string_view> args) {
  Options options;
  size_t first = 0;
  // The word counts as the command only in first place. Setting the mode before the options are
  // read makes setMode refuse an action such as --import after it, while --source, --ca-file and
  // --data still combine with it.
  if (!args.empty() && args[0] == kUpdateCommand) {
    options.mode = Mode::Update;
    first = 1;
  }
  const CommandRules rules{[](std::string_view name) {
                             const OptionRow* row = findOption(name);
                             return row ? OptionShape{true, row->valueName, {}} : OptionShape{};
                           },
                           "--help", false, kShortNames};
  const SplitArguments split = splitArguments(args.subspan(first), rules);
  if (!split.error.empty()) return failure(split.error);
  // findOption is not tested for null here: splitArguments is relied on to pass only names that
  // the rules above found in the same table, with short names already replaced by long ones.
  for (const Argument& arg : split.arguments)
    if (std::string error = findOption(arg.name)->apply(options, arg.value); !error.empty())
      return failure(std::move(error));
  if (options.lenient && options.mode != Mode::Headless)
    return failure("--lenient goes with --headless only");
  return {options, {}};
}

// Skips the program name. With an argc of 0 there is none to skip, and stepping over it would put
// the start of the range past its end. The views point into argv, but the options read copy their
// values into strings.
ParsedOptions parseOptions(int argc, char** argv) {
  std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  return parseOptions(args);
}

// Looks at --scale first, then KORVALEN_SCALE, then GDK_SCALE, and takes the first usable value.
// --scale accepts nothing below 1, so a positive value means it was given.
ScaleRequest scaleRequest(const Options& options, const char* korvalenScale, const char* gdkScale) {
  if (options.scale > 0) return {options.scale, "--scale " + std::to_string(options.scale), {}, {}};
  ScaleRequest request;
  for (const auto& [name, value] : {std::pair{"KORVALEN_SCALE", korvalenScale},
                                    std::pair{"GDK_SCALE", gdkScale}}) {
    // A variable that is unset or empty is skipped without a note.
    if (!value || !*value) continue;
    if (const std::optional<int> n = wholeScale(value)) {
      request.scale = *n;
      request.from = std::string(name) + "=" + value;
      return request;
    }
    // Only the first unusable value is noted, and the search goes on. With KORVALEN_SCALE=abc and
    // GDK_SCALE=2 the scale is 2 and the note speaks of KORVALEN_SCALE=abc; if both are unusable,
    // the scale keeps its default.
    if (request.note.empty()) {
      request.passedOver = std::string(name) + "=" + value;
      request.note = request.passedOver + " is not a whole number from 1 to " +
                     std::to_string(kMaxScale) + "; it is passed over";
    }
  }
  return request;
}

// The option lines come from kOptions, so a new row appears by itself. The usage lines and --lang
// are written by hand and need their own change.
std::string helpText() {
  std::string text =
      "Usage: korvalen [OPTION]...\n"
      "       korvalen check N1 N2 N3 N4 N5 N6 [OPTION]...\n"
      "       korvalen lines --count N [OPTION]...\n"
      "       korvalen wheel --pool N,N,... --guarantee TifM [OPTION]...\n"
      "       korvalen report KIND [OPTION]...\n"
      "       korvalen update [--source URL] [--ca-file FILE] [--data FILE]\n"
      "Analyses the results of the Canadian Lotto 6/49. With no option it opens the desktop\n"
      "window; only one copy runs on a draws file at a time.\n\n";
  for (const auto& option : kOptions) {
    if (option.help.empty()) continue;
    const std::string_view shortName = shortNameOf(option.name);
    // Six spaces are as wide as "  -h, ", so the long names line up with or without a short one.
    std::string left = shortName.empty() ? "      " : "  " + std::string(shortName) + ", ";
    left += option.name;
    if (!option.valueName.empty()) left += " " + std::string(option.valueName);
    // The help text starts at column 26, or two spaces after a longer left part. "      --scale N"
    // has 15 characters and is padded to 26; one of 30 would grow to 32.
    left.resize(std::max<size_t>(left.size() + 2, 26), ' ');
    text += left + std::string(option.help) + "\n";
  }
  // Taken before any command is parsed (app/Language.h), so it has no row of the table.
  text +=
      "      --lang en|fr        the language of the windows, messages and reports (default: the one chosen in\n"
      "                          the About menu, else French when LANGUAGE, LC_ALL, LC_MESSAGES or LANG says fr)\n";
  text +=
      "\nThe draws are kept in $XDG_DATA_HOME/korvalen/draws.csv (else\n"
      "~/.local/share/korvalen/draws.csv) unless --data names another file.\n"
      "\nupdate downloads the published results (one HTTPS GET, nothing else is sent) and adds\n"
      "their new draws to the draws file as --import does.\n";
  return text + checkSummary() + lineCommandsSummary() + reportSummary();
}

}  // namespace kv::app
