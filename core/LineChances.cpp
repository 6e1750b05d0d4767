// The chances are counted over every set of six regular numbers in six nested loops. The
// lines' match counts are kept bit-sliced: three words of flags (the counts' three bits)
// with one flag per line, so that adding a number to the draw is a few word operations for
// all lines at once; only the 2+bonus class and a rare 5 look at single lines.
#include "core/LineChances.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

namespace kv::core {

namespace {

// One flag per line, in W words.
template <size_t W>
struct Flags {
  std::array<std::uint64_t, W> w{};
  template <typename Op>
  Flags with(const Flags& o, Op op) const {
    Flags r;
    for (size_t i = 0; i < W; ++i) r.w[i] = op(w[i], o.w[i]);
    return r;
  }
  Flags operator&(const Flags& o) const { return with(o, [](auto a, auto b) { return a & b; }); }
  Flags operator|(const Flags& o) const { return with(o, [](auto a, auto b) { return a | b; }); }
  Flags operator^(const Flags& o) const { return with(o, [](auto a, auto b) { return a ^ b; }); }
  Flags operator~() const { return with(*this, [](auto a, auto) { return ~a; }); }
  bool any() const {
    std::uint64_t all = 0;
    for (auto x : w) all |= x;
    return all != 0;
  }
  // The union of the numbers of the flagged lines.
  std::uint64_t numbers(const std::vector<std::uint64_t>& lineMasks) const {
    std::uint64_t all = 0;
    for (size_t i = 0; i < W; ++i)
      for (std::uint64_t x = w[i]; x; x &= x - 1) all |= lineMasks[64 * i + static_cast<size_t>(std::countr_zero(x))];
    return all;
  }
};

// Every line's count of numbers in the draw so far, as three bits.
template <size_t W>
struct Counts {
  Flags<W> bit0, bit1, bit2;
  Counts plus(const Flags<W>& lines) const {
    const Flags<W> carry0 = bit0 & lines;
    const Flags<W> carry1 = bit1 & carry0;
    return {bit0 ^ lines, bit1 ^ carry0, bit2 ^ carry1};
  }
};

std::uint64_t numberMask(const Ticket& line) {
  std::uint64_t mask = 0;
  for (auto n : line) mask |= std::uint64_t{1} << n;
  return mask;
}

template <size_t W>
struct Tally {
  std::vector<std::uint64_t> lineMasks;  // the numbers of each line
  std::array<Flags<W>, kHighestNumber + 1> holding{};  // the lines holding each number
  LineChances result;

  // One set of six regular numbers (`draw`, a mask) and every line's match count in it.
  void add(std::uint64_t draw, const Counts<W>& c) {
    auto& d = result.draws;
    const Flags<W> six = c.bit2 & c.bit1;  // 6 = 110; 7 never occurs
    const Flags<W> five = c.bit2 & ~c.bit1 & c.bit0;
    const Flags<W> four = c.bit2 & ~c.bit1 & ~c.bit0;
    const Flags<W> three = ~c.bit2 & c.bit1 & c.bit0;
    const Flags<W> two = ~c.bit2 & c.bit1 & ~c.bit0;
    if (six.any()) d[static_cast<int>(MatchClass::Six)] += kBonusNumbers;
    if (five.any()) addFives(draw, five);
    if (four.any()) d[static_cast<int>(MatchClass::Four)] += kBonusNumbers;
    if (three.any()) d[static_cast<int>(MatchClass::Three)] += kBonusNumbers;
    const bool threeOrMore = (c.bit2 | (c.bit1 & c.bit0)).any();
    if (!two.any()) {
      if (threeOrMore) d[kAnyPrize] += kBonusNumbers;
      return;
    }
    // The bonus numbers that complete a 2+bonus: the other numbers of the lines with two.
    const int bonuses = std::popcount(two.numbers(lineMasks) & ~draw);
    d[static_cast<int>(MatchClass::TwoBonus)] += bonuses;
    d[kAnyPrize] += threeOrMore ? kBonusNumbers : bonuses;
  }

