// The command line: every option, both spellings of a value, and the mistakes a user makes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace kv::app {
namespace {

// The result is judged through two members: options is set when the arguments were accepted, and
// error carries the message when they were not. Callers pass literals, so the views outlive the
// call.
ParsedOptions parse(std::vector<std::string_view> args) { return parseOptions(args); }

TEST(Options, NoArgumentIsTheDesktopProgram) {
  const auto parsed = parse({});
  ASSERT_TRUE(parsed.options);
  EXPECT_EQ(parsed.options->mode, Options::Mode::Desktop);
  // Zero stands for no --scale given; scaleRequest then turns to the environment values, as the
  // last test shows.
  EXPECT_EQ(parsed.options->scale, 0);
  EXPECT_TRUE(parsed.options->dataFile.empty());
}

TEST(Options, ValuesAndModes) {
  // A lone dash after --headless is its value and not an option. The line also mixes the two
  // spellings, value as the next argument and value after an equals sign.
  auto parsed = parse({"--headless", "-", "--data", "/tmp/d.csv", "--scale=3"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_EQ(parsed.options->mode, Options::Mode::Headless);
  EXPECT_EQ(parsed.options->script, "-");
  EXPECT_EQ(parsed.options->dataFile, "/tmp/d.csv");
  EXPECT_EQ(parsed.options->scale, 3);
  EXPECT_FALSE(parsed.options->lenient);
  // --lenient comes before the --headless it depends on, so the parser cannot refuse it on sight;
  // it has to know the mode first. Without --headless it is a mistake, as the cases further down
  // show.
  parsed = parse({"--lenient", "--headless", "events.txt"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_TRUE(parsed.options->lenient);

  parsed = parse({"--data=x.csv", "--export", "out.csv"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_EQ(parsed.options->mode, Options::Mode::Export);
  EXPECT_EQ(parsed.options->exportFile, "out.csv");
  EXPECT_EQ(parsed.options->dataFile, "x.csv");

  parsed = parse({"--import", "results.csv", "--data", "x.csv"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_EQ(parsed.options->mode, Options::Mode::Import);
  EXPECT_EQ(parsed.options->importFile, "results.csv");
  EXPECT_EQ(parsed.options->dataFile, "x.csv");

  // update is a bare word and must come first: the list of mistakes has the same word after --data
  // d, where it is refused.
  parsed = parse({"update", "--source", "https://127.0.0.1:8443/649.zip", "--ca-file", "ca.pem",
                  "--stall-limit=2"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_EQ(parsed.options->mode, Options::Mode::Update);
  EXPECT_EQ(parsed.options->source, "https://127.0.0.1:8443/649.zip");
  EXPECT_EQ(parsed.options->caFile, "ca.pem");
  EXPECT_EQ(parsed.options->stallSeconds, 2);
  // The window's download takes them too.
  parsed = parse({"--headless", "-", "--source", "HTTPS://example.org/649.zip"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_EQ(parsed.options->mode, Options::Mode::Headless);
  EXPECT_EQ(parsed.options->source, "HTTPS://example.org/649.zip");

  EXPECT_EQ(parse({"--help"}).options->mode, Options::Mode::Help);
  EXPECT_EQ(parse({"--version"}).options->mode, Options::Mode::Version);
  EXPECT_EQ(parse({"-h"}).options->mode, Options::Mode::Help);
  EXPECT_EQ(parse({"-V"}).options->mode, Options::Mode::Version);
}

TEST(Options, HelpListsEveryOptionWithItsShortSpelling) {
  const std::string help = helpText();
  // The blanks are part of the check: six in front line the long options up with those that have a
  // short spelling, and the one behind makes sure the placeholder ends there.
  for (const char* line : {"  -h, --help ", "  -V, --version ", "      --headless SCRIPT ",
                           "      --data FILE ", "      --export FILE ", "      --import FILE ",
                           "      --scale N ", "      --source URL ", "      --ca-file FILE ",
                           "      --lenient ",
                           "korvalen update [--source URL]"})
    EXPECT_NE(help.find(line), std::string::npos) << line << "\n" << help;
}

TEST(Options, MistakesGiveOneLineThatNamesThem) {
  struct Case {
    std::vector<std::string_view> args;
    const char* mentions;
  };
  // Several cases are near misses of valid input: -H and -v differ from -h and -V only in case, 2x
  // begins with a valid number, and --headless followed by --data must not take that option as its
  // script. Where two modes clash, the message names the later one.
  const Case cases[] = {
      {{"--frobnicate"}, "--frobnicate"},
      {{"-x"}, "-x"},
      {{"stray"}, "stray"},
      {{"--data"}, "--data"},
      {{"--data="}, "--data"},
      {{"--headless", "--data", "f"}, "--headless"},
      {{"--scale", "0"}, "--scale"},
      {{"--scale", "9"}, "--scale"},
      {{"--scale", "2x"}, "2x"},
      {{"--scale", "-1"}, "--scale"},
      {{"--help=yes"}, "--help"},
      {{"--headless", "s", "--export", "f"}, "--export"},
      {{"--import"}, "--import"},
      {{"--export", "-", "--import", "f"}, "--import"},
      {{"-h", "--export", "-"}, "--export"},
      {{"-H"}, "-H"},
      {{"-v"}, "-v"},
      {{"update", "--source", "http://127.0.0.1/649.zip"}, "https://"},
      {{"update", "--source", "https:///649.zip"}, "https://"},
      {{"update", "--stall-limit", "31"}, "--stall-limit"},
      {{"update", "--import", "f"}, "--import"},
      {{"--data", "d", "update"}, "update"},
      {{"--lenient"}, "--lenient"},
      {{"--lenient", "--export", "-"}, "--lenient"},
      {{"--headless", "s", "--lenient=yes"}, "--lenient"},
  };
  for (const auto& c : cases) {
    const auto parsed = parse(c.args);
    // A refusal leaves options empty, and its message must name the culprit without containing a
    // newline.
    EXPECT_FALSE(parsed.options) << c.mentions;
    EXPECT_NE(parsed.error.find(c.mentions), std::string::npos) << parsed.error;
    EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << parsed.error;
  }
}

TEST(Options, ScaleRequestTakesTheOptionThenKorvalenScaleThenGdkScale) {
  // Each case gives the three sources and what should come out: the factor, the text that tells
  // where it came from, and whether a note is left about a value that was passed over.
  struct Case {
    int option;
    const char* korvalen;
    const char* gdk;
    int scale;
    const char* from;
    bool noted;
  };
  // Traced for 0, "big", "2": no option is given, "big" is no number and is passed over with a
  // note, and "2" decides, so the factor is 2 from GDK_SCALE=2. When no source is usable the
  // factor is 0 and from is empty.
  const Case cases[] = {
      {0, nullptr, nullptr, 0, "", false},
      {2, "3", "4", 2, "--scale 2", false},
      {0, "3", "4", 3, "KORVALEN_SCALE=3", false},
      {0, nullptr, "2", 2, "GDK_SCALE=2", false},
      {0, "", "2", 2, "GDK_SCALE=2", false},            // set but empty: not set
      {0, "big", "2", 2, "GDK_SCALE=2", true},          // passed over, with a note
      {0, "9", nullptr, 0, "", true},                   // beyond the largest factor
      {0, nullptr, "0", 0, "", true},
      {0, "2x", "1.5", 0, "", true},
  };
  for (const Case& c : cases) {
    Options options;
    options.scale = c.option;
    // The environment values come in as arguments, null for a variable that is not set, so the
    // test leaves the process environment alone.
    const ScaleRequest request = scaleRequest(options, c.korvalen, c.gdk);
    // Null is replaced by a dash because making a std::string from a null pointer is undefined.
    const std::string label = std::to_string(c.option) + " " + (c.korvalen ? c.korvalen : "-") +
                              " " + (c.gdk ? c.gdk : "-");
    EXPECT_EQ(request.scale, c.scale) << label;
    EXPECT_EQ(request.from, c.from) << label;
    // Only the presence of a note is checked; its wording is printed on failure but may change
    // freely.
    EXPECT_EQ(!request.note.empty(), c.noted) << label << ": " << request.note;
  }
}

}  // namespace
}  // namespace kv::app
