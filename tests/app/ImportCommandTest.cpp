// --import end to end in the process: the draws file it writes, the summary line, the
// exit codes, and that a refused import leaves the draws file byte for byte as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/DataCommands.h"
#include "app/ImportCommand.h"
#include "core/PublishedResults.h"
#include "app/FileLock.h"

namespace kv::app {
namespace {

namespace fs = std::filesystem;

// The file is read in binary mode because the tests compare draws files byte for byte. A file that
// cannot be opened gives an empty string, the same as an empty file, so a test that cares whether
// the file exists has to ask separately.
std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Paths start from KV_SOURCE_DIR, fixed when the test is compiled, and not from the folder the
// test happens to run in.
fs::path dataFile(const std::string& name) {
  return fs::path(KV_SOURCE_DIR) / name;
}

// The line ends are dropped and a final newline adds no empty last element, so comparing two
// results of this function cannot show whether the last line was ended.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) result.push_back(line);
  return result;
}

// Takes the half-open range from `from` up to but not including `to`, and ends each line with a
// newline, the last one too. `to` must not exceed the number of lines.
std::string joined(const std::vector<std::string>& lines, size_t from, size_t to) {
  std::string text;
  for (size_t k = from; k < to; ++k) text += lines[k] + "\n";
  return text;
}

// Read from disk once and kept until the program ends. Callers combine begin() and end() from
// separate calls, which is valid only because each call returns the same vector. Index 0 is the
// header, so index k is the k-th later draw and stands on line k + 1 of the file.
const std::vector<std::string>& laterLines() {
  static const std::vector<std::string> later =
      lines(readFile(dataFile("data/lotto649-1996-later.csv")));
  return later;
}

// Each test works in a new folder of its own, so a listing of that folder shows exactly what the
// test and the import have put there.
class ImportCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the folder's final name over the six X characters, so it needs a writable
    // buffer. It returns a pointer into that buffer, which dir_ copies before `pattern` goes out
    // of scope.
    std::string pattern = (fs::temp_directory_path() / "korvalen-import-XXXXXX").string();
    dir_ = ::mkdtemp(pattern.data());
  }
  // Runs even when an ASSERT ended the test early, so a failed test leaves no folder behind.
  void TearDown() override { fs::remove_all(dir_); }

  // Both streams are emptied first, so out_ and err_ hold the text of the latest import alone. A
  // test must check them before it imports again.
  int import(const fs::path& results, const fs::path& draws) {
    out_.str("");
    err_.str("");
    return importResults(results.string(), draws.string(), out_, err_);
  }
  // The stream is a temporary that is closed at the end of its statement, so the whole text is in
  // the file before the path is returned. An existing file of that name is replaced.
  fs::path write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return dir_ / name;
  }
  // The draws file holding the built-in history and every later draw.
  fs::path fullDrawsFile() {
    // EXPECT is used here because an ASSERT can only stand in a function that returns void.
    const fs::path draws = dir_ / "draws.csv";
    EXPECT_EQ(import(dataFile("data/lotto649-1996-later.csv"), draws), 0) << err_.str();
    return draws;
  }
  // Directory order is unspecified, so the names are sorted to make two listings comparable.
  // Hidden files are listed too, which lets a leftover of any name show up.
  std::vector<std::string> filesInDir() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(ImportCommand, TheLaterDrawsFollowTheBuiltInOnesAndASecondImportAddsNothing) {
  const fs::path draws = dir_ / "new" / "draws.csv";  // neither file nor folder exists yet
  ASSERT_EQ(import(dataFile("data/lotto649-1996-later.csv"), draws), 0) << err_.str();
  // The built-in history has 1345 draws: 1345 + 3020 = 4365.
  EXPECT_EQ(out_.str(),
            "imported 3020 draws, 1996-12-14 to 2025-11-19; the history now holds 4365 draws\n");
  EXPECT_EQ(err_.str(), "");

  // The export is the two data files one after the other, the 1996 record as stored.
  std::ostringstream exported;
  ASSERT_EQ(exportDraws(draws.string(), "-", exported, err_), 0) << err_.str();
  std::vector<std::string> expected = lines(readFile(dataFile("data/lotto649-1982-1996.csv")));
  // Starting at begin() + 1 leaves out the second file's header, so the expected export has one
  // header and 4365 draws.
  expected.insert(expected.end(), laterLines().begin() + 1, laterLines().end());
  // The stored record has 31 before 27 where the data file has 27 before 31; the six numbers are
  // the same. The check comes before the change so that a shifted data file stops the test here
  // and no other row is overwritten.
  ASSERT_EQ(expected[1293], "1996-06-12,1,14,20,25,27,31,21");
  expected[1293] = "1996-06-12,1,14,20,25,31,27,21";
  EXPECT_EQ(lines(exported.str()), expected);

  const std::string before = readFile(draws);
  // Having nothing new to add is a success with exit code 0, not an error, and the draws file
  // keeps its bytes.
  EXPECT_EQ(import(dataFile("data/lotto649-1996-later.csv"), draws), 0) << err_.str();
  EXPECT_EQ(out_.str(), "nothing to import: " + dataFile("data/lotto649-1996-later.csv").string() +
                            " holds no draw after 2025-11-19, the last of the 4365 draws in " +
                            draws.string() + "\n");
  EXPECT_EQ(readFile(draws), before);
}

