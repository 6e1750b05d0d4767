// The report command: mistakes get one line and exit code 2, every kind's JSON parses and
// says what it covers, CSV and text are whole tables, the chart agrees with a count of the
// draws file, and a report reads the draws file without ever writing to its folder.
#include "app/Report.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/CheckCommand.h"
#include "app/Options.h"
#include "app/ReportOutput.h"
#include "core/DrawsFile.h"

namespace kv::app {
namespace {

namespace fs = std::filesystem;
using core::DrawHistory;

// What one run of the command leaves behind, with the two streams kept apart, so a test can
// require that an error prints nothing on the output stream and that help prints nothing on the
// error stream.
struct Outcome {
  int code = 0;
  std::string out;
  std::string err;
};

// Calls the overload of runReport that is handed its history, so the caller decides which draws
// are reported on.
Outcome report(const std::vector<std::string>& words, const DrawHistory& history) {
  // The views point into the strings of `words` without copying them. That holds because `words`
  // outlives the call to runReport.
  const std::vector<std::string_view> args(words.begin(), words.end());
  std::ostringstream out, err;
  Outcome run;
  run.code = runReport(args, history, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}
// Most expectations below rest on this history: 1345 draws from 1982-06-12 to 1996-12-11. Dates,
// counts and "last draw" messages in the tests would change with another one.
Outcome report(const std::vector<std::string>& words) { return report(words, DrawHistory::builtIn()); }

// The program reading the draws file itself.
Outcome reportFromFile(const std::vector<std::string>& words) {
  const std::vector<std::string_view> args(words.begin(), words.end());
  std::ostringstream out, err;
  Outcome run;
  // This overload gets no history, so the command has to find its draws itself, here through the
  // --data option that the tests pass. The file tests need this path; report() above would bypass
  // it.
  run.code = runReport(args, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// The help test looks for each of these names in both help texts, so a kind added here must also
// appear there.
const std::vector<std::string> kKinds = {"frequency", "regression", "conjunction", "overdue",
                                         "chart",     "patterns",   "skips",       "trend",
                                         "draws",     "check"};

TEST(ReportCommand, MistakesGetOneLineAndExitCode2) {
  // `says` is the beginning of the expected message, without the program's name. The message may
  // go on after it, as the lists of kinds do.
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  // The wording depends on the kind: skips offers the period "all" and frequency does not, so the
  // same wrong 5y gets two different lists. The neighbouring dates come from the draws themselves,
  // a week apart in 1984 (06-09 and 06-16) and four days apart in 1989 (10-21 and 10-25).
  // 1996-12-14 is too late just because the built-in history ends on 1996-12-11.
  const Case cases[] = {
      {{}, "report needs a kind: frequency, regression,"},
      {{"frequencies"}, "unknown report 'frequencies'; the kinds are frequency,"},
      {{"frequency", "--number", "7"}, "the frequency report takes no --number; it takes"},
      {{"frequency", "--period", "all"}, "--period all is not offered by the frequency report"},
      {{"conjunction", "--period=all"}, "--period all is not offered by the conjunction report"},
      {{"skips", "--period", "5y"}, "--period takes 2y, 1y, 6m, 3m, 6w or all, not '5y'"},
      {{"frequency", "--period", "5y"}, "--period takes 2y, 1y, 6m, 3m or 6w, not '5y'"},
      {{"regression", "--number", "50"}, "--number takes a number from 1 to 49, not '50'"},
      {{"regression", "--number", "7x"}, "--number takes a number from 1 to 49, not '7x'"},
      {{"overdue", "--bonus", "maybe"}, "--bonus takes included or excluded, not 'maybe'"},
      {{"frequency", "--format", "xml"}, "--format takes text, csv or json, not 'xml'"},
      {{"frequency", "--period", "2y", "--period", "1y"}, "--period is given twice"},
      {{"frequency", "--period"}, "--period needs P"},
      {{"frequency", "--period", "--bonus", "excluded"}, "--period needs P"},
      {{"frequency", "2y"}, "unexpected argument '2y'"},
      {{"frequency", "--colour", "red"}, "unknown option '--colour'"},
      {{"chart", "--at", "21/10/1989"}, "--at: \"21/10/1989\" is not a date of the form YYYY-MM-DD"},
      {{"chart", "--at", "1989-02-30"}, "--at: 1989-02-30 is not a day of the calendar"},
      {{"chart", "--at", "1989-10-22"},
       "--at: 1989-10-22 is not a draw date; the nearest draws are 1989-10-21 and 1989-10-25"},
      {{"trend", "--from=1984-06-13"},
       "--from: 1984-06-13 is not a draw date; the nearest draws are 1984-06-09 and 1984-06-16"},
      {{"chart", "--at", "1982-06-05"}, "--at: 1982-06-05 is before the first draw, 1982-06-12"},
      {{"chart", "--at", "1996-12-14"}, "--at: 1996-12-14 is after the last draw, 1996-12-11"},
      {{"draws", "--from", "1990-01-03", "--to", "1989-01-04"},
       "--from 1990-01-03 comes after --to 1989-01-04"},
      {{"check"}, "the check report needs --ticket N1,...,N6"},
      {{"check", "--ticket", "1,2,3,4,5"}, "--ticket: six numbers are needed, not 5"},
      {{"check", "--ticket", "1,2,3,4,5,50"}, "--ticket: 50 is not a number from 1 to 49"},
      {{"check", "--ticket", "1 2 3 4 5 6"}, "--ticket takes six numbers with commas between them"},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string& a : c.args) shown += a + " ";
    SCOPED_TRACE(shown);
    const Outcome run = report(c.args);
    EXPECT_EQ(run.code, 2);
    // Output that is redirected to a file or another program must not receive the message, so it
    // has to be on the error stream alone.
    EXPECT_TRUE(run.out.empty()) << run.out;
    // Exactly one line break means that the message is a single line and that no usage text
    // follows it.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find("korvalen: " + c.says), std::string::npos) << run.err;
  }
}

TEST(ReportCommand, HelpListsEveryKindAndOption) {
  // Help is asked for both alone and after a kind. The second form must print the whole list too,
  // not a page about the chart.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--help"}, {"chart", "-h"}}) {
    const Outcome run = report(args);
    EXPECT_EQ(run.code, 0);
    EXPECT_TRUE(run.err.empty());
    // The line break and two spaces before the name, and the space after it, pin it to its own
    // entry in the list. Common words such as "draws" or "check" would otherwise be found in
    // running text.
    for (const std::string& kind : kKinds)
      EXPECT_NE(run.out.find("\n  " + kind + " "), std::string::npos) << kind;
    for (const char* option : {"--ticket N1,...,N6", "--number N", "--period P", "--bonus B", "--at DATE", "--from DATE",
                               "--to DATE", "--data FILE", "--format F"})
      EXPECT_NE(run.out.find(option), std::string::npos) << option;
  }
  // The program's general help is held to less: a kind has to appear there after a space, wherever
  // that is.
  const std::string programHelp = helpText();
  EXPECT_NE(programHelp.find("korvalen report KIND"), std::string::npos);
  for (const std::string& kind : kKinds) EXPECT_NE(programHelp.find(" " + kind), std::string::npos);
}

// Every kind with its defaults: JSON parses into one object naming the kind, the options
// used and the draws covered; CSV is a header and rows of as many fields; text starts
// with the window's name.
TEST(ReportCommand, EveryKindInEveryFormat) {
  // `args` comes last and has a default so that a row can leave it out. The check row fills it,
  // because that kind fails without a ticket.
  struct Covered {
    std::string kind;
    int draws;
    std::string first, last;
    std::vector<std::string> options;
    std::vector<std::string> args = {};
  };
  // Three spans occur among the defaults: 208 draws for the kinds that look at the last two years,
  // the whole 1345 for chart, draws and check, and 600 for trend. The trend starts at the first
  // draw, so it ends at archive index 599, which is 1989-10-21.
  const Covered covered[] = {
      {"frequency", 208, "1994-12-17", "1996-12-11", {"period", "bonus"}},
      {"regression", 208, "1994-12-17", "1996-12-11", {"number", "bonus"}},
      {"conjunction", 208, "1994-12-17", "1996-12-11", {"number", "period", "bonus"}},
      {"overdue", 208, "1994-12-17", "1996-12-11", {"bonus"}},
      {"chart", 1345, "1982-06-12", "1996-12-11", {"bonus", "at"}},
      {"patterns", 208, "1994-12-17", "1996-12-11", {"number", "bonus"}},
      {"skips", 208, "1994-12-17", "1996-12-11", {"number", "period", "bonus"}},
      {"trend", 600, "1982-06-12", "1989-10-21", {"number", "bonus", "from"}},
      {"draws", 1345, "1982-06-12", "1996-12-11", {"from", "to"}},
      {"check", 1345, "1982-06-12", "1996-12-11", {"ticket", "from"}, {"--ticket", "1,2,3,4,5,6"}},
  };
  for (const Covered& c : covered) {
    SCOPED_TRACE(c.kind);
    // Takes its list by value and so edits a copy. The kind goes in front and the row's own
    // arguments at the end: {"--format", "json"} becomes check --format json --ticket 1,2,3,4,5,6.
    const auto with = [&c](std::vector<std::string> args) {
      args.insert(args.begin(), c.kind);
      args.insert(args.end(), c.args.begin(), c.args.end());
      return args;
    };
    const Outcome json = report(with({"--format", "json"}));
    ASSERT_EQ(json.code, 0) << json.err;
    // The JSON is one line that ends in a line break, so a reader can take it line by line.
    EXPECT_EQ(std::count(json.out.begin(), json.out.end(), '\n'), 1);
    const JsonValue parsed = JsonValue::parse(json.out);
    ASSERT_TRUE(parsed.is_object());
    EXPECT_EQ(parsed["kind"], c.kind);
    EXPECT_EQ(parsed["draws"], c.draws);
    EXPECT_EQ(parsed["first"], c.first);
    EXPECT_EQ(parsed["last"], c.last);
    // Just the presence of the option is checked here; the values are compared in the tests of the
    // single kinds.
    for (const std::string& option : c.options) EXPECT_TRUE(parsed.contains(option)) << option;

    const Outcome csv = report(with({"--format=csv"}));
    ASSERT_EQ(csv.code, 0) << csv.err;
    std::istringstream lines(csv.out);
    std::string header, line;
    std::getline(lines, header);
    // Counting commas is enough as long as no field contains one. An empty field keeps its comma,
    // so it still counts: "a,,b" has three fields.
    const auto fields = [](const std::string& l) { return std::count(l.begin(), l.end(), ',') + 1; };
    int rows = 0;
    while (std::getline(lines, line)) {
      EXPECT_EQ(fields(line), fields(header)) << line;
      ++rows;
    }
    // With a header and nothing else the loop above would check nothing and pass, so at least one
    // row is required.
    EXPECT_GT(rows, 0);

    // No --format is given here, which also shows that text is the default.
    const Outcome text = report(with({}));
    ASSERT_EQ(text.code, 0) << text.err;
    EXPECT_NE(text.out.find(std::to_string(c.draws) + " draws, " + c.first + " to " + c.last),
              std::string::npos)
        << text.out;
  }
}

TEST(ReportCommand, FrequencyJsonHoldsTheOptionsAsGivenAnd49Counts) {
  // Leaving out the bonus makes a draw add exactly six to the counts, which the sum at the end
  // relies on.
  const Outcome run = report({"frequency", "--period", "6w", "--bonus", "excluded", "--format", "json"});
  ASSERT_EQ(run.code, 0) << run.err;
  const JsonValue j = JsonValue::parse(run.out);
  EXPECT_EQ(j["period"], "6w");
  EXPECT_EQ(j["bonus"], "excluded");
  EXPECT_EQ(j["draws"], 12);
  // The last 12 of 1345 draws have the archive indices 1333 to 1344, so the period has to begin at
  // 1333.
  EXPECT_EQ(j["first"], core::archiveDrawDate(1345 - 12));
  ASSERT_EQ(j["counts"].size(), 49u);
  int total = 0;
  for (const JsonValue& c : j["counts"]) total += c.get<int>();
  // 12 draws of six numbers give 72. With the bonus counted the sum would be 84, so the total also
  // shows that the option took effect.
  EXPECT_EQ(total, 12 * 6);
}

// Reads in binary so that the bytes arrive as stored, without any change of line ends. A file that
// cannot be opened gives an empty text and no error here; the tests then fail on their
// comparisons.
std::string readData(const std::string& name) {
  std::ifstream in(std::string(KV_SOURCE_DIR) + "/data/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The chart's rows against the numbers of the published results file, counted line by line.
TEST(ReportCommand, ChartCountsEqualACountOfTheDrawsFile) {
  // The first date leaves a chart of a single draw, the last one covers the whole file, and the
  // middle one has to stop inside it.
  for (const std::string at : {"1982-06-12", "1989-10-21", "1996-12-11"}) {
    for (const bool bonus : {true, false}) {
      SCOPED_TRACE(at + (bonus ? " with the bonus" : " without"));
      // Fifty entries let a number be its own index; entry 0 is not used.
      std::vector<int> expected(50, 0);
      std::istringstream file(readData("lotto649-1982-1996.csv"));
      std::string line;
      std::getline(file, line);
      // Dates written YYYY-MM-DD sort as text in calendar order, so a plain comparison works. The
      // loop ends at the first later date, which needs the file to be in date order, and the draw
      // on `at` itself is counted.
      while (std::getline(file, line) && line.substr(0, 10) <= at) {
        // Skips the ten characters of the date and its comma: "1996-12-11,1,3,6,11,27,47,18"
        // leaves "1,3,6,11,27,47,18". The bonus is the seventh field, so reading six leaves out
        // the 18.
        std::istringstream fields(line.substr(11));
        std::string number;
        for (int k = 0; k < (bonus ? 7 : 6) && std::getline(fields, number, ','); ++k)
          ++expected[static_cast<size_t>(std::stoi(number))];
      }
      const Outcome run = report({"chart", "--at", at, "--format", "csv", "--bonus",
                              bonus ? "included" : "excluded"});
      ASSERT_EQ(run.code, 0) << run.err;
      std::string csv = "number,count\n";
      for (int n = 1; n <= 49; ++n) csv += std::to_string(n) + "," + std::to_string(expected[static_cast<size_t>(n)]) + "\n";
      // Comparing the whole text also fixes the header, the order of the 49 rows and the line
      // break at the end, and requires a row for a number with count 0.
      EXPECT_EQ(run.out, csv);
    }
  }
}

TEST(ReportCommand, DrawsAsCsvAreTheDrawsFile) {
  const Outcome all = report({"draws", "--format", "csv"});
  // The CSV of this kind is the draws file format itself, byte for byte, so the same serializer
  // gives the expected text.
  EXPECT_EQ(all.out, core::serializeDrawsFile(core::builtInArchive()));
  // Both limits are inclusive: the draws of 12-04 and 12-11 are there as well as the one between
  // them.
  const Outcome some = report({"draws", "--from", "1996-12-04", "--to", "1996-12-11", "--format", "csv"});
  EXPECT_EQ(some.out,
            "date,n1,n2,n3,n4,n5,n6,bonus\n1996-12-04,9,17,29,32,41,42,18\n"
            "1996-12-07,2,6,27,35,41,42,4\n1996-12-11,1,3,6,11,27,47,18\n");
  // Without --to the report runs to the end of the history, so starting at the last draw leaves
  // one record. Its numbers are JSON numbers, not strings.
  const JsonValue j =
      JsonValue::parse(report({"draws", "--from", "1996-12-11", "--format", "json"}).out);
  EXPECT_EQ(j["records"], JsonValue::parse(R"([{"date":"1996-12-11","n1":1,"n2":3,"n3":6,)"
                                           R"("n4":11,"n5":27,"n6":47,"bonus":18}])"));
}

// The check report is the ticket check of `korvalen check`: the same JSON but for the
// report's own keys, over the whole history or from a draw on.
TEST(ReportCommand, CheckIsTheTicketCheck) {
  // Both commands are pointed at a file that does not exist, so they work on the built-in history
  // and their results can be compared whatever draws file this machine has.
  const std::string none = (fs::temp_directory_path() / "korvalen-report-no-such-file.csv").string();
  struct Case {
    std::vector<std::string> ticket;
    std::string from;
  };
  // An empty `from` leaves the option out. The first two tickets hold the six numbers of the last
  // draw, once in reverse, so the order of the numbers must not matter; the third starts at the
  // last draw and so covers one draw.
  const Case cases[] = {{{"1", "3", "6", "11", "27", "47"}, ""},
                        {{"47", "27", "11", "6", "3", "1"}, "1990-01-03"},
                        {{"2", "9", "17", "30", "41", "49"}, "1996-12-11"},
                        {{"5", "14", "23", "32", "41", "44"}, "1985-09-11"}};
  for (const Case& c : cases) {
    std::string numbers;
    // The check command takes six separate words, the report one word with commas, so the ticket
    // is joined for the second form.
    for (const std::string& n : c.ticket) numbers += (numbers.empty() ? "" : ",") + n;
    SCOPED_TRACE(numbers + " " + c.from);
    std::vector<std::string> checkArgs = c.ticket;
    checkArgs.insert(checkArgs.end(), {"--format", "json", "--data", none});
    std::vector<std::string> reportArgs{"check", "--ticket", numbers, "--format", "json", "--data", none};
    if (!c.from.empty()) {
      // The same limit has two names: --since for the check command and --from for the report.
      checkArgs.insert(checkArgs.end(), {"--since", c.from});
      reportArgs.insert(reportArgs.end(), {"--from", c.from});
    }
    const std::vector<std::string_view> args(checkArgs.begin(), checkArgs.end());
    std::ostringstream out, err;
    ASSERT_EQ(runCheck(args, out, err), 0) << err.str();
    const Outcome run = reportFromFile(reportArgs);
    ASSERT_EQ(run.code, 0) << run.err;
    JsonValue reported = JsonValue::parse(run.out);
    EXPECT_EQ(reported["kind"], "check");
    // Without --from the report still names its starting point, the date of the first draw.
    EXPECT_EQ(reported["from"], c.from.empty() ? "1982-06-12" : c.from);
    // With the two keys of the report removed, what is left must equal the other JSON completely,
    // so an extra or missing key fails as well as a wrong value.
    reported.erase("kind");
    reported.erase("from");
    EXPECT_EQ(reported, JsonValue::parse(out.str()));
  }
}

// Where the window shows a placeholder (the correlation of a number never drawn in six
// weeks), CSV has an empty field; text keeps the window's placeholder.
TEST(ReportCommand, CsvHasAnEmptyFieldWhereTheWindowHasAPlaceholder) {
  bool emptySeen = false;
  // Goes through the numbers instead of naming one, so the test does not depend on knowing which
  // of them was not drawn in the last six weeks.
  for (int n = 1; n <= 49; ++n) {
    SCOPED_TRACE(n);
    const std::vector<std::string> args = {"regression", "--number", std::to_string(n)};
    const Outcome csv = report({args[0], args[1], args[2], "--format", "csv"});
    ASSERT_EQ(csv.code, 0) << csv.err;
    // Two dashes in a row would be a placeholder that slipped into the CSV; a negative value has
    // one dash and passes.
    EXPECT_EQ(csv.out.find("--"), std::string::npos) << csv.out;
    const Outcome text = report(args);
    // Two commas together mark an empty field inside a row. Numbers without one have nothing to
    // compare with the text form.
    if (csv.out.find(",,") == std::string::npos) continue;
    emptySeen = true;
    EXPECT_NE(text.out.find("--.---"), std::string::npos) << text.out;
  }
  // If no number had an empty field, the comparison above would never have run and the test would
  // pass without proving anything.
  EXPECT_TRUE(emptySeen) << "no number without a correlation";
}

// The CSV of a check gives the best match's date on the row of its class, and no other.
TEST(ReportCommand, CheckCsvNamesTheBestMatch) {
  for (const std::string ticket : {"3,8,17,30,34,41", "1,2,3,4,5,6"}) {
    SCOPED_TRACE(ticket);
    const Outcome csv = report({"check", "--ticket", ticket, "--format", "csv"});
    ASSERT_EQ(csv.code, 0) << csv.err;
    const JsonValue json =
        JsonValue::parse(report({"check", "--ticket", ticket, "--format", "json"}).out);
    std::istringstream lines(csv.out);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "class,draws,best");
    std::vector<std::string> withDate;
    // `best` is the last column, so a row where it is empty ends in a comma.
    while (std::getline(lines, line))
      if (line.back() != ',') withDate.push_back(line);
    ASSERT_EQ(withDate.size(), 1u) << csv.out;
    ASSERT_TRUE(json["best"].is_object());
    // Builds the expected row from the JSON of the same ticket: the class of the best match, the
    // number of draws in that class, and the date.
    const std::string best = json["best"]["class"].get<std::string>() + "," +
                             std::to_string(json["classes"][json["best"]["class"].get<std::string>()]
                                                .get<int>()) +
                             "," + json["best"]["date"].get<std::string>();
    EXPECT_EQ(withDate[0], best);
  }
}

// ---- Reading the draws file ------------------------------------------------------------

class ReportDrawsFile : public ::testing::Test {
 protected:
  // mkdtemp replaces the X characters in place, so it needs a string it may write to. The new
  // folder has a name of its own, which keeps tests that run at the same time apart.
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "korvalen-report-XXXXXX").string();
    dir_ = ::mkdtemp(pattern.data());
  }
  // GoogleTest also calls this after a failed ASSERT, so the folder goes away with whatever was
  // left in it.
  void TearDown() override { fs::remove_all(dir_); }

  void write(const fs::path& file, const std::string& text) {
    // The stream closes when the function returns, so the whole text is in the file before a
    // report opens it.
    std::ofstream out(file, std::ios::binary);
    out << text;
  }
  std::vector<std::string> folder() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename());
    // A directory iterator gives its entries in no fixed order, so the names are sorted before
    // they are compared.
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
};

TEST_F(ReportDrawsFile, ReadsTheHistoryBroughtUpToDate) {
  const std::string later = readData("lotto649-1996-later.csv");
  const fs::path file = dir_ / "draws.csv";
  // Cuts the header line off the second file, so that the joined text has one header followed by
  // draws.
  write(file, readData("lotto649-1982-1996.csv") + later.substr(later.find('\n') + 1));
  const Outcome run = reportFromFile({"draws", "--data", file.string(), "--format", "json",
                                  "--from", "2025-11-19"});
  ASSERT_EQ(run.code, 0) << run.err;
  const JsonValue j = JsonValue::parse(run.out);
  EXPECT_EQ(j["records"][0]["n1"], 14);
  // 1345 built-in draws and 3020 later ones make 4365, so the count shows that both parts were
  // read.
  EXPECT_EQ(JsonValue::parse(reportFromFile({"chart", "--data", file.string(), "--format", "json"}).out)["draws"], 4365);
  EXPECT_EQ(folder(), std::vector<std::string>{"draws.csv"});
}

// A damaged draws file is reported and left where and as it is: a report writes nothing,
// not even the copy the program would move aside before its first save.
TEST_F(ReportDrawsFile, ADamagedFileIsReportedAndLeftAlone) {
  const fs::path file = dir_ / "draws.csv";
  const std::string damaged = "date,n1,n2,n3,n4,n5,n6,bonus\n1982-06-12,1,2,3,4,5,50,7\n";
  write(file, damaged);
  const Outcome run = reportFromFile({"frequency", "--data", file.string()});
  // A draws file that cannot be used gives exit code 1, while a mistake in the command line gives
  // 2, so a script can tell them apart.
  EXPECT_EQ(run.code, 1);
  EXPECT_TRUE(run.out.empty());
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_NE(run.err.find(file.string()), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("line 2"), std::string::npos) << run.err;
  // A second name in the folder would be a copy or a temporary file made by the report.
  EXPECT_EQ(folder(), std::vector<std::string>{"draws.csv"});
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // The folder listing shows names alone, so the content is compared as well to catch a file
  // rewritten in place.
  EXPECT_EQ(text.str(), damaged);
}

// Like the program, a draws file not made yet means the built-in history, and nothing is
// created for it.
TEST_F(ReportDrawsFile, AMissingFileIsTheBuiltInHistory) {
  // The folder exists but is empty, so the sole reason for falling back is the missing file.
  const Outcome run = reportFromFile({"draws", "--data", (dir_ / "none.csv").string(), "--format", "csv"});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, core::serializeDrawsFile(core::builtInArchive()));
  EXPECT_TRUE(folder().empty());
}

}  // namespace
}  // namespace kv::app
