// Cost of every analysis on the built-in history (1345 draws). The archive-wide ones,
// whose work grows with the archive, run also on a synthetic archive of 30,000 valid
// draws; the argument of those benchmarks is the archive's length.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/ArchiveFrequency.h"
#include "core/Conjunction.h"
#include "core/DrawHistory.h"
#include "core/DrawsFile.h"
#include "core/FairDraw.h"
#include "core/Frequency.h"
#include "core/Overdue.h"
#include "core/RandomSet.h"
#include "core/Regression.h"
#include "core/Skips.h"
#include "core/TimePeriod.h"
#include "core/Trend.h"

namespace {

using kv::core::DrawHistory;
using kv::core::DrawRecord;

constexpr int kSyntheticDraws = 30000;
constexpr int kCounted = 7;  // bonus included: the most positions per draw
constexpr int kTested = 27;

// Draws of six distinct regular numbers in ascending order and a distinct bonus, from a
// fixed seed so that every run measures the same archive.
std::vector<DrawRecord> syntheticArchive(int count) {
  std::mt19937 engine(649);
  std::vector<DrawRecord> archive(static_cast<size_t>(count));
  std::array<std::uint8_t, kv::core::kHighestNumber> pool{};
  for (size_t k = 0; k < pool.size(); ++k) pool[k] = static_cast<std::uint8_t>(k + 1);
  for (DrawRecord& draw : archive) {
    // A partial shuffle picks seven distinct numbers.
    for (size_t k = 0; k < draw.numbers.size(); ++k) {
      std::uniform_int_distribution<size_t> pick(k, pool.size() - 1);
      std::swap(pool[k], pool[pick(engine)]);
      draw.numbers[k] = pool[k];
    }
    std::sort(draw.numbers.begin(), draw.numbers.begin() + 6);
  }
  return archive;
}

// The built-in history for its own length, else a synthetic one; built once each.
const DrawHistory& historyOf(int draws) {
  static std::map<int, DrawHistory> histories;
  auto found = histories.find(draws);
  if (found == histories.end()) {
    DrawHistory h = draws == kv::core::kBuiltInArchiveCount
                        ? DrawHistory::builtIn()
                        : DrawHistory::fromArchive(syntheticArchive(draws));
    found = histories.emplace(draws, std::move(h)).first;
  }
  return found->second;
}

void archiveSizes(benchmark::internal::Benchmark* b) {
  b->Arg(kv::core::kBuiltInArchiveCount)->Arg(kSyntheticDraws);
}

// ---- views over RecentDraws (their cost does not depend on the archive) ------------

void BM_CountDrawings(benchmark::State& state) {
  const DrawHistory& h = historyOf(kv::core::kBuiltInArchiveCount);
  for (auto _ : state) {
    auto counts = kv::core::countDrawings(h, kv::core::PeriodStart[1], kCounted);
    auto scale = kv::core::countScale(counts);
    benchmark::DoNotOptimize(counts);
    benchmark::DoNotOptimize(scale);
  }
}
BENCHMARK(BM_CountDrawings);

// The regression window's whole computation: the hit flags, then all five periods.
void BM_MarkHitsRegressPeriods(benchmark::State& state) {
  const DrawHistory& h = historyOf(kv::core::kBuiltInArchiveCount);
  for (auto _ : state) {
    const kv::core::HitFlags hits = kv::core::markHits(h, kTested, kCounted);
    for (int k = 1; k <= 5; ++k) {
      kv::core::PeriodRegression r = kv::core::regressPeriod(hits, k, kCounted);
      benchmark::DoNotOptimize(r);
    }
  }
}
BENCHMARK(BM_MarkHitsRegressPeriods);

void BM_MarkHits(benchmark::State& state) {
  const DrawHistory& h = historyOf(kv::core::kBuiltInArchiveCount);
  for (auto _ : state) {
    kv::core::HitFlags hits = kv::core::markHits(h, kTested, kCounted);
    benchmark::DoNotOptimize(hits);
  }
}
BENCHMARK(BM_MarkHits);

void BM_CountConjunctions(benchmark::State& state) {
  const DrawHistory& h = historyOf(kv::core::kBuiltInArchiveCount);
  for (auto _ : state) {
    auto result = kv::core::countConjunctions(h, kv::core::PeriodStart[1], kCounted, kTested);
    auto scale = kv::core::conjunctionScale(result.counts, kTested);
    benchmark::DoNotOptimize(result);
    benchmark::DoNotOptimize(scale);
  }
}
BENCHMARK(BM_CountConjunctions);

void BM_OverdueRatings(benchmark::State& state) {
  const DrawHistory& h = historyOf(kv::core::kBuiltInArchiveCount);
  for (auto _ : state) {
    auto ratings = kv::core::overdueRatings(h, kCounted);
    benchmark::DoNotOptimize(ratings);
    benchmark::DoNotOptimize(kv::core::overdueScale(ratings));
  }
}
BENCHMARK(BM_OverdueRatings);

void BM_GenerateRandomSet(benchmark::State& state) {
  std::uint64_t seed = 1;
  for (auto _ : state) benchmark::DoNotOptimize(kv::core::generateRandomSet(seed++));
}
BENCHMARK(BM_GenerateRandomSet);

// ---- archive-wide computations ----------------------------------------------------

// Up to the last draw: every record is counted.
void BM_CountArchiveDrawings(benchmark::State& state) {
  const DrawHistory& h = historyOf(static_cast<int>(state.range(0)));
  const int last = h.archiveCount() - 1;
  for (auto _ : state) {
    auto counts = kv::core::countArchiveDrawings(h, last, kCounted);
    auto scale = kv::core::chartScale(counts);
    benchmark::DoNotOptimize(counts);
    benchmark::DoNotOptimize(scale);
  }
  state.SetItemsProcessed(state.iterations() * h.archiveCount());
}
BENCHMARK(BM_CountArchiveDrawings)->Apply(archiveSizes);

// "Since Day One": every skip of the archive enters the table.
void BM_CountSkips(benchmark::State& state) {
  const DrawHistory& h = historyOf(static_cast<int>(state.range(0)));
  const int period = kv::core::periodDraws(6, h.archiveCount());
  for (auto _ : state) {
    auto table = kv::core::countSkips(h, kTested, kCounted, period);
    benchmark::DoNotOptimize(table);
  }
  state.SetItemsProcessed(state.iterations() * h.archiveCount());
}
BENCHMARK(BM_CountSkips)->Apply(archiveSizes);

// The last 600 draws: the graph is capped at 600 points whatever the archive holds.
void BM_TraceTrend(benchmark::State& state) {
  const DrawHistory& h = historyOf(static_cast<int>(state.range(0)));
  const int start = h.archiveCount() - kv::core::kTrendMaxDraws;
  for (auto _ : state) {
    auto points = kv::core::traceTrend(h, start, kTested, kCounted);
    benchmark::DoNotOptimize(points.data());
  }
}
BENCHMARK(BM_TraceTrend)->Apply(archiveSizes);

// The fair-draw statistics "Since Day One": every record of the archive is counted.
void BM_DrawMakeup(benchmark::State& state) {
  const DrawHistory& h = historyOf(static_cast<int>(state.range(0)));
  const auto all = kv::core::periodRecords(h, 6);
  for (auto _ : state) {
    auto tables = kv::core::drawMakeup(all);
    benchmark::DoNotOptimize(tables.data());
  }
  state.SetItemsProcessed(state.iterations() * h.archiveCount());
}
BENCHMARK(BM_DrawMakeup)->Apply(archiveSizes);

void BM_NumberFairness(benchmark::State& state) {
  const DrawHistory& h = historyOf(static_cast<int>(state.range(0)));
  const auto all = kv::core::periodRecords(h, 6);
  for (auto _ : state) {
    auto fairness = kv::core::numberFairness(all, kCounted);
    benchmark::DoNotOptimize(fairness);
  }
  state.SetItemsProcessed(state.iterations() * h.archiveCount());
}
BENCHMARK(BM_NumberFairness)->Apply(archiveSizes);

void BM_DrawnTogether(benchmark::State& state) {
  const DrawHistory& h = historyOf(static_cast<int>(state.range(0)));
  const auto all = kv::core::periodRecords(h, 6);
  for (auto _ : state) {
    auto together = kv::core::drawnTogether(all, kCounted);
    benchmark::DoNotOptimize(together.pairs.data());
  }
  state.SetItemsProcessed(state.iterations() * h.archiveCount());
}
BENCHMARK(BM_DrawnTogether)->Apply(archiveSizes);

void BM_SerializeDrawsFile(benchmark::State& state) {
  const DrawHistory& h = historyOf(static_cast<int>(state.range(0)));
  size_t bytes = 0;
  for (auto _ : state) {
    std::string text = kv::core::serializeDrawsFile(h.archiveRecords());
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_SerializeDrawsFile)->Apply(archiveSizes);

void BM_ParseDrawsFile(benchmark::State& state) {
  const DrawHistory& h = historyOf(static_cast<int>(state.range(0)));
  const std::string text = kv::core::serializeDrawsFile(h.archiveRecords());
  for (auto _ : state) {
    kv::core::ParsedDraws parsed = kv::core::parseDrawsFile(text);
    if (parsed.error) {
      state.SkipWithError(parsed.error->text().c_str());
      return;
    }
    benchmark::DoNotOptimize(parsed.records.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseDrawsFile)->Apply(archiveSizes);

// Making a history from an archive, as start-up does after reading the draws file.
void BM_HistoryFromArchive(benchmark::State& state) {
  const DrawHistory& h = historyOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    DrawHistory copy = DrawHistory::fromArchive(h.archiveRecords());
    benchmark::DoNotOptimize(copy.recent(1));
  }
}
BENCHMARK(BM_HistoryFromArchive)->Apply(archiveSizes);

}  // namespace