TEST_F(ImportCommand, TheOfficialExportImportsTheSameDrawsAsTheDrawsFileFormat) {
  const fs::path fromOfficial = dir_ / "official.csv";
  ASSERT_EQ(import(dataFile("tests/data/official-export-sample.csv"), fromOfficial), 0) << err_.str();
  EXPECT_EQ(out_.str(),
            "imported 30 draws, 1996-12-14 to 1997-03-26; the history now holds 1375 draws\n");

  const fs::path ownFormat = write("first-30.csv", joined(laterLines(), 0, 31));
  const fs::path fromOwn = dir_ / "own.csv";
  ASSERT_EQ(import(ownFormat, fromOwn), 0) << err_.str();
  // Equal bytes show that nothing of the input format reaches the draws file.
  EXPECT_EQ(readFile(fromOfficial), readFile(fromOwn));

  // The rest of the later draws go on from there; one draw is one draw.
  const fs::path next = write("next.csv", laterLines()[0] + "\n" + laterLines()[31] + "\n");
  // This file starts at the 31st later draw, so an import need not repeat draws already stored.
  // The summary then gives a single date, not a range, and the total goes from 1375 to 1376.
  ASSERT_EQ(import(next, fromOwn), 0) << err_.str();
  EXPECT_EQ(out_.str(), "imported 1 draw, 1997-03-29; the history now holds 1376 draws\n");
}

// Rows of other games in an official export are left out and counted; a file of other
// games alone imports nothing.
TEST_F(ImportCommand, OnlyTheNationalLotto649IsImported) {
  const std::string header = std::string(core::kOfficialExportHeader) + "\n";
  // The ATLANTIC 49 row has the same draw number, date and count of numbers as the 649 row, so the
  // product name alone tells them apart. One product is quoted and the others are not, and both
  // spellings must be read.
  const fs::path mixed =
      write("mixed.csv", header +
                             "\"LOTTO MAX\",1,0,1996-12-13,1,2,3,4,5,6,7\n"
                             "649,1346,0,1996-12-14,4,8,15,16,23,42,7\n"
                             "ATLANTIC 49,1346,0,1996-12-14,9,10,11,12,13,14,15\n");
  const fs::path draws = dir_ / "draws.csv";
  ASSERT_EQ(import(mixed, draws), 0) << err_.str();
  EXPECT_EQ(out_.str(),
            "imported 1 draw, 1996-12-14; the history now holds 1346 draws; 2 rows of other"
            " games skipped\n");
  // The leading newline in the expected ending makes this match a whole row, not the tail of a
  // longer one.
  EXPECT_TRUE(readFile(draws).ends_with("\n1996-12-14,4,8,15,16,23,42,7\n"));
  EXPECT_EQ(import(mixed, draws), 0);
  // The skipped rows are counted even when no draw is added.
  EXPECT_TRUE(out_.str().ends_with(" draws in " + draws.string() + "; 2 rows of other games skipped\n"))
      << out_.str();

  const std::string before = readFile(draws);
  const fs::path other = write("other.csv", header + "LOTTO MAX,2,0,1996-12-20,1,2,3,4,5,6,7\n");
  // A file without a single 6/49 row fails with exit code 1, unlike a file whose 6/49 draws are
  // all stored already, which gives 0.
  EXPECT_EQ(import(other, draws), 1);
  EXPECT_EQ(err_.str(), "korvalen: " + other.string() +
                            ", line 2: the file holds no row of Lotto 6/49, only rows of other"
                            " games, the first of them \"LOTTO MAX\"; nothing was imported\n");
  EXPECT_EQ(readFile(draws), before);
}

