// Repaint cost of every window of the program against the cheapest possible frame: one
// Bitmap::fill of the 640 x 440 client framebuffer (the routine every fill of the
// rasterizer uses). Each window is opened through the program's own buttons, then
// repainted whole (invalidate(true) + paintPending) and, as a separate benchmark,
// composed into the frame the desktop backend presents (with the menu bar).
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Program.h"
#include "core/DrawHistory.h"
#include "platform/Bitmap.h"
#include "platform/BitmapDC.h"
#include "platform/DeviceContext.h"
#include "platform/Font.h"
#include "platform/Geometry.h"
#include "ui/Commands.h"
#include "ui/WindowKinds.h"

namespace {

using kv::platform::Bitmap;
using kv::platform::Color;
using kv::platform::kClientHeight;
using kv::platform::kClientWidth;
using kv::ui::ViewState;

constexpr std::uint64_t kSeed = 20240611;

void fillFrame(Bitmap& frame, std::uint8_t shade) {
  frame.fill(Color{shade, 192, 192});
  benchmark::DoNotOptimize(frame.row(0));
  benchmark::ClobberMemory();
}

double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// CPU seconds of one run of `fill`: the best of a few batches, measured once per
// baseline, so that every benchmark can report its multiples whatever
// --benchmark_filter selects.
template <typename Fill>
double bestSeconds(Fill fill) {
  constexpr int kBatch = 500;
  for (int i = 0; i < 2 * kBatch; ++i) fill(static_cast<std::uint8_t>(i));  // warm caches and clock
  double best = 1e9;
  for (int batch = 0; batch < 20; ++batch) {
    const double start = threadSeconds();
    for (int i = 0; i < kBatch; ++i) fill(static_cast<std::uint8_t>(i));
    best = std::min(best, (threadSeconds() - start) / kBatch);
  }
  return best;
}

double bitmapFillSeconds() {
  static const double seconds = [] {
    Bitmap frame(kClientWidth, kClientHeight);
    return bestSeconds([&frame](std::uint8_t shade) { fillFrame(frame, shade); });
  }();
  return seconds;
}

// Times the benchmark's loop on the thread's CPU clock, as the library does, and reports
// the time per iteration as a multiple of the baseline fill's ("x_fill").
class MultipleOfBaseline {
 public:
  explicit MultipleOfBaseline(benchmark::State& state)
      : state_(state), fill_(bitmapFillSeconds()), start_(threadSeconds()) {}
  ~MultipleOfBaseline() {
    if (state_.iterations() == 0) return;
    const double perIteration =
        (threadSeconds() - start_) / static_cast<double>(state_.iterations());
    state_.counters["x_fill"] = perIteration / fill_;
  }
  MultipleOfBaseline(const MultipleOfBaseline&) = delete;
  MultipleOfBaseline& operator=(const MultipleOfBaseline&) = delete;

 private:
  benchmark::State& state_;
  double fill_;
  double start_;
};

// The baseline: Bitmap::fill of the whole client area.
void BM_BaselineFill(benchmark::State& state) {
  Bitmap frame(kClientWidth, kClientHeight);
  std::uint8_t shade = 0;
  const MultipleOfBaseline multiple(state);
  for (auto _ : state) fillFrame(frame, shade++);
}
BENCHMARK(BM_BaselineFill);

// One opaque label through the rasterizer and the glyph cache, the unit most views are
// made of; items are glyphs.
void BM_TextOut(benchmark::State& state) {
  Bitmap frame(kClientWidth, kClientHeight);
  kv::platform::BitmapDC dc(frame, {0, 0, kClientWidth, kClientHeight},
                            kv::platform::Font::system());
  dc.setBkColor(Color{192, 192, 192});
  dc.setTextColor(Color{0, 0, 128});
  constexpr std::string_view kLabel = "Reg.Factor=";
  int y = 0;
  const MultipleOfBaseline multiple(state);
  for (auto _ : state) {
    dc.textOut(130, y, kLabel, static_cast<int>(kLabel.size()));
    y = (y + 15) % 420;
    benchmark::DoNotOptimize(frame.row(0));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kLabel.size()));
}
BENCHMARK(BM_TextOut);

// The way to each window from the main window: the buttons (or menu commands) that open
// it and the windows under it, in order.
struct WindowPath {
  ViewState view;
  std::string name;
  std::vector<int> openers;
};

WindowPath pathTo(const kv::ui::WindowKind& kind) {
  WindowPath path{kind.view, {}, {}};
  const int number = static_cast<int>(kind.view);
  path.name = (number < 10 ? "0" : "") + std::to_string(number) + "_";
  for (char c : kind.title)
    if (std::isalnum(static_cast<unsigned char>(c))) path.name += c;
  for (const kv::ui::WindowKind* k = &kind; k->view != ViewState::Main;
       k = &kv::ui::kindOf(k->parent))
    path.openers.insert(path.openers.begin(), k->opener);
  return path;
}

const std::vector<WindowPath> kWindowPaths = [] {
  std::vector<WindowPath> paths;
  for (const kv::ui::WindowKind& kind : kv::ui::windowKinds()) paths.push_back(pathTo(kind));
  return paths;
}();

