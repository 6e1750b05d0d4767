// Checking a ticket: a small archive worked out by hand, and the built-in history against a
// slow count of its own straight from the published results file.
#include "core/TicketCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/DrawHistory.h"

namespace kv::core {
namespace {

DrawRecord draw(std::array<std::uint8_t, 7> n) { return {n}; }

Ticket ticketOf(std::vector<int> numbers) {
  const TicketOrReason made = makeTicket(numbers);
  EXPECT_TRUE(made.ticket) << made.reason;
  return made.ticket.value_or(Ticket{});
}

using Counts = std::array<int, kMatchClassCount>;  // 6, 5+bonus, 5, 4, 3, 2+bonus

TEST(MakeTicket, SortsSixDifferentNumbersAndNamesTheFirstFault) {
  EXPECT_EQ(ticketOf({47, 1, 27, 3, 11, 6}), (Ticket{1, 3, 6, 11, 27, 47}));
  EXPECT_EQ(ticketOf({44, 45, 46, 47, 48, 49}), (Ticket{44, 45, 46, 47, 48, 49}));
  const struct {
    std::vector<int> numbers;
    std::string reason;
  } bad[] = {
      {{1, 2, 3, 4, 5}, "six numbers are needed, not 5"},
      {{1, 2, 3, 4, 5, 6, 7}, "six numbers are needed, not 7"},
      {{}, "six numbers are needed, not 0"},
      {{1, 2, 3, 0, 5, 6}, "0 is not a number from 1 to 49"},
      {{1, 2, 3, 4, 5, 50}, "50 is not a number from 1 to 49"},
      {{-3, 2, 3, 4, 5, 6}, "-3 is not a number from 1 to 49"},
      {{9, 2, 3, 9, 5, 6}, "9 appears twice"},
  };
  for (const auto& c : bad) {
    const TicketOrReason made = makeTicket(c.numbers);
    EXPECT_FALSE(made.ticket);
    EXPECT_EQ(made.reason, c.reason);
  }
}

TEST(ReadTypedNumbers, ReadsWhatIsTypedSoFarAndNamesTheFirstFault) {
  const struct {
    std::string text;
    std::vector<int> numbers;
    std::string fault;
  } cases[] = {
      {"", {}, ""},
      {"47 1 27", {1, 27, 47}, ""},
      {" 1,3 ,6,,11\t27  47 ", {1, 3, 6, 11, 27, 47}, ""},
      {"4", {4}, ""},
      {"04 007", {4, 7}, ""},
      {"1 50 3", {1, 3}, "50 is not a number from 1 to 49"},
      {"0 3", {3}, "0 is not a number from 1 to 49"},
      {"1 99999999999999999999 3", {1, 3}, "9999999999 is not a number from 1 to 49"},
      {"3 3", {3}, "3 appears twice"},
      {"1 2 x3 4", {1, 2, 4}, "\"x3\" is not a number"},
      {"1-2", {}, "\"1-2\" is not a number"},
      {"1 2 3 4 5 6 7 50", {1, 2, 3, 4, 5, 6}, "a line holds six numbers, no more"},
  };
  for (const auto& c : cases) {
    const TypedNumbers typed = readTypedNumbers(c.text);
    EXPECT_EQ(typed.numbers, c.numbers) << c.text;
    EXPECT_EQ(typed.fault, c.fault) << c.text;
  }
}

// Ticket 1 2 3 4 5 6 against one draw of every kind, worked out by hand.
const std::vector<DrawRecord> kEveryKind = {
    draw({1, 2, 3, 4, 5, 6, 7}),         // 0: 6
    draw({1, 2, 3, 4, 5, 9, 6}),         // 1: 5 + bonus
    draw({1, 2, 3, 4, 5, 9, 10}),        // 2: 5
    draw({1, 2, 3, 4, 10, 11, 5}),       // 3: 4 (a bonus beside four counts as 4)
    draw({1, 2, 3, 10, 11, 12, 13}),     // 4: 3
    draw({1, 2, 10, 11, 12, 13, 3}),     // 5: 2 + bonus
    draw({1, 2, 10, 11, 12, 13, 14}),    // 6: nothing (two without the bonus)
    draw({1, 10, 11, 12, 13, 14, 2}),    // 7: nothing (one and the bonus)
    draw({6, 5, 4, 3, 2, 1, 9}),         // 8: 6 again, numbers stored out of order
    draw({1, 40, 41, 42, 43, 2, 3}),     // 9: 2 + bonus; the latest draw
};

TEST(CheckTicket, CountsEveryClassOverAHandWorkedArchive) {
  const Ticket ticket = ticketOf({1, 2, 3, 4, 5, 6});
  const struct {
    int first;
    Counts counts;
    int draws, firstIndex, lastIndex;
    std::optional<int> bestIndex;
  } cases[] = {
      {0, {2, 1, 1, 1, 1, 2}, 10, 0, 9, 8},
      {-5, {2, 1, 1, 1, 1, 2}, 10, 0, 9, 8},
      {1, {1, 1, 1, 1, 1, 2}, 9, 1, 9, 8},
      {9, {0, 0, 0, 0, 0, 1}, 1, 9, 9, 9},
      {10, {0, 0, 0, 0, 0, 0}, 0, -1, -1, std::nullopt},
      {99, {0, 0, 0, 0, 0, 0}, 0, -1, -1, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("first " + std::to_string(c.first));
    const TicketCheck check = checkTicket(kEveryKind, c.first, ticket);
    EXPECT_EQ(check.classes, c.counts);
    EXPECT_EQ(check.draws, c.draws);
    EXPECT_EQ(check.first, c.firstIndex);
    EXPECT_EQ(check.last, c.lastIndex);
    ASSERT_EQ(check.best.has_value(), c.bestIndex.has_value());
    if (c.bestIndex) {
      EXPECT_EQ(check.best->index, *c.bestIndex);
    }
    // The latest draw is the archive's last, whichever draws were checked.
    EXPECT_EQ(check.latestHits, (std::array<Hit, 6>{Hit::Regular, Hit::Regular, Hit::Bonus,
                                                    Hit::Missed, Hit::Missed, Hit::Missed}));
  }
  EXPECT_EQ(checkTicket(kEveryKind, 0, ticket).best->matchClass, MatchClass::Six);
  EXPECT_EQ(checkTicket(kEveryKind, 9, ticket).best->matchClass, MatchClass::TwoBonus);
}

TEST(CheckTicket, BestMatchIsTheBestClassAndTheLatestDrawAmongEquals) {
  const Ticket ticket = ticketOf({5, 10, 15, 20, 25, 30});
  const std::vector<DrawRecord> archive = {
      draw({1, 2, 3, 4, 5, 6, 7}),          // 0: nothing
      draw({5, 10, 15, 20, 1, 2, 3}),       // 1: 4
      draw({5, 10, 15, 1, 2, 3, 20}),       // 2: 3 (with the bonus, still 3)
      draw({10, 15, 20, 25, 40, 41, 42}),   // 3: 4, later than 1
      draw({5, 10, 40, 41, 42, 43, 30}),    // 4: 2 + bonus
      draw({1, 2, 3, 4, 6, 7, 8}),          // 5: nothing
  };
  const TicketCheck check = checkTicket(archive, 0, ticket);
  EXPECT_EQ(check.classes, (Counts{0, 0, 0, 2, 1, 1}));
  ASSERT_TRUE(check.best);
  EXPECT_EQ(check.best->index, 3);
  EXPECT_EQ(check.best->matchClass, MatchClass::Four);
  EXPECT_EQ(checkTicket(archive, 4, ticket).best->matchClass, MatchClass::TwoBonus);
  EXPECT_EQ(check.latestHits, (std::array<Hit, 6>{}));
}

TEST(CheckTicket, ClassOfOneDrawAndItsName) {
  const Ticket ticket = ticketOf({1, 2, 3, 4, 5, 6});
  const std::optional<MatchClass> expected[] = {MatchClass::Six,   MatchClass::FiveBonus,
                                                MatchClass::Five,  MatchClass::Four,
                                                MatchClass::Three, MatchClass::TwoBonus,
                                                std::nullopt,      std::nullopt,
                                                MatchClass::Six,   MatchClass::TwoBonus};
  for (size_t i = 0; i < kEveryKind.size(); ++i)
    EXPECT_EQ(matchClass(ticket, kEveryKind[i]), expected[i]) << "draw " << i;
  std::string names;
  for (MatchClass c : kMatchClasses) names += std::string(matchClassName(c)) + " ";
  EXPECT_EQ(names, "6 5+bonus 5 4 3 2+bonus ");
}

// ---- The built-in history against a slow count -----------------------------------------

struct PublishedDraw {
  std::string date;
  int numbers[7];
};

std::vector<PublishedDraw> publishedDraws() {
  std::ifstream in(std::string(KV_SOURCE_DIR) + "/data/lotto649-1982-1996.csv");
  std::vector<PublishedDraw> draws;
  std::string line;
  std::getline(in, line);  // header
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    PublishedDraw d{};
    std::getline(fields, d.date, ',');
    std::string field;
    for (int& n : d.numbers) {
      std::getline(fields, field, ',');
      n = std::stoi(field);
    }
    draws.push_back(d);
  }
  return draws;
}

// Rank 0 = 6 ... 5 = 2 + bonus, 6 = no prize; by counting, without sets of bits.
int slowRank(const std::vector<int>& ticket, const PublishedDraw& d) {
  int matched = 0;
  bool bonus = false;
  for (int t : ticket) {
    for (int j = 0; j < 6; ++j) matched += d.numbers[j] == t;
    bonus = bonus || d.numbers[6] == t;
  }
  if (matched == 6) return 0;
  if (matched == 5) return bonus ? 1 : 2;
  if (matched == 4) return 3;
  if (matched == 3) return 4;
  if (matched == 2 && bonus) return 5;
  return 6;
}

TEST(CheckTicket, BuiltInHistoryAgreesWithASlowCountOfThePublishedResults) {
  const std::vector<PublishedDraw> published = publishedDraws();
  const DrawHistory history = DrawHistory::builtIn();
  ASSERT_EQ(published.size(), static_cast<size_t>(history.archiveCount()));

  std::vector<std::vector<int>> tickets = {{1, 3, 6, 11, 27, 47}, {44, 45, 46, 47, 48, 49}};
  for (size_t i = 0; i < published.size(); i += 13)
    tickets.emplace_back(published[i].numbers, published[i].numbers + 6);
  std::uint32_t seed = 12345;
  while (tickets.size() < 200) {
    std::vector<int> t;
    while (t.size() < 6) {
      seed = seed * 1103515245u + 12345u;
      const int n = static_cast<int>(seed >> 16) % 49 + 1;
      if (std::find(t.begin(), t.end(), n) == t.end()) t.push_back(n);
    }
    tickets.push_back(t);
  }

  for (const auto& numbers : tickets) {
    for (int first : {0, 700, 1344}) {
      Counts counts{};
      int bestRank = 6, bestIndex = -1;
      for (int i = first; i < static_cast<int>(published.size()); ++i) {
        const int rank = slowRank(numbers, published[static_cast<size_t>(i)]);
        if (rank == 6) continue;
        ++counts[static_cast<size_t>(rank)];
        if (rank <= bestRank) {
          bestRank = rank;
          bestIndex = i;
        }
      }
      const TicketCheck check = checkTicket(history.archiveRecords(), first, ticketOf(numbers));
      SCOPED_TRACE(::testing::PrintToString(numbers) + " from " + std::to_string(first));
      EXPECT_EQ(check.classes, counts);
      EXPECT_EQ(check.draws, static_cast<int>(published.size()) - first);
      ASSERT_EQ(check.best.has_value(), bestIndex >= 0);
      if (check.best) {
        EXPECT_EQ(check.best->index, bestIndex);
        EXPECT_EQ(static_cast<int>(check.best->matchClass), bestRank);
      }
    }
  }

  // The latest draw, Wednesday December 11, 1996, is the one 6 of its own numbers.
  const TicketCheck latest = checkTicket(history.archiveRecords(), 0, ticketOf({1, 3, 6, 11, 27, 47}));
  EXPECT_EQ(latest.count(MatchClass::Six), 1);
  EXPECT_EQ(latest.best->index, 1344);
  EXPECT_EQ(published[1344].date, "1996-12-11");
  EXPECT_EQ(latest.latestHits, (std::array<Hit, 6>{Hit::Regular, Hit::Regular, Hit::Regular,
                                                   Hit::Regular, Hit::Regular, Hit::Regular}));
}

}  // namespace
}  // namespace kv::core
