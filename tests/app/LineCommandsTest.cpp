// korvalen lines, korvalen wheel and check --tickets in the process: the JSON answers
// against checks made here, the seed, the CSV that check reads back, and the one-line
// refusals with exit 2.
#include "app/LineCommands.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/CheckCommand.h"
#include "app/Report.h"

namespace kv::app {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Splits on whitespace only, with no quoting, so an argument in these tests cannot contain a
// blank. That includes the temporary directory's path once it is pasted into an argument string.
// Empty text gives an empty vector.
std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> result;
  for (std::string w; in >> w;) result.push_back(w);
  return result;
}

// Each test gets a directory of its own, removed with its contents afterwards, while the two
// streams hold the output of the latest run only.
class LineCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "korvalen-lines-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, which is why the pattern is a non-const string
    // handed over through data(), and dir_ takes the finished name.
    dir_ = ::mkdtemp(pattern.data());
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs `command` ("lines", "wheel", "check" or "report") on blank-separated arguments,
  // over the built-in history (a missing draws file).
  int run(const std::string& command, const std::string& args) {
    std::vector<std::string> owned = words(args);
    owned.push_back("--data");
    owned.push_back((dir_ / "absent.csv").string());
    // The views point into the strings of owned, so they are made only after the last push_back: a
    // vector that grows moves its strings and would leave earlier views dangling.
    const std::vector<std::string_view> views(owned.begin(), owned.end());
    // Emptying both streams lets a test compare the whole output of one run. A test that needs an
    // earlier answer has to copy it before it calls run again.
    out_.str("");
    err_.str("");
    if (command == "lines") return runLines(views, out_, err_);
    if (command == "wheel") return runWheel(views, out_, err_);
    if (command == "check") return runCheck(views, out_, err_);
    return runReport(views, out_, err_);
  }
  Json json() const { return Json::parse(out_.str()); }

  fs::path dir_;
  std::ostringstream out_, err_;
};

TEST_F(LineCommands, TheWheelOfTenNumbersIsProvenAndHoldsEveryThreeNumbers) {
  ASSERT_EQ(run("wheel", "--pool 1,2,3,4,5,6,7,8,9,10 --guarantee 3if3 --format json --seconds 0.3 --seed 2"), 0)
      << err_.str();
  const Json answer = json();
  EXPECT_EQ(answer["proven"], true);
  EXPECT_EQ(answer["seed"], 2);
  const auto lines = answer["lines"].get<std::vector<std::vector<int>>>();
  ASSERT_FALSE(lines.empty());
  for (int a = 1; a <= 10; ++a)
    for (int b = a + 1; b <= 10; ++b)
      for (int c = b + 1; c <= 10; ++c) {
        const bool held = std::any_of(lines.begin(), lines.end(), [&](const std::vector<int>& l) {
          return std::count(l.begin(), l.end(), a) + std::count(l.begin(), l.end(), b) +
                     std::count(l.begin(), l.end(), c) == 3;
        });
        EXPECT_TRUE(held) << a << " " << b << " " << c;
      }
  for (const char* key : {"6", "5+bonus", "5", "4", "3", "2+bonus", "any"}) {
    EXPECT_TRUE(answer["chances"][key].is_number()) << key;
    EXPECT_TRUE(answer["random"][key].is_number()) << key;
  }
  // Ten different lines: ten chances in 13,983,816 of the six, whatever the lines.
  EXPECT_DOUBLE_EQ(answer["chances"]["6"].get<double>(), static_cast<double>(lines.size()) / 13983816);
}

