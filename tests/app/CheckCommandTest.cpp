// korvalen check in the process: the JSON and text answers, --since and --data against a
// slow count of the published results files, and the one-line mistakes with their codes.
#include "app/CheckCommand.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace kv::app {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// A file that cannot be opened reads as an empty string, so the comparison in the calling test is
// what fails.
std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Element 0 is the file's header line, so callers that want draws start at element 1. Line ends
// are dropped.
std::vector<std::string> dataLines(const std::string& name) {
  std::istringstream in(readFile(fs::path(KV_SOURCE_DIR) / "data" / name));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Splits at runs of white space, so an empty text gives no words and no argument can hold a blank,
// a path in the temporary folder included.
std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> result;
  for (std::string w; in >> w;) result.push_back(w);
  return result;
}

class CheckCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the folder's real name over the six X, so it needs a writable buffer.
    std::string pattern = (fs::temp_directory_path() / "korvalen-check-XXXXXX").string();
    dir_ = ::mkdtemp(pattern.data());
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs the check on `args` (blank-separated); --data names a missing file (the built-in
  // history) unless the arguments name one.
  int check(const std::string& args) {
    std::vector<std::string> owned = words(args);
    // Only the name is looked for, so --data=FILE counts as well as --data FILE. The added path
    // lies in the fresh folder, which keeps the answers independent of the machine the tests run
    // on.
    if (args.find("--data") == std::string::npos) {
      owned.push_back("--data");
      owned.push_back((dir_ / "absent.csv").string());
    }
    const std::vector<std::string_view> views(owned.begin(), owned.end());
    // Emptied before each run, because a test may call check many times and expects only the
    // latest output.
    out_.str("");
    err_.str("");
    return runCheck(views, out_, err_);
  }

  fs::path dir_;
  std::ostringstream out_;
  std::ostringstream err_;
};

// The numbers go in descending and come out ascending. The whole text is compared, so key order
// and the final line end count too. The classes add up to 1 + 2 + 27 + 10 = 40 of the 1345 draws;
// a draw below the lowest class is counted only in "draws".
TEST_F(CheckCommand, TheLatestDrawsOwnNumbersAsJsonOverTheBuiltInHistory) {
  ASSERT_EQ(check("47 27 11 6 3 1 --format json"), 0) << err_.str();
  EXPECT_EQ(err_.str(), "");
  // The counts of the published results, 1982-06-12 to 1996-12-11, counted apart.
  EXPECT_EQ(out_.str(),
            R"({"ticket":[1,3,6,11,27,47],"draws":1345,"first":"1982-06-12","last":"1996-12-11",)"
            R"("classes":{"6":1,"5+bonus":0,"5":0,"4":2,"3":27,"2+bonus":10},)"
            R"("best":{"date":"1996-12-11","class":"6"}})"
            "\n");
}

TEST_F(CheckCommand, TextIsTheDefaultFormat) {
  ASSERT_EQ(check("1 3 6 11 27 47 --since=1996-12-01"), 0) << err_.str();
  EXPECT_EQ(out_.str(),
            "ticket 1 3 6 11 27 47\n"
            "3 draws, 1996-12-04 to 1996-12-11\n"
            "\n"
            "class    draws\n"
            "6            1\n"
            "5+bonus      0\n"
            "5            0\n"
            "4            0\n"
            "3            0\n"
            "2+bonus      0\n"
            "\n"
            "best match: 6 on 1996-12-11\n");
  // The since date is inclusive: the last built-in draw still counts, and one draw is written in
  // the singular. Its numbers are 1 3 6 11 27 47, so this ticket shares none of them and has no
  // best match.
  ASSERT_EQ(check("2 4 5 7 8 9 --since 1996-12-11 --format text"), 0) << err_.str();
  EXPECT_NE(out_.str().find("1 draw, 1996-12-11 to 1996-12-11\n"), std::string::npos);
  EXPECT_NE(out_.str().find("best match: none\n"), std::string::npos) << out_.str();
}