  // Lines with five: the bonus number that is a line's sixth gives it 5+bonus, any other a 5.
  void addFives(std::uint64_t draw, const Flags<W>& five) {
    const int distinct = std::popcount(five.numbers(lineMasks) & ~draw);
    result.draws[static_cast<int>(MatchClass::FiveBonus)] += distinct;
    // With one sixth number among them, that bonus number leaves no plain 5.
    result.draws[static_cast<int>(MatchClass::Five)] +=
        distinct == 1 ? kBonusNumbers - 1 : kBonusNumbers;
  }
};

template <size_t W>
LineChances countChances(const std::vector<Ticket>& lines) {
  Tally<W> tally;
  for (size_t i = 0; i < lines.size(); ++i) {
    tally.lineMasks.push_back(numberMask(lines[i]));
    for (auto n : lines[i]) tally.holding[n].w[i / 64] |= std::uint64_t{1} << (i % 64);
  }
  constexpr int N = kHighestNumber;
  const auto bit = [](int n) { return std::uint64_t{1} << n; };
  const auto& h = tally.holding;
  const Counts<W> none{};
  for (int a = 1; a <= N - 5; ++a) {
    const Counts<W> ca = none.plus(h[a]);
    for (int b = a + 1; b <= N - 4; ++b) {
      const Counts<W> cb = ca.plus(h[b]);
      for (int c = b + 1; c <= N - 3; ++c) {
        const Counts<W> cc = cb.plus(h[c]);
        for (int d = c + 1; d <= N - 2; ++d) {
          const Counts<W> cd = cc.plus(h[d]);
          const std::uint64_t mask4 = bit(a) | bit(b) | bit(c) | bit(d);
          for (int e = d + 1; e <= N - 1; ++e) {
            const Counts<W> ce = cd.plus(h[e]);
            const std::uint64_t mask5 = mask4 | bit(e);
            for (int f = e + 1; f <= N; ++f) tally.add(mask5 | bit(f), ce.plus(h[f]));
          }
        }
      }
    }
  }
  return tally.result;
}

}  // namespace

std::string_view chanceClassName(int index) {
  return index == kAnyPrize ? "any" : matchClassName(kMatchClasses[static_cast<size_t>(index)]);
}

std::optional<LineChances> lineChances(std::span<const Ticket> lines) {
  std::vector<Ticket> distinct(lines.begin(), lines.end());
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  // As few words of flags as the lines need: the count's time grows with them.
  if (distinct.empty()) return LineChances{};
  if (distinct.size() <= 128) return countChances<2>(distinct);
  if (distinct.size() <= 512) return countChances<8>(distinct);
  if (distinct.size() <= static_cast<size_t>(kMostChanceLines)) return countChances<32>(distinct);
  return std::nullopt;
}

std::array<double, kChanceClassCount> randomLinesChances(int lines) {
  // Of the 13,983,816 possible lines, how many win each class in any one draw.
  constexpr std::array<double, kChanceClassCount> winning = {
      1, 6, 6 * 42, 15 * 903, 20 * 12341, 15 * 11480,
      1 + 6 + 6 * 42 + 15 * 903 + 20 * 12341 + 15 * 11480};
  std::array<double, kChanceClassCount> chances{};
  for (int k = 0; k < kChanceClassCount; ++k) {
    // As logarithms: one minus a product near one would lose the small chances' digits.
    double logAllMiss = 0;
    for (int i = 0; i < lines; ++i)
      logAllMiss += std::log1p(-winning[k] / static_cast<double>(kRegularDraws - i));
    chances[k] = -std::expm1(logAllMiss);
  }
  return chances;
}

LinesHistory linesHistory(std::span<const DrawRecord> archive, std::span<const Ticket> lines) {
  LinesHistory history;
  history.draws = static_cast<int>(archive.size());
  for (const DrawRecord& draw : archive) {
    bool won = false;
    for (const Ticket& line : lines) {
      if (const auto c = matchClass(line, draw)) {
        ++history.prizes[static_cast<size_t>(*c)];
        won = true;
      }
    }
    history.drawsWithPrize += won ? 1 : 0;
  }
  return history;
}

}  // namespace kv::core
