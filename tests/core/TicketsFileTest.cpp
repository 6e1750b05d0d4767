// The tickets-file text: what the reader accepts, every fault it names with its line and
// reason, and that writing and reading give the same tickets back.
#include "core/TicketsFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kv::core {
namespace {

std::string errorOf(const std::string& text) {
  const ParsedTickets parsed = parseTicketsFile(text);
  if (!parsed.error) return "(accepted)";
  EXPECT_TRUE(parsed.tickets.empty());
  return parsed.error->text();
}

TEST(TicketsFile, TicketsRoundTripAscendingInTheirOrder) {
  const std::vector<Ticket> tickets = {{1, 3, 6, 11, 27, 47}, {44, 45, 46, 47, 48, 49},
                                       {1, 3, 6, 11, 27, 47}};
  const std::string text = serializeTicketsFile(tickets);
  EXPECT_EQ(text, "n1,n2,n3,n4,n5,n6\n1,3,6,11,27,47\n44,45,46,47,48,49\n1,3,6,11,27,47\n");
  const ParsedTickets parsed = parseTicketsFile(text);
  ASSERT_FALSE(parsed.error) << parsed.error->text();
  EXPECT_EQ(parsed.tickets, tickets);
  EXPECT_EQ(serializeTicketsFile({}), "n1,n2,n3,n4,n5,n6\n");
  EXPECT_TRUE(parseTicketsFile("n1,n2,n3,n4,n5,n6\n").tickets.empty());
}

TEST(TicketsFile, AcceptsWhatAnEditorLeaves) {
  const std::vector<Ticket> expected = {{1, 3, 6, 11, 27, 47}, {2, 4, 8, 16, 32, 49}};
  for (const std::string text :
       {"n1,n2,n3,n4,n5,n6\r\n47,27,11,6,3,1\r\n2,4,8,16,32,49\r\n",
        "\xEF\xBB\xBFn1,n2,n3,n4,n5,n6\n1,3,6,11,27,47\n2,4,8,16,32,49",
        "n1,n2,n3,n4,n5,n6\n 1 , 3,6 ,11,\t27,47\n2,4,8,16,32,49\n",
        "n1,n2,n3,n4,n5,n6\n1,3,6,11,27,47\n2,4,8,16,32,49\n\n  \r\n\n"}) {
    const ParsedTickets parsed = parseTicketsFile(text);
    ASSERT_FALSE(parsed.error) << parsed.error->text();
    EXPECT_EQ(parsed.tickets, expected);
  }
}

TEST(TicketsFile, NamesTheLineAndTheFault) {
  const std::string h = "n1,n2,n3,n4,n5,n6\n";
  const std::string ok = "1,2,3,4,5,6\n";
  std::string eleven = h;
  for (int k = 0; k < 11; ++k) eleven += ok;
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"", "line 1: the file is empty"},
      {"n1,n2,n3,n4,n5\n", "line 1: expected the header n1,n2,n3,n4,n5,n6 but found \"n1,n2,n3,n4,n5\""},
      {"date,n1,n2,n3,n4,n5,n6,bonus\n", "line 1: expected the header n1,n2,n3,n4,n5,n6 but found \"date,n1,n2,n3,n4,n5,n6,bonus\""},
      {h + ok + "1,2,3,4,5\n", "line 3: expected 6 numbers but found 5 fields"},
      {h + "1,2,3,4,5,6,7\n", "line 2: expected 6 numbers but found 7 fields"},
      {h + ok + "\n" + ok, "line 3: the line is empty"},
      {h + "\n\n" + ok + "\n", "line 2: the line is empty"},
      {h + "1,2,3,4,5,50\n", "line 2: 50 is not a number from 1 to 49"},
      {h + "1,2,3,0,5,6\n", "line 2: 0 is not a number from 1 to 49"},
      {h + "1,2,,4,5,6\n", "line 2: a number is missing"},
      {h + "1,2,x,4,5,6\n", "line 2: \"x\" is not a number"},
      {h + "1,2,3,4,5,-6\n", "line 2: \"-6\" is not a number"},
      {h + "9,2,3,9,5,6\n", "line 2: 9 appears twice"},
      {h + "1,2,3,4,5,\x01\n", "line 2: the line holds the byte 0x01, which is not text"},
      {eleven, "line 12: the file holds more than 10 lines of numbers"},
  };
  for (const auto& c : cases) EXPECT_EQ(errorOf(c.text), c.error) << c.text;
  EXPECT_EQ(errorOf(eleven.substr(0, eleven.size() - ok.size())), "(accepted)");
}

}  // namespace
}  // namespace kv::core
