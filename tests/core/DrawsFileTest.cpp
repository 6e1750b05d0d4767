// The draws-file text: what the reader accepts, every fault it names with line and
// reason, and that writing and reading give the same draws back.
#include "core/DrawsFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/DrawHistory.h"

namespace kv::core {
namespace {

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string joinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

// The built-in archive's file as lines; lines[0] is file line 1, the header.
std::vector<std::string> builtInLines() { return splitLines(serializeDrawsFile(builtInArchive())); }

std::string errorOf(const std::string& text) {
  const ParsedDraws parsed = parseDrawsFile(text);
  if (!parsed.error) return "(accepted)";
  EXPECT_TRUE(parsed.records.empty());
  return parsed.error->text();
}

TEST(DrawsFile, BuiltInArchiveRoundTrips) {
  const std::string text = serializeDrawsFile(builtInArchive());
  EXPECT_TRUE(text.starts_with("date,n1,n2,n3,n4,n5,n6,bonus\n1982-06-12,3,11,12,14,41,43,13\n"));
  EXPECT_TRUE(text.ends_with("\n1996-12-11,1,3,6,11,27,47,18\n"));
  // Stored order, not sorted.
  EXPECT_EQ(builtInLines()[1293], "1996-06-12,1,14,20,25,31,27,21");
  const ParsedDraws parsed = parseDrawsFile(text);
  ASSERT_FALSE(parsed.error) << parsed.error->text();
  EXPECT_EQ(parsed.records, builtInArchive());
}

TEST(DrawsFile, LongerArchivesRoundTripUpToTheLimit) {
  std::vector<DrawRecord> records = builtInArchive();
  while (records.size() < kMaxArchiveCount) records.push_back(records[records.size() % 1345]);
  const std::string text = serializeDrawsFile(records);
  const ParsedDraws parsed = parseDrawsFile(text);
  ASSERT_FALSE(parsed.error) << parsed.error->text();
  EXPECT_EQ(parsed.records, records);
  EXPECT_EQ(serializeDrawsFile(parsed.records), text);
  // The dates written are the calendar's, past February 2100 too.
  std::vector<std::string> lines = splitLines(text);
  for (int index : {0, 169, 170, 1344, 9999, 24999, 25000, kMaxArchiveCount - 1})
    EXPECT_EQ(lines[static_cast<size_t>(index) + 1].substr(0, 10), archiveDrawDate(index)) << index;

  // One more draw is past what the program can hold.
  lines.push_back(archiveDrawDate(kMaxArchiveCount) + ",1,2,3,4,5,6,7");
  EXPECT_EQ(errorOf(joinLines(lines)), "line 32769: the file holds more than 32767 draws");
}

// The same draws from files a spreadsheet or another system may have written.
TEST(DrawsFile, AcceptsCrlfMissingFinalNewlineByteOrderMarkBlanksAndBlankLinesAtTheEnd) {
  const std::vector<std::string> lines = builtInLines();
  std::string crlf;
  for (const auto& line : lines) crlf += line + "\r\n";
  std::string unterminated = joinLines(lines);
  unterminated.pop_back();
  std::vector<std::string> spaced = lines;
  spaced[5] = " 1982-07-10 , 5,  14 ,21,31,34,47,45\t";
  spaced[6] = "1982-07-17,08,020,0021,25,31,41,33";
  ASSERT_EQ(lines[6], "1982-07-17,8,20,21,25,31,41,33");
  ASSERT_EQ(lines[5], "1982-07-10,5,14,21,31,34,47,45");
  // What an editor may leave at the end: a blank line, a line of blanks, several.
  const std::string trailing = joinLines(lines) + "\n";
  const std::string blanks = joinLines(lines) + "  \t";
  const std::string several = joinLines(lines) + "\r\n \n\n";
  for (const std::string& text : {crlf, unterminated, "\xEF\xBB\xBF" + joinLines(lines),
                                  joinLines(spaced), trailing, blanks, several}) {
    const ParsedDraws parsed = parseDrawsFile(text);
    ASSERT_FALSE(parsed.error) << parsed.error->text();
    EXPECT_EQ(parsed.records, builtInArchive());
  }
}

struct Fault {
  const char* name;
  void (*damage)(std::vector<std::string>& lines);
  const char* error;
};

const Fault kFaults[] = {
    {"wrong header", [](auto& l) { l[0] = "date,n1,n2,n3,n4,n5,n6"; },
     "line 1: expected the header date,n1,n2,n3,n4,n5,n6,bonus but found "
     "\"date,n1,n2,n3,n4,n5,n6\""},
    {"header missing", [](auto& l) { l.erase(l.begin()); },
     "line 1: expected the header date,n1,n2,n3,n4,n5,n6,bonus but found "
     "\"1982-06-12,3,11,12,14,41,43,13\""},
    {"skipped date", [](auto& l) { l.erase(l.begin() + 39); },
     "line 40: expected 1983-03-05 but found 1983-03-12"},
    {"extra Wednesday in the weekly years",
     [](auto& l) { l.insert(l.begin() + 10, "1982-08-11,1,2,3,4,5,6,7"); },
     "line 11: expected 1982-08-14 but found 1982-08-11"},
    {"draw listed twice", [](auto& l) { l.insert(l.begin() + 200, l[199]); },
     "line 201: expected 1985-12-21 but found 1985-12-18"},
    {"a day off", [](auto& l) { l[1] = "1982-06-13,3,11,12,14,41,43,13"; },
     "line 2: expected 1982-06-12 but found 1982-06-13"},
    {"a year off", [](auto& l) { l[2] = "1983-06-19,8,33,36,37,39,41,9"; },
     "line 3: expected 1982-06-19 but found 1983-06-19"},
    {"not a date", [](auto& l) { l[20] = "1983/10/22,1,2,3,4,5,6,7"; },
     "line 21: \"1983/10/22\" is not a date of the form YYYY-MM-DD"},
    {"number 50", [](auto& l) { l[11] = "1982-08-21,7,9,50,33,38,42,45"; },
     "line 12: 50 is not a number from 1 to 49"},
    {"number 0", [](auto& l) { l[11] = "1982-08-21,7,9,21,33,38,42,0"; },
     "line 12: 0 is not a number from 1 to 49"},
    {"huge number", [](auto& l) { l[11] = "1982-08-21,7,9,99999999999999999999,33,38,42,45"; },
     "line 12: 99999999999999999999 is not a number from 1 to 49"},
    {"not a number", [](auto& l) { l[11] = "1982-08-21,7,9,2l,33,38,42,45"; },
     "line 12: \"2l\" is not a number"},
    {"negative number", [](auto& l) { l[11] = "1982-08-21,7,9,-21,33,38,42,45"; },
     "line 12: \"-21\" is not a number"},
    {"three digits", [](auto& l) { l[11] = "1982-08-21,7,9,100,33,38,42,45"; },
     "line 12: 100 is not a number from 1 to 49"},
    {"number missing", [](auto& l) { l[11] = "1982-08-21,7,9,,33,38,42,45"; },
     "line 12: a number is missing"},
    {"repeated number", [](auto& l) { l[4] = "1982-07-03,5,5,10,20,30,40,45"; },
     "line 5: 5 appears twice"},
    {"bonus among the six", [](auto& l) { l[4] = "1982-07-03,5,6,10,20,30,40,30"; },
     "line 5: 30 appears twice"},
    {"short line", [](auto& l) { l[1293] = "1996-06-12,1,14,20"; },
     "line 1294: expected 8 fields (a date and seven numbers) but found 4"},
    {"extra field", [](auto& l) { l[2] += ",8"; },
     "line 3: expected 8 fields (a date and seven numbers) but found 9"},
    {"comma at the end", [](auto& l) { l[2] += ","; },
     "line 3: expected 8 fields (a date and seven numbers) but found 9"},
    {"empty line", [](auto& l) { l.insert(l.begin() + 700, ""); }, "line 701: the line is empty"},
    {"blank lines before the last draw",
     [](auto& l) { l.insert(l.end() - 1, {"", "   "}); },
     "line 1346: the line is empty"},
    {"blank lines after too few draws", [](auto& l) {
       l.resize(1001);
       l.push_back("");
     },
     "line 1002: the file ends after 1000 draws, but it must hold at least the 1345 draws of "
     "the built-in history"},
    {"fewer than 1345 draws", [](auto& l) { l.resize(1001); },
     "line 1002: the file ends after 1000 draws, but it must hold at least the 1345 draws of "
     "the built-in history"},
    {"only the header", [](auto& l) { l.resize(1); },
     "line 2: the file ends after 0 draws, but it must hold at least the 1345 draws of the "
     "built-in history"},
    {"binary bytes in a line", [](auto& l) { l[300][5] = '\0'; },
     "line 301: the line holds the byte 0x00, which is not text"},
    {"another encoding", [](auto& l) { l[300] = "1988-\xC3\xA9"; },
     "line 301: the line holds the byte 0xC3, which is not text"},
};

TEST(DrawsFile, NamesTheLineAndReasonOfEveryFault) {
  for (const Fault& fault : kFaults) {
    std::vector<std::string> lines = builtInLines();
    fault.damage(lines);
    EXPECT_EQ(errorOf(joinLines(lines)), fault.error) << fault.name;
  }
}

TEST(DrawsFile, RejectsEmptyAndBinaryFilesCleanly) {
  EXPECT_EQ(errorOf(""), "line 1: the file is empty");
  EXPECT_EQ(errorOf("\xEF\xBB\xBF"), "line 1: the file is empty");
  EXPECT_EQ(errorOf("\n"), "line 1: expected the header date,n1,n2,n3,n4,n5,n6,bonus but found \"\"");
  // The start of an executable, and bytes of every value.
  EXPECT_EQ(errorOf(std::string("\x7F" "ELF\x02\x01\x01\0\0\0", 10)),
            "line 1: the line holds the byte 0x7F, which is not text");
  std::string allBytes;
  for (int b = 255; b >= 0; --b) allBytes += static_cast<char>(b);
  EXPECT_EQ(errorOf(allBytes), "line 1: the line holds the byte 0xFF, which is not text");
  // A very long first line is quoted only in part.
  EXPECT_EQ(errorOf(std::string(100000, 'a')),
            "line 1: expected the header date,n1,n2,n3,n4,n5,n6,bonus but found "
            "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa...\"");
}

TEST(DrawsFile, ScheduleDates) {
  const std::pair<int, const char*> cases[] = {
      {0, "1982-06-12"},   {169, "1985-09-07"},  {170, "1985-09-11"},
      {171, "1985-09-14"}, {1344, "1996-12-11"}, {1345, "1996-12-14"},
  };
  for (const auto& [index, date] : cases) EXPECT_EQ(archiveDrawDate(index), date) << index;
}

// The published results beside the program's table: the same draws, except that the
// table keeps June 12, 1996 in the order it was entered.
TEST(DrawsFile, BuiltInArchiveMatchesThePublishedResults) {
  std::ifstream in(KV_SOURCE_DIR "/data/lotto649-1982-1996.csv", std::ios::binary);
  ASSERT_TRUE(in) << "the published results are kept in data/";
  std::stringstream published;
  published << in.rdbuf();
  std::vector<std::string> expected = splitLines(published.str());
  ASSERT_EQ(expected[1293], "1996-06-12,1,14,20,25,27,31,21");
  expected[1293] = "1996-06-12,1,14,20,25,31,27,21";
  EXPECT_EQ(serializeDrawsFile(builtInArchive()), joinLines(expected));
}

}  // namespace
}  // namespace kv::core
