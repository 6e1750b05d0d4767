// The program's side of one present of the desktop window, at scales 1 and 3: the frame
// composed, compared with the frame on screen, and the part that changed converted into
// a window's 32-bit pixels. "Whole": the frequency analyzer over the main window's frame
// (every row differs); "Button": the same frame with one button held down.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "app/Program.h"
#include "platform/FrameCopy.h"

namespace {

using kv::platform::Bitmap;
using kv::platform::Rect;

constexpr std::uint64_t kSeed = 20240611;

void present(benchmark::State& state, bool wholeFrame) {
  const int scale = static_cast<int>(state.range(0));
  kv::app::Program program(kv::core::DrawHistory::builtIn(), kSeed, scale);
  kv::platform::Application& app = program.app();
  app.paintPending();
  Bitmap before;
  app.compose(before, true);
  app.pressButton(1000);  // the frequency analyzer
  app.paintPending();
  if (!wholeFrame) {
    app.compose(before, true);
    const int bar = kv::platform::Application::menuBarHeight();
    const kv::platform::Button& exit = app.topWindow()->buttons().back();
    app.mouseDown(kv::platform::MouseButton::Left, exit.bounds.left + 5, exit.bounds.top + bar + 5);
  }
  Bitmap frame;
  app.compose(frame, true);
  std::vector<std::uint32_t> window(static_cast<size_t>(frame.width()) * frame.height());
  for (auto _ : state) {
    app.compose(frame, true);
    const Rect changed = kv::platform::changedArea(before, frame);
    kv::platform::copyEnlarged(frame, changed, 1, {}, window.data(), frame.width() * 4,
                               frame.width(), frame.height());
    benchmark::DoNotOptimize(window.data());
    benchmark::ClobberMemory();
  }
}

void BM_PresentWhole(benchmark::State& state) { present(state, true); }
BENCHMARK(BM_PresentWhole)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);
void BM_PresentButton(benchmark::State& state) { present(state, false); }
BENCHMARK(BM_PresentButton)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
