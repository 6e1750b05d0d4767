// The rules every command reads its arguments by: the shared splitter against a small
// table, and each command of the program keeping to them (an option given twice is a
// mistake wherever it is given).
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/CheckCommand.h"
#include "app/CommandLine.h"
#include "app/Options.h"
#include "app/Report.h"

namespace kv::app {
namespace {

std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// "--name=value" for each argument, "name" for an operand; or the error.
std::string splitText(const std::string& line, bool operands) {
  // -s is a second spelling of --switch, so giving both is giving one option twice, and the error
  // names the long form.
  constexpr std::array<std::pair<std::string_view, std::string_view>, 1> shortNames{
      {{"-s", "--switch"}}};
  // A shape says whether the option is known, what its value is called (empty when it takes none)
  // and the text to refuse it with, if any. The default shape makes the option unknown.
  const CommandRules rules{[](std::string_view name) {
                             if (name == "--file") return OptionShape{true, "FILE", {}};
                             if (name == "--switch") return OptionShape{true, "", {}};
                             if (name == "--later") return OptionShape{true, "N", "not here"};
                             return OptionShape{};
                           },
                           "tool --help", operands, shortNames};
  const std::vector<std::string> owned = words(line);
  // The views point into owned, so it has to outlive the splitting and the joining below.
  const std::vector<std::string_view> args(owned.begin(), owned.end());
  const SplitArguments split = splitArguments(args, rules);
  // An error stands alone: arguments split before it are not shown.
  if (!split.error.empty()) return "error: " + split.error;
  std::string text;
  for (const Argument& a : split.arguments)
    text += (text.empty() ? "" : " ") +
            (a.name.empty() ? std::string(a.value) : std::string(a.name) + "=" + std::string(a.value));
  return text;
}

TEST(CommandLine, TheSharedRules) {
  struct Case {
    const char* line;
    bool operands;
    const char* split;
  };
  // The less obvious rows: a lone - is a value after --file but an unexpected argument by itself
  // when operands are off; a following --switch is not taken as the value of --file; and with
  // operands on, -5 is an operand rather than an option, while --other stays an error.
  const Case cases[] = {
      {"--file a.csv --switch", false, "--file=a.csv --switch="},
      {"--file=a.csv -s", false, "--file=a.csv --switch="},
      {"--file -", false, "--file=-"},
      {"--file", false, "error: --file needs FILE"},
      {"--file --switch", false, "error: --file needs FILE"},
      {"--file=", false, "error: --file needs FILE"},
      {"--switch=yes", false, "error: --switch takes no value"},
      {"--file a --file b", false, "error: --file is given twice"},
      {"--file=a --file b", false, "error: --file is given twice"},
      {"-s --switch", false, "error: --switch is given twice"},
      {"--later 3", false, "error: not here"},
      {"--other", false, "error: unknown option '--other' (try tool --help)"},
      {"--other=1", false, "error: unknown option '--other' (try tool --help)"},
      {"-x", false, "error: unknown option '-x' (try tool --help)"},
      {"word", false, "error: unexpected argument 'word' (try tool --help)"},
      {"-", false, "error: unexpected argument '-' (try tool --help)"},
      {"1 -5 --file a 6", true, "1 -5 --file=a 6"},
      {"1 --other", true, "error: unknown option '--other' (try tool --help)"},
  };
  for (const Case& c : cases) EXPECT_EQ(splitText(c.line, c.operands), c.split) << c.line;
}

// Every command of the program: each of these is exit code 2 with the option named.
TEST(CommandLine, EveryCommandRefusesAnOptionGivenTwice) {
  struct Case {
    const char* line;
    const char* option;
  };
  // The pairs mix the --name value and --name=value forms, and one repeats the very same value, so
  // a repeat has to be refused whether or not the values agree.
  const Case cases[] = {
      {"--export - --export -", "--export"},
      {"--data a.csv --data=b.csv --export -", "--data"},
      {"--scale 2 --scale 3", "--scale"},
      {"check 1 2 3 4 5 6 --format json --format text", "--format"},
      {"check 1 2 3 4 5 6 --since 1990-01-03 --since=1991-01-05", "--since"},
      {"check --data a.csv 1 2 3 4 5 6 --data a.csv", "--data"},
      {"report frequency --period 2y --period=1y", "--period"},
      {"report check --ticket 1,2,3,4,5,6 --ticket 1,2,3,4,5,7", "--ticket"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::vector<std::string> owned = words(c.line);
    std::vector<std::string_view> args(owned.begin(), owned.end());
    const std::string expected = std::string(c.option) + " is given twice";
    std::ostringstream out, err;
    // The first word picks the reader: check and report run on the words after it, and any other
    // line goes whole to parseOptions. That one returns its error without the "korvalen: " prefix
    // and the line end that the commands print.
    if (args[0] == kCheckCommand || args[0] == kReportCommand) {
      const std::span<const std::string_view> rest = std::span(args).subspan(1);
      const int code = args[0] == kCheckCommand ? runCheck(rest, out, err) : runReport(rest, out, err);
      EXPECT_EQ(code, 2);
      // Comparing the whole text also proves that nothing else is reported beside the repeated
      // option.
      EXPECT_EQ(err.str(), "korvalen: " + expected + "\n");
      EXPECT_EQ(out.str(), "");
    } else {
      const ParsedOptions parsed = parseOptions(args);
      EXPECT_FALSE(parsed.options);
      EXPECT_EQ(parsed.error, expected);
    }
  }
}

}  // namespace
}  // namespace kv::app
