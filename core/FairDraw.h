// What a fair draw gives: the exact chances of the make-up of six numbers drawn from 49,
// each number's expected count with the band a fair draw stays inside, the test of the
// whole, and the pairs and triples drawn together most often. Observed counts are taken
// over a span of archive records; every expectation is for draws made fairly.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/DrawHistory.h"

namespace kv::core {

// C(49, 6): the number of different sets of six numbers.
inline constexpr std::int64_t kSixOf49 = 13'983'816;

// The last records of the archive that a time period covers: the last 208, 104, 52, 26 or
// 12 draws for TimePeriod 1..5, the whole archive for TimePeriod 6 ("Since Day One").
std::span<const DrawRecord> periodRecords(const DrawHistory& history, int timePeriod);

// ---------------------------------------------------------------- make-up of the six numbers

enum class Makeup { OddNumbers, LowNumbers, Sum, ConsecutivePairs, Tens };
inline constexpr std::array<Makeup, 5> kMakeups = {Makeup::OddNumbers, Makeup::LowNumbers,
                                                   Makeup::Sum, Makeup::ConsecutivePairs,
                                                   Makeup::Tens};

struct MakeupClass {
  std::string label;          // "0".."6", "21-99", "3+"...
  std::int64_t combinations;  // sets of six (of C(49, 6)) that fall in this class
  int observed = 0;           // draws of the span in this class
  double expected = 0;        // combinations / C(49, 6) times the number of draws
};

// A chi-square test of the observed classes against the exact shares, with neighbouring
// classes merged until a fair draw's average of each merged class is at least 5.
struct MakeupTest {
  int groups = 0;   // classes after the merging; fewer than 2 leave nothing to test
  double chi2 = 0;  // sum (O - E)^2 / E over the groups
  double p = 1;     // chance of a chi2 this large or larger, groups - 1 degrees of freedom
  bool tested() const { return groups >= 2; }
  int degrees() const { return groups - 1; }
};

struct MakeupTable {
  Makeup makeup;
  std::string_view title;  // "Odd Numbers", ...
  std::vector<MakeupClass> classes;
  MakeupTest test;
};

// The class of six regular numbers (positions 1..6 of a valid draw) for one make-up, as
// an index into that make-up's classes.
int makeupClass(Makeup makeup, const std::array<int, 6>& six);
// The classes of every make-up with their exact combination counts, observed over `draws`,
// and each make-up's test.
std::vector<MakeupTable> drawMakeup(std::span<const DrawRecord> draws);
// The test of classes whose observed and expected counts are filled in.
MakeupTest makeupTest(const std::vector<MakeupClass>& classes);

// ---------------------------------------------------------------- observed and expected

struct NumberFairness {
  int draws = 0;
  int perDraw = 6;                     // numbers counted per draw: 6, or 7 with the bonus
  std::array<int, 50> counts{};        // index 1..49
  double expected = 0;                 // n k / 49
  int bandLow = 0, bandHigh = 0;       // a fair count lies in [bandLow, bandHigh] >= 95 %
  double bandCoverage = 0;             // the exact chance that it does
  double outsideExpected = 0;          // numbers outside the band in a fair draw, on average
  std::array<bool, 50> outside{};      // counts outside the band
  double chi2 = 0;                     // 49 48 sum (O - E)^2 / (n k (49 - k)), 48 d.f.
  double p = 1;                        // chance of a chi2 this large or larger
};

NumberFairness numberFairness(std::span<const DrawRecord> draws, int perDraw);
// "A fair draw gives counts this uneven or more in 43 % of periods like this one."
std::string fairnessSentence(double p);

// ---------------------------------------------------------------- pairs and triples

struct Combination {
  std::array<int, 3> numbers{};  // ascending; the third is 0 for a pair
  int count = 0;
};

struct TogetherStats {
  int draws = 0;
  int perDraw = 6;
  std::vector<Combination> pairs;    // the 20 most frequent, most frequent first
  std::vector<Combination> triples;  // the 10 most frequent
  double pairExpected = 0;           // n C(k, 2) / C(49, 2)
  double tripleExpected = 0;         // n C(k, 3) / C(49, 3)
  double pairSurprise = 1;    // chance that some pair of the 1176 reaches the top count
  double tripleSurprise = 1;  // the same among the 18,424 triples
  // Upper bounds on what a fair draw's most frequent pair (index 0), second most frequent
  // (1), ... reach on average over as many draws; the same for the triples.
  std::vector<double> pairPlaceFair;
  std::vector<double> triplePlaceFair;
};

TogetherStats drawnTogether(std::span<const DrawRecord> draws, int perDraw);

// Upper bounds on the averages of the 1st, 2nd, ... `places`-th largest of `combinations`
// counts that are each binomial (`draws`, `chance`): the r-th largest reaches t only when
// r of the counts do, which happens in at most a share combinations P(count >= t) / r of
// the periods, so its average, the sum over t >= 1 of the chance of reaching t, is at most
// the sum of min(1, combinations P(count >= t) / r).
std::vector<double> placeBounds(int draws, double chance, double combinations, size_t places);

// The counts of the last few spans of records, each kept with a copy of its records: a
// repaint of the same period and bonus setting compares the records, which costs a small
// part of counting them, and counts nothing.
class TogetherMemo {
 public:
  const TogetherStats& of(std::span<const DrawRecord> draws, int perDraw);

 private:
  struct Entry {
    std::vector<DrawRecord> records;
    int perDraw;
    TogetherStats stats;
  };
  std::vector<Entry> entries_;  // the most recently used first
};

}  // namespace kv::core
