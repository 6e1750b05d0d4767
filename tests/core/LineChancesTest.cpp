// The exact chances of a set of lines: one line against the published odds, sets against
// an independent count through the Ticket Checker's own classes, random lines, history.
#include "core/LineChances.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace kv::core {
namespace {

// Lines in 1..12 only: a draw's six numbers outside 1..12 and a bonus outside them change
// no class, so every draw is one subset S of 1..12 (at most six numbers) filled up from
// 13..49, weighted by the number of such fillings, with each bonus number in 1..12 one at
// a time and the 31 + |S| bonus numbers outside 1..12 together.
LineChances countedThroughClasses(const std::vector<Ticket>& lines) {
  const auto choose = [](int n, int k) {
    std::int64_t c = 1;
    for (int i = 0; i < k; ++i) c = c * (n - i) / (i + 1);
    return c;
  };
  LineChances counted;
  for (unsigned subset = 0; subset < (1u << 12); ++subset) {
    const int s = std::popcount(subset);
    if (s > 6) continue;
    DrawRecord draw;
    int at = 1;
    for (int n = 1; n <= 12; ++n)
      if (subset & (1u << (n - 1))) draw.at(at++) = static_cast<std::uint8_t>(n);
    for (int filler = 13; at <= 6; ++filler) draw.at(at++) = static_cast<std::uint8_t>(filler);
    const std::int64_t fillings = choose(37, 6 - s);
    const auto addDraw = [&](int bonus, std::int64_t weight) {
      draw.at(7) = static_cast<std::uint8_t>(bonus);
      std::array<bool, kChanceClassCount> won{};
      for (const Ticket& line : lines)
        if (const auto c = matchClass(line, draw)) won[static_cast<size_t>(*c)] = won[kAnyPrize] = true;
      for (int k = 0; k < kChanceClassCount; ++k)
        if (won[static_cast<size_t>(k)]) counted.draws[static_cast<size_t>(k)] += weight;
    };
    for (int bonus = 1; bonus <= 12; ++bonus)
      if (!(subset & (1u << (bonus - 1)))) addDraw(bonus, fillings);
    addDraw(49, fillings * (31 + s));  // 49 is never a filler: fillers run to 18 at most
  }
  return counted;
}

TEST(LineChances, OneLineHasThePublishedOdds) {
  const Ticket line{1, 3, 6, 11, 27, 47};
  const LineChances chances = *lineChances(std::vector<Ticket>{line});
  // Lines of the 13,983,816 that win each class against one draw with its bonus.
  const std::array<std::int64_t, kChanceClassCount> winning = {
      1, 6, 252, 13545, 246820, 172200, 432824};
  for (int k = 0; k < kChanceClassCount; ++k) {
    SCOPED_TRACE(chanceClassName(k));
    EXPECT_EQ(chances.draws[static_cast<size_t>(k)], winning[static_cast<size_t>(k)] * kBonusNumbers);
    EXPECT_DOUBLE_EQ(chances.chance(k), static_cast<double>(winning[static_cast<size_t>(k)]) / kRegularDraws);
  }
  // One random line is one line.
  const auto random = randomLinesChances(1);
  for (int k = 0; k < kChanceClassCount; ++k) EXPECT_NEAR(random[static_cast<size_t>(k)], chances.chance(k), 1e-15);
}

TEST(LineChances, SetsMatchAnIndependentCount) {
  const std::vector<std::vector<Ticket>> sets = {
      {{1, 2, 3, 4, 5, 6}},
      {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}},            // two fives with different sixths
      {{1, 2, 3, 4, 5, 7}, {1, 2, 3, 4, 6, 7}},            // a five that shares its sixth
      {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}, {1, 2, 7, 8, 3, 9}},
      {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}},            // the same line twice counts once
      {{1, 2, 3, 7, 8, 9}, {1, 4, 5, 7, 10, 11}, {2, 4, 6, 8, 10, 12}, {3, 5, 6, 9, 11, 12},
       {1, 2, 4, 9, 11, 12}},
  };
  for (const auto& lines : sets) {
    SCOPED_TRACE(testing::PrintToString(lines));
    EXPECT_EQ(lineChances(lines)->draws, countedThroughClasses(lines).draws);
  }
}

TEST(LineChances, MoreLinesNeverLowerAChanceAndTooManyAreRefused) {
  std::vector<Ticket> lines;
  for (int i = 0; i < 8; ++i)
    lines.push_back({static_cast<std::uint8_t>(1 + i), static_cast<std::uint8_t>(10 + i),
                     static_cast<std::uint8_t>(20 + i), static_cast<std::uint8_t>(30 + i),
                     static_cast<std::uint8_t>(40 + i), 49});
  const LineChances some = *lineChances(std::span(lines).first(4));
  const LineChances all = *lineChances(lines);
  for (int k = 0; k < kChanceClassCount; ++k) EXPECT_GE(all.draws[static_cast<size_t>(k)], some.draws[static_cast<size_t>(k)]);
  EXPECT_EQ(lineChances({})->draws, LineChances{}.draws);

  std::vector<Ticket> tooMany;
  for (std::uint8_t a = 1; a <= 44; ++a)
    for (std::uint8_t b = static_cast<std::uint8_t>(a + 1); b <= 45; ++b)
      for (std::uint8_t c = static_cast<std::uint8_t>(b + 1); c <= 46; ++c)
        if (static_cast<int>(tooMany.size()) <= kMostChanceLines) tooMany.push_back({a, b, c, 47, 48, 49});
  EXPECT_FALSE(lineChances(tooMany));
}

TEST(LineChances, RandomLinesChancesGrowWithTheLines) {
  const auto one = randomLinesChances(1), ten = randomLinesChances(10);
  for (int k = 0; k < kChanceClassCount; ++k) {
    EXPECT_GT(ten[static_cast<size_t>(k)], one[static_cast<size_t>(k)]);
    EXPECT_LE(ten[static_cast<size_t>(k)], 10 * one[static_cast<size_t>(k)] * (1 + 1e-12));
  }
  EXPECT_NEAR(ten[0], 10.0 / kRegularDraws, 1e-15);  // ten different lines: ten chances of six
}

TEST(LineChances, HistoryAddsEveryLinesPrizes) {
  std::vector<DrawRecord> archive(3);
  archive[0].numbers = {1, 2, 3, 4, 5, 6, 7};
  archive[1].numbers = {1, 2, 3, 10, 11, 12, 40};
  archive[2].numbers = {30, 31, 32, 33, 34, 35, 36};
  const std::vector<Ticket> lines = {{1, 2, 3, 4, 5, 7}, {1, 2, 3, 20, 21, 22}};
  const LinesHistory history = linesHistory(archive, lines);
  EXPECT_EQ(history.draws, 3);
  EXPECT_EQ(history.prizes[static_cast<size_t>(MatchClass::FiveBonus)], 1);
  EXPECT_EQ(history.prizes[static_cast<size_t>(MatchClass::Three)], 3);  // twice in draw 2, once in 1
  EXPECT_EQ(history.drawsWithPrize, 2);
}

}  // namespace
}  // namespace kv::core