// Opens the window of `path` with all its pending paint done; false (and the
// benchmark skipped) when the openers did not lead there.
bool openWindow(kv::app::Program& program, const WindowPath& path, benchmark::State& state) {
  program.app().paintPending();
  for (int id : path.openers) {
    if (!program.app().pressButton(id) && !program.app().chooseMenu(id)) {
      state.SkipWithError(("no button or menu item " + std::to_string(id)).c_str());
      return false;
    }
    program.app().paintPending();
  }
  if (kv::ui::viewOnTop(program.app()) != path.view) {
    state.SkipWithError("the openers opened another window");
    return false;
  }
  return true;
}

// The repaint of the window on top, timed against the baseline fill.
void repaintTop(benchmark::State& state, kv::app::Program& program) {
  kv::platform::Window& top = *program.app().topWindow();
  const MultipleOfBaseline multiple(state);
  for (auto _ : state) {
    top.invalidate(true);
    program.app().paintPending();
    benchmark::DoNotOptimize(top.pixels().row(0));
    benchmark::ClobberMemory();
  }
}

void repaintWindow(benchmark::State& state, const WindowPath& path) {
  kv::app::Program program(kv::core::DrawHistory::builtIn(), kSeed);
  if (!openWindow(program, path, state)) return;
  repaintTop(state, program);
}

void composeWindow(benchmark::State& state, const WindowPath& path) {
  kv::app::Program program(kv::core::DrawHistory::builtIn(), kSeed);
  if (!openWindow(program, path, state)) return;
  Bitmap frame;
  const MultipleOfBaseline multiple(state);
  for (auto _ : state) {
    program.app().compose(frame, true);
    benchmark::DoNotOptimize(frame.row(0));
    benchmark::ClobberMemory();
  }
}

// The longest history a draws file may hold: the built-in draws repeated to 32,767, from
// the built-in draw `first` on.
kv::core::DrawHistory longestHistory(size_t first = 0) {
  std::vector<kv::core::DrawRecord> records;
  const auto& builtIn = kv::core::builtInArchive();
  while (records.size() < static_cast<size_t>(kv::core::kMaxArchiveCount))
    records.push_back(builtIn[(first + records.size()) % builtIn.size()]);
  return kv::core::DrawHistory::fromArchive(std::move(records));
}

// Pairs and Triples over every draw of the longest history, the heaviest count of any
// window, repainted with the bonus included (as it opens).
void BM_RepaintLongest_PairsTriplesSinceDayOne(benchmark::State& state) {
  kv::app::Program program(longestHistory(), kSeed);
  const WindowPath& path = *std::find_if(kWindowPaths.begin(), kWindowPaths.end(),
                                         [](const WindowPath& p) { return p.view == ViewState::PairsTriples; });
  if (!openWindow(program, path, state)) return;
  constexpr int kSinceDayOne = 106;
  if (!program.app().chooseMenu(kSinceDayOne)) {
    state.SkipWithError("no Since Day One");
    return;
  }
  program.app().paintPending();
  repaintTop(state, program);
}
BENCHMARK(BM_RepaintLongest_PairsTriplesSinceDayOne);

// The first paint of Pairs and Triples after the period changes to Since Day One over the
// longest history, bonus included: the paint that counts. The window keeps the counts of
// its last 12 periods and bonus settings, so the benchmark takes its turns over 13
// histories (each its own program, the same draws from another start): every timed paint
// finds its period's counts gone and counts them.
void BM_FirstRepaintLongest_PairsTriplesSinceDayOne(benchmark::State& state) {
  constexpr size_t kHistories = 13;
  constexpr int kPastTwoYears = kv::ui::cmd::TimePeriodFirst;
  constexpr int kSinceDayOne = kv::ui::cmd::TimePeriodLast;
  const WindowPath& path = *std::find_if(kWindowPaths.begin(), kWindowPaths.end(),
                                         [](const WindowPath& p) { return p.view == ViewState::PairsTriples; });
  std::vector<std::unique_ptr<kv::app::Program>> programs;
  for (size_t k = 0; k < kHistories; ++k) {
    programs.push_back(std::make_unique<kv::app::Program>(longestHistory(k * 97), kSeed));
    if (!openWindow(*programs.back(), path, state)) return;
  }
  size_t turn = 0;
  for (auto _ : state) {
    kv::platform::Application& app = programs[turn++ % kHistories]->app();
    state.PauseTiming();
    app.chooseMenu(kPastTwoYears);
    app.paintPending();
    state.ResumeTiming();
    if (!app.chooseMenu(kSinceDayOne)) {
      state.SkipWithError("no Since Day One");
      return;
    }
    app.paintPending();
    benchmark::DoNotOptimize(app.topWindow()->pixels().row(0));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FirstRepaintLongest_PairsTriplesSinceDayOne);

[[maybe_unused]] const bool registered = [] {
  for (const WindowPath& path : kWindowPaths) {
    benchmark::RegisterBenchmark((std::string("BM_Repaint/") + path.name).c_str(),
                                 [&path](benchmark::State& s) { repaintWindow(s, path); });
  }
  for (const WindowPath& path : kWindowPaths) {
    benchmark::RegisterBenchmark((std::string("BM_Compose/") + path.name).c_str(),
                                 [&path](benchmark::State& s) { composeWindow(s, path); });
  }
  return true;
}();

}  // namespace