TEST_F(ImportCommand, AFaultyFileChangesNothingAndSaysWhereAndWhy) {
  const fs::path draws = fullDrawsFile();
  // Contents and folder listing are taken before the first faulty file is written, and each case
  // is held against both.
  const std::string before = readFile(draws);
  const std::vector<std::string> files = filesInDir();
  const std::string& header = laterLines()[0];

  // Line 310 of this file is the draw of 2022-05-25 (stored with bonus 19).
  std::vector<std::string> conflicting(laterLines().begin() + 2348, laterLines().begin() + 2657);
  conflicting.insert(conflicting.begin(), header);
  ASSERT_EQ(conflicting[309], "2022-05-25,14,15,22,35,36,47,19");
  conflicting[309] = "2022-05-25,14,15,22,35,36,47,10";

  struct Case {
    std::string name;
    std::string text;
    std::string reason;
  };
  // Each text has one fault. The number and header cases use 2025-11-22, the draw due next, so the
  // date gives no reason to refuse them. The gap case skips that date and goes on to 2025-11-26.
  const Case cases[] = {
      {"gap.csv", header + "\n2025-11-26,1,2,3,4,5,6,7\n",
       "line 2: 2025-11-26 does not follow the last stored draw (2025-11-19): the draw of "
       "2025-11-22 is missing"},
      {"conflict.csv", joined(conflicting, 0, conflicting.size()),
       "line 310: 2022-05-25 is stored with bonus 19 but the file says 10"},
      {"number.csv", header + "\n2025-11-22,1,2,3,4,5,60,7\n",
       "line 2: 2025-11-22: 60 is not a number from 1 to 49"},
      {"header.csv", "when,a,b,c,d,e,f,g\n2025-11-22,1,2,3,4,5,6,7\n",
       "line 1: the header \"when,a,b,c,d,e,f,g\" is neither that of a draws file "
       "(date,n1,n2,n3,n4,n5,n6,bonus) nor that of the official export (PRODUCT,DRAW NUMBER,"
       "SEQUENCE NUMBER,DRAW DATE,...)"},
  };
  for (const Case& c : cases) {
    const fs::path results = write(c.name, c.text);
    EXPECT_EQ(import(results, draws), 1) << c.name;
    EXPECT_EQ(err_.str(),
              "korvalen: " + results.string() + ", " + c.reason + "; nothing was imported\n");
    EXPECT_EQ(out_.str(), "");
    EXPECT_EQ(readFile(draws), before) << c.name;
    // The input file was not there when `files` was listed, so it has to go before the two
    // listings can be equal.
    fs::remove(results);
    EXPECT_EQ(filesInDir(), files) << c.name;  // no temporary file left behind
  }
}

TEST_F(ImportCommand, RefusesWhatItCannotReadOrMustNotTouch) {
  const fs::path later = dataFile("data/lotto649-1996-later.csv");

  // A damaged draws file is neither overwritten nor moved aside.
  std::string damaged = readFile(dataFile("data/lotto649-1982-1996.csv"));
  damaged.replace(damaged.find("1982-06-19,8,33"), 15, "1982-06-19,8,50");
  const fs::path draws = write("draws.csv", damaged);
  EXPECT_EQ(import(later, draws), 1);
  EXPECT_EQ(err_.str(), "korvalen: The draws file " + draws.string() +
                            " is damaged at line 3: 50 is not a number from 1 to 49. Nothing was"
                            " imported, and the draws file was left as it is.\n");
  EXPECT_EQ(readFile(draws), damaged);
  EXPECT_EQ(filesInDir(), (std::vector<std::string>{"draws.csv"}));

  // This path stays without a file through the refusals below, until the last import creates it.
  const fs::path fresh = dir_ / "fresh.csv";
  EXPECT_EQ(import(dir_ / "missing.csv", fresh), 1);
  EXPECT_EQ(err_.str(), "korvalen: cannot read " + (dir_ / "missing.csv").string() +
                            ": there is no such file\n");

  // Far larger than any results file: refused without being read.
  const fs::path huge = dir_ / "huge.csv";
  std::ofstream(huge).close();
  // Growing an empty file sets its size to one byte over the limit without the test having to
  // write that much data.
  fs::resize_file(huge, kLargestResultsFile + 1);
  EXPECT_EQ(import(huge, fresh), 1);
  EXPECT_NE(err_.str().find("bytes long, far more than any file of draws"), std::string::npos)
      << err_.str();

  // While the desktop program runs on the file, its next save would undo the import.
  {
    // The lock is taken for a draws file that does not exist yet. It lasts until the end of this
    // block, and the import must see it although both run in the same process.
    const FileLock desktop = FileLock::take(fresh, FileLock::Holder::Desktop);
    ASSERT_TRUE(desktop.held());
    EXPECT_EQ(import(later, fresh), 1);
    EXPECT_EQ(err_.str(), "korvalen: Korvalen is open on the draws file " + fresh.string() +
                              "; close it before importing, or its next save would undo the"
                              " import\n");
  }
  EXPECT_FALSE(fs::exists(fresh));
  // The same import succeeds once the lock is released, so the lock was the only reason for the
  // refusal.
  EXPECT_EQ(import(later, fresh), 0) << err_.str();
}

}  // namespace
}  // namespace kv::app
