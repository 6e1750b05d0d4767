// Reading results files: both formats give the same dated rows with their lines, the
// official export's extra draws are left out, and every malformed line is named.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "core/PublishedResults.h"

namespace kv::core {
namespace {

std::string readData(const std::string& name) {
  std::ifstream in(std::string(KV_SOURCE_DIR) + "/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

using Numbers = std::array<int, kNumbersPerDraw>;

struct Expected {
  int line;
  Date date;
  Numbers numbers;
};

void expectRows(const PublishedResults& parsed, const std::vector<Expected>& expected) {
  ASSERT_FALSE(parsed.error) << parsed.error->text();
  ASSERT_EQ(parsed.rows.size(), expected.size());
  for (size_t k = 0; k < expected.size(); ++k) {
    EXPECT_EQ(parsed.rows[k].line, expected[k].line) << k;
    EXPECT_EQ(parsed.rows[k].date, expected[k].date) << k;
    EXPECT_EQ(parsed.rows[k].numbers, expected[k].numbers) << k;
  }
}

TEST(PublishedResults, BothFormatsGiveTheMainDrawsWithTheirLines) {
  // A draws file from another program: byte order mark, CRLF, blanks, a blank line,
  // rows out of order, no final line end.
  const PublishedResults own = parsePublishedResults(
      "\xEF\xBB\xBF"
      "date,n1,n2,n3,n4,n5,n6,bonus\r\n"
      "2025-11-19, 14,17,28,31,42,48 ,5\r\n"
      "\r\n"
      "1996-06-12,1,14,20,25,31,27,21");
  EXPECT_EQ(own.format, ResultsFormat::DrawsFile);
  expectRows(own, {{2, {2025, 11, 19}, {14, 17, 28, 31, 42, 48, 5}},
                   {4, {1996, 6, 12}, {1, 14, 20, 25, 31, 27, 21}}});

  // The official export, quoted and bare, with a quoted header; the extra draw of
  // sequence 1 (whatever it holds) is not a main draw.
  const PublishedResults official = parsePublishedResults(
      "\"PRODUCT\",\"DRAW NUMBER\",\"SEQUENCE NUMBER\",\"DRAW DATE\",\"NUMBER DRAWN 1\","
      "\"NUMBER DRAWN 2\",\"NUMBER DRAWN 3\",\"NUMBER DRAWN 4\",\"NUMBER DRAWN 5\","
      "\"NUMBER DRAWN 6\",\"BONUS NUMBER\"\n"
      "\"649\",\"4365\",\"0\",\"2025-11-19\",\"14\",\"17\",\"28\",\"31\",\"42\",\"48\",\"5\"\n"
      "\"649\",\"4365\",\"1\",\"2025-11-19\",\"\",\"x\",\"\",\"\",\"\",\"\",\"\"\n"
      "649, 1293 ,0,1996-06-12,1,14,20,25,31,27,21\n");
  EXPECT_EQ(official.format, ResultsFormat::OfficialExport);
  expectRows(official, {{2, {2025, 11, 19}, {14, 17, 28, 31, 42, 48, 5}},
                        {4, {1996, 6, 12}, {1, 14, 20, 25, 31, 27, 21}}});

  // Numbers are taken as written: judging them is the import's business.
  expectRows(parsePublishedResults("date,n1,n2,n3,n4,n5,n6,bonus\n2025-11-19,0,7,7,50,99999,3,4\n"),
             {{2, {2025, 11, 19}, {0, 7, 7, 50, 99999, 3, 4}}});
  // A header alone holds no draws, and that is no fault of the file.
  expectRows(parsePublishedResults(std::string(kOfficialExportHeader) + "\r\n"), {});
}

TEST(PublishedResults, OfficialSampleHoldsTheSameDrawsAsTheDrawsFileFormat) {
  const PublishedResults official = parsePublishedResults(readData("tests/data/official-export-sample.csv"));
  ASSERT_FALSE(official.error) << official.error->text();
  const PublishedResults own = parsePublishedResults(readData("data/lotto649-1996-later.csv"));
  ASSERT_FALSE(own.error) << own.error->text();
  ASSERT_EQ(own.rows.size(), 3020u);

  // The sample's rows are out of order, and extra draws of sequence 1 lie among them.
  std::vector<PublishedRow> main = official.rows;
  EXPECT_FALSE(std::is_sorted(main.begin(), main.end(),
                              [](const auto& a, const auto& b) { return a.date < b.date; }));
  std::sort(main.begin(), main.end(), [](const auto& a, const auto& b) { return a.date < b.date; });
  ASSERT_EQ(main.size(), 30u);
  for (size_t k = 0; k < main.size(); ++k) {
    EXPECT_EQ(main[k].date, own.rows[k].date) << k;
    EXPECT_EQ(main[k].numbers, own.rows[k].numbers) << isoDate(main[k].date);
  }
}

// Only the national game's rows are draws of this game: other games and the regional
// 6/49 products beside it (with their own draws on the same dates) are skipped and
// counted, and a file of other games alone is refused.
TEST(PublishedResults, RowsOfOtherGamesAreSkippedAndCounted) {
  const std::string header = std::string(kOfficialExportHeader) + "\n";
  const PublishedResults mixed = parsePublishedResults(
      header +
      "\"LOTTO MAX\",\"1\",\"0\",\"2025-11-21\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\"\n"
      "649,4365,0,2025-11-19,14,17,28,31,42,48,5\n"
      "WESTERN 649,4365,0,2025-11-19,1,2,3,4,5,6,7\n"
      "Ontario 49,4365,0,2025-11-19,8,9,10,11,12,13,14\n"
      "\"Lotto 6/49\",4366,0,2025-11-22,1,2,3,4,5,6,7\n");
  expectRows(mixed, {{3, {2025, 11, 19}, {14, 17, 28, 31, 42, 48, 5}},
                     {6, {2025, 11, 22}, {1, 2, 3, 4, 5, 6, 7}}});
  EXPECT_EQ(mixed.otherProductRows, 3);
  EXPECT_EQ(mixed.otherProduct, "LOTTO MAX");

  const PublishedResults otherOnly = parsePublishedResults(
      header + "\n\"LOTTO MAX\",1,0,2025-11-21,1,2,3,4,5,6,7\nDAILY GRAND,1,0,2025-11-20,1,2,3,4,5,6,7\n");
  ASSERT_TRUE(otherOnly.error);
  EXPECT_EQ(otherOnly.error->text(),
            "line 3: the file holds no row of Lotto 6/49, only rows of other games, the first of"
            " them \"LOTTO MAX\"");
  for (const char* product : {"649", "6/49", "LOTTO 6/49", "lotto 649"})
    EXPECT_TRUE(isNationalLotto649(product)) << product;
  for (const char* product : {"", "LOTTO MAX", "WESTERN 649", "BC/49", "6490", "649 "})
    EXPECT_FALSE(isNationalLotto649(product)) << product;
}

TEST(PublishedResults, MalformedLinesAreNamed) {
  const std::string own = "date,n1,n2,n3,n4,n5,n6,bonus\n";
  const std::string official = std::string(kOfficialExportHeader) + "\n";
  struct Case {
    std::string text;
    std::string error;
  };
  const Case cases[] = {
      {"", "line 1: the file is empty"},
      {"\xEF\xBB\xBF", "line 1: the file is empty"},
      {"Date,N1,N2,N3,N4,N5,N6,Bonus\n2025-11-19,14,17,28,31,42,48,5\n",
       "line 1: the header \"Date,N1,N2,N3,N4,N5,N6,Bonus\" is neither that of a draws file "
       "(date,n1,n2,n3,n4,n5,n6,bonus) nor that of the official export (PRODUCT,DRAW NUMBER,"
       "SEQUENCE NUMBER,DRAW DATE,...)"},
      {"\n" + own,
       "line 1: the header \"\" is neither that of a draws file "
       "(date,n1,n2,n3,n4,n5,n6,bonus) nor that of the official export (PRODUCT,"
       "DRAW NUMBER,SEQUENCE NUMBER,DRAW DATE,...)"},
      // An empty column before the header's own is a different header, not the same one.
      {"," + official + "649,1,0,2025-11-19,14,17,28,31,42,48,5\n",
       "line 1: the header \",PRODUCT,DRAW NUMBER,SEQUENCE ...\" is neither that of a draws "
       "file (date,n1,n2,n3,n4,n5,n6,bonus) nor that of the official export (PRODUCT,DRAW "
       "NUMBER,SEQUENCE NUMBER,DRAW DATE,...)"},
      {own + "2025-11-19,14,17,28,31,42,48\n", "line 2: expected 8 fields but found 7"},
      {official + "649,1,0,2025-11-19,14,17,28,31,42,48,5,\n",
       "line 2: expected 11 fields but found 12"},
      {own + "2025-11-19,14,17,28,31,42,48,\n", "line 2: a number is missing"},
      {own + "2025-11-19,14,17,28,31,42,4 8,5\n", "line 2: \"4 8\" is not a number"},
      // Too large to keep, and named as written (leading zeros are no fault).
      {own + "2025-11-19,14,17,28,31,42,48,12345678901234567890\n",
       "line 2: 2025-11-19: 12345678901234567890 is not a number from 1 to 49"},
      {official + "649,1,0,2025-11-19,14,17,28,31,42,100000000,5\n",
       "line 2: 2025-11-19: 100000000 is not a number from 1 to 49"},
      {own + "2025-11-19,14,17,28,31,42,-48,5\n", "line 2: \"-48\" is not a number"},
      {own + "19.11.2025,14,17,28,31,42,48,5\n",
       "line 2: \"19.11.2025\" is not a date of the form YYYY-MM-DD"},
      {own + "2023-02-29,14,17,28,31,42,48,5\n", "line 2: 2023-02-29 is not a day of the calendar"},
      {own + "2025-13-01,14,17,28,31,42,48,5\n", "line 2: 2025-13-01 is not a day of the calendar"},
      {official + "\"649\",\"1\",\"0\",\"2025-11-19\",\"14\n",
       "line 2: a quoted field is not closed"},
      {official + "\"649\" x,1,0,2025-11-19,14,17,28,31,42,48,5\n",
       "line 2: a quoted field is followed by more text before the next comma"},
      {official + "649,1,,2025-11-19,14,17,28,31,42,48,5\n",
       "line 2: SEQUENCE NUMBER: a number is missing"},
      // A doubled quote is one quote of the field's text, which the message quotes again.
      {official + "649,1,0,2025-11-19,\"1\"\"4\",\"\"\"\",28,31,42,48,5\n",
       "line 2: \"1\"4\" is not a number"},
      {official + "649,1,0,2025-11-19,14,\"1\"\"7\",\"2\"\"8\",31,42,48,5\n",
       "line 2: \"1\"7\" is not a number"},
      {official + "649,1,0,2025-11-19,14,17,28,31,42,48,5\n649,2,A,2025-11-22,1,2,3,4,5,6,7\n",
       "line 3: SEQUENCE NUMBER: \"A\" is not a number"},
      {own + "2025-11-19,14,17,28,31,42,48,5\n\x01\x02\n",
       "line 3: the line holds the byte 0x01, which is not text"},
  };
  for (const Case& c : cases) {
    const PublishedResults parsed = parsePublishedResults(c.text);
    ASSERT_TRUE(parsed.error) << c.error;
    EXPECT_EQ(parsed.error->text(), c.error);
    EXPECT_TRUE(parsed.rows.empty()) << c.error;
  }
}

}  // namespace
}  // namespace kv::core