TEST_F(LineCommands, ImpossibleRequestsEndWithOneLineAndExit2) {
  // Some requests are refused for arithmetic rather than spelling: a pool of even numbers cannot
  // give an odd one, six numbers make one line and not two, and the largest sum is
  // 44+45+46+47+48+49 = 279, below 300.
  const std::pair<const char*, const char*> cases[] = {
      {"wheel", "--pool 1,2,3,4,5,6,7,8,9,10 --guarantee 4if3"},
      {"wheel", "--pool 1,2,3,4,5,6,7 --guarantee 3if7"},
      {"wheel", "--pool 1,2,3,4,5,6 --guarantee 3if3"},
      {"wheel", "--pool 1,2,3,4,5,6,7,8 --guarantee 1if3"},
      {"wheel", "--pool 1,2,3,4,5,6,7,7 --guarantee 3if3"},
      {"wheel", "--guarantee 3if3"},
      {"wheel", "--pool 1,2,3,4,5,6,7,8 --guarantee three"},
      {"wheel", "--pool 1,2,3,4,5,6,7,8 --guarantee 3if3 --seconds 0"},
      {"lines", "--count 5 --pool 2,4,6,8,10,12,14 --odd 1-6"},
      {"lines", "--count 2 --pool 1,2,3,4,5,6"},
      {"lines", "--count 3 --sum 300-310"},
      {"lines", "--count 3 --odd 4-2"},
      {"lines", "--count 0"},
      {"lines", "--count 101"},
      {"lines", "--odd 2-4"},
      {"lines", "--count 3 --guarantee 3if3"},
      {"lines", "--count 2 --count 3"},
      {"wheel", "--pool 1,2,3,4,5,6,7,8 --guarantee 3if3 --seed 1 --seed=2"},
      {"lines", "--count 3 --not-drawn=yes"},
      {"lines", "--count 3 stray"},
  };
  for (const auto& [command, args] : cases) {
    SCOPED_TRACE(std::string(command) + " " + args);
    EXPECT_EQ(run(command, args), 2);
    // Nothing may reach the output stream on a refusal, so that a reader of the answer never sees
    // half of one.
    EXPECT_EQ(out_.str(), "");
    const std::string err = err_.str();
    EXPECT_TRUE(err.starts_with("korvalen: ")) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
}

TEST_F(LineCommands, FilteredLinesPassAndTheSeedRepeatsThem) {
  const std::string args = "--count 20 --odd 2-4 --sum 100-180 --not-drawn --seed 7 --format json";
  ASSERT_EQ(run("lines", args), 0) << err_.str();
  const Json first = json();
  const auto lines = first["lines"].get<std::vector<std::vector<int>>>();
  ASSERT_EQ(lines.size(), 20u);
  // A set drops equal lines, so its size stays 20 only if no line occurs twice.
  EXPECT_EQ(std::set(lines.begin(), lines.end()).size(), 20u);
  // The built-in history's draws, to see that none is among the lines.
  ASSERT_EQ(run("report", "draws --format json"), 0) << err_.str();
  std::set<std::vector<int>> drawn;
  const Json draws = json();
  for (const Json& record : draws["records"]) {
    std::vector<int> six;
    for (const char* key : {"n1", "n2", "n3", "n4", "n5", "n6"}) six.push_back(record[key].get<int>());
    // Vectors compare element by element, so a draw is found among the lines only if both are in
    // the same order; ascending is the order used here.
    std::sort(six.begin(), six.end());
    drawn.insert(six);
  }
  // With few or no draws collected, the check that no line was drawn would pass without proving
  // anything.
  ASSERT_GT(drawn.size(), 1000u);
  for (const auto& line : lines) {
    const int odd = static_cast<int>(std::count_if(line.begin(), line.end(), [](int n) { return n % 2; }));
    int sum = 0;
    for (int n : line) sum += n;
    EXPECT_TRUE(odd >= 2 && odd <= 4 && sum >= 100 && sum <= 180) << testing::PrintToString(line);
    EXPECT_EQ(drawn.count(line), 0u);
  }
  // The whole answer is compared, not just its lines, so a field that differs from run to run,
  // such as a time taken, would break this.
  ASSERT_EQ(run("lines", args), 0);
  EXPECT_EQ(json(), first);
}

TEST_F(LineCommands, TheCsvIsATicketsFileThatCheckReads) {
  ASSERT_EQ(run("wheel", "--pool 3,9,14,22,27,31,38,45,47 --guarantee 3if4 --seconds 0.2 --seed 5 --format csv"), 0)
      << err_.str();
  const std::string csv = out_.str();
  ASSERT_TRUE(csv.starts_with("n1,n2,n3,n4,n5,n6\n")) << csv;
  // The header's newline is taken off, and the last line has to end in a newline to be counted.
  const auto lineCount = std::count(csv.begin(), csv.end(), '\n') - 1;
  const fs::path file = dir_ / "lines.csv";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before check opens it.
  std::ofstream(file) << csv;
  ASSERT_EQ(run("check", "--tickets " + file.string() + " --format json"), 0) << err_.str();
  const Json checked = json();
  ASSERT_EQ(static_cast<long>(checked["tickets"].size()), lineCount);
  ASSERT_EQ(run("report", "check --tickets " + file.string() + " --format json"), 0) << err_.str();
  const Json report = json();
  ASSERT_EQ(static_cast<long>(report["lines"].size()), lineCount);
  for (size_t i = 0; i < report["lines"].size(); ++i) {
    // The same file goes through both commands, and line i of one answer must match ticket i of
    // the other in its number and in its count for class 3.
    EXPECT_EQ(report["lines"][i]["line"], checked["tickets"][i]["ticket"]);
    EXPECT_EQ(report["lines"][i]["3"], checked["tickets"][i]["classes"]["3"]);
  }
  // One ticket and a file together, a file with a bad line, a missing file.
  std::ofstream(dir_ / "bad.csv") << "n1,n2,n3,n4,n5,n6\n1,2,3,4,5,50\n";
  for (const std::string& args : {"1 2 3 4 5 6 --tickets " + file.string(), "--tickets " + (dir_ / "bad.csv").string(),
                                 "--tickets " + (dir_ / "none.csv").string()}) {
    SCOPED_TRACE(args);
    EXPECT_EQ(run("check", args), 2);
    const std::string err = err_.str();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
  // err_ still holds the last pass of the loop, so the missing file has to stay the last case in
  // the list.
  EXPECT_NE(err_.str().find("none.csv"), std::string::npos) << err_.str();
}

}  // namespace
}  // namespace kv::app