// The built-in draws and the later ones in one draws file; every class of a few tickets
// from a few dates counted straight from the lines of the two files.
TEST_F(CheckCommand, SinceAndDataAgreeWithASlowCountOfTheFiles) {
  std::vector<std::string> lines = dataLines("lotto649-1982-1996.csv");
  const std::vector<std::string> later = dataLines("lotto649-1996-later.csv");
  lines.insert(lines.end(), later.begin() + 1, later.end());
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  const fs::path file = dir_ / "draws.csv";
  // The unnamed stream is closed at the end of this statement, so the text is written out before
  // check reads the file.
  std::ofstream(file) << text;

  const char* const classNames[] = {"6", "5+bonus", "5", "4", "3", "2+bonus"};
  for (const std::string ticket : {"1 3 6 11 27 47", "7 14 21 28 35 42", "2 9 19 30 33 44"}) {
    // The first date lies before the first draw; the second is the day after the last built-in
    // one, so only draws of the later file remain.
    for (const std::string since : {"1982-06-01", "1996-12-12", "2010-02-14", "2025-11-19"}) {
      SCOPED_TRACE(ticket + " since " + since);
      std::vector<int> t;
      for (const auto& w : words(ticket)) t.push_back(std::stoi(w));
      int counts[6] = {};
      int draws = 0;
      std::string first, last, best;
      int bestRank = 6;
      for (size_t k = 1; k < lines.size(); ++k) {
        std::vector<int> n;
        std::istringstream fields(lines[k]);
        std::string date, field;
        std::getline(fields, date, ',');
        // Dates written YYYY-MM-DD sort as text in calendar order, so no parsing is needed.
        if (date < since) continue;
        while (std::getline(fields, field, ',')) n.push_back(std::stoi(field));
        int matched = 0;
        bool bonus = false;
        for (int x : t) {
          // n holds the six drawn numbers at 0 to 5 and the bonus at 6, so the count stops before
          // n[6].
          matched += static_cast<int>(std::count(n.begin(), n.begin() + 6, x));
          bonus = bonus || n[6] == x;
        }
        // The rank is an index into classNames, best first, and 6 means no class. The bonus
        // matters only at five and two matches: five with it is rank 1, without it rank 2; two
        // with it is rank 5, without it rank 6.
        const int rank = matched == 6 ? 0 : matched == 5 ? (bonus ? 1 : 2) : matched == 4 ? 3
                         : matched == 3 ? 4 : matched == 2 && bonus ? 5 : 6;
        if (rank < 6) ++counts[rank];
        // With <= a later draw of an equal class takes over: ranks 4, 3, 3 on three draws make the
        // third the best. This, like first and last, relies on the lines being in date order.
        if (rank < 6 && rank <= bestRank) {
          bestRank = rank;
          best = date;
        }
        if (draws++ == 0) first = date;
        last = date;
      }
      ASSERT_EQ(check(ticket + " --data " + file.string() + " --since " + since + " --format json"), 0)
          << err_.str();
      const Json json = Json::parse(out_.str());
      EXPECT_EQ(json["draws"], draws);
      EXPECT_EQ(json["first"], first);
      EXPECT_EQ(json["last"], last);
      for (int c = 0; c < 6; ++c) EXPECT_EQ(json["classes"][classNames[c]], counts[c]) << classNames[c];
      if (bestRank < 6) {
        EXPECT_EQ(json["best"]["date"], best);
        EXPECT_EQ(json["best"]["class"], classNames[bestRank]);
      } else {
        EXPECT_TRUE(json["best"].is_null());
      }
    }
  }
}

TEST_F(CheckCommand, MistakesGiveOneLineAndExitCodeTwo) {
  // Each message is the start of the expected line, which may go on after it. 99999999999 does not
  // fit a 32-bit int, yet has to be quoted as typed.
  const struct {
    std::string args;
    std::string message;
  } cases[] = {
      {"1 2 3 4 5", "six numbers are needed, not 5"},
      {"1 2 3 4 5 6 7", "six numbers are needed, not 7"},
      {"", "six numbers are needed, not 0"},
      {"1 2 3 4 5 50", "50 is not a number from 1 to 49"},
      {"0 2 3 4 5 6", "0 is not a number from 1 to 49"},
      {"-1 2 3 4 5 6", "-1 is not a number from 1 to 49"},
      {"1 2 3 4 5 99999999999", "99999999999 is not a number from 1 to 49"},
      {"1 2 3 4 4 6", "4 appears twice"},
      {"1 2 x 4 5 6", "'x' is not a number"},
      {"1 2 3.5 4 5 6", "'3.5' is not a number"},
      {"1 2 3 4 5 6 --format xml", "--format needs text or json, not 'xml'"},
      {"1 2 3 4 5 6 --format", "--format needs text or json"},
      {"1 2 3 4 5 6 --since 1996-02-30", "--since: 1996-02-30 is not a day of the calendar"},
      {"1 2 3 4 5 6 --since yesterday", "--since: \"yesterday\" is not a date of the form YYYY-MM-DD"},
      {"1 2 3 4 5 6 --since 1996-12-12", "no draw on or after 1996-12-12; the last is 1996-12-11"},
      {"1 2 3 4 5 6 --bonus", "unknown option '--bonus' (try korvalen check --help)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    EXPECT_EQ(check(c.args), 2);
    EXPECT_EQ(out_.str(), "");
    const std::string err = err_.str();
    EXPECT_EQ(err.rfind("korvalen: " + c.message, 0), 0u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
}

TEST_F(CheckCommand, ADamagedDrawsFileIsNamedAndLeftAsItIs) {
  const fs::path draws = dir_ / "draws.csv";
  const std::string damaged = "date,n1,n2,n3,n4,n5,n6,bonus\n1982-06-12,3,11,12,14,41,50,13\n";
  std::ofstream(draws) << damaged;
  EXPECT_EQ(check("1 2 3 4 5 6 --data " + draws.string()), 1);
  EXPECT_EQ(out_.str(), "");
  EXPECT_NE(err_.str().find(draws.string() + " is damaged at line 2"), std::string::npos)
      << err_.str();
  EXPECT_EQ(readFile(draws), damaged);
  // The folder still holds just the draws file: no copy moved aside and no temporary file.
  EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(dir_), {}), std::vector<fs::path>{draws});
}

// The helper still adds --data here, so help has to win although the six numbers are missing.
TEST_F(CheckCommand, HelpNeedsNoTicket) {
  EXPECT_EQ(check("--help"), 0);
  EXPECT_EQ(out_.str().rfind("Usage: korvalen check N1 N2 N3 N4 N5 N6", 0), 0u) << out_.str();
  EXPECT_NE(out_.str().find("--since DATE"), std::string::npos);
}

}  // namespace
}  // namespace kv::app
