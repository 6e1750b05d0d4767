// Screenshot encoding on the program's own frames: every window composed with its menu
// bar, written with each of a table of libpng row filters and zlib levels and strategies.
// Time is per set of fourteen frames; "bytes" is the size of the set's files.
#include <benchmark/benchmark.h>

#include <png.h>
#include <zlib.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/Program.h"
#include "platform/Png.h"
#include "ui/WindowKinds.h"

namespace {

using kv::platform::Bitmap;
using kv::platform::PngEncoding;

constexpr std::uint64_t kSeed = 20240611;

// Every window's frame, opened through the program's own buttons.
const std::vector<Bitmap>& frames() {
  static const std::vector<Bitmap> all = [] {
    std::vector<Bitmap> out;
    for (const kv::ui::WindowKind& kind : kv::ui::windowKinds()) {
      kv::app::Program program(kv::core::DrawHistory::builtIn(), kSeed);
      std::vector<int> openers;
      for (const kv::ui::WindowKind* k = &kind; k->view != kv::ui::ViewState::Main;
           k = &kv::ui::kindOf(k->parent))
        openers.insert(openers.begin(), k->opener);
      for (int id : openers) {
        program.app().paintPending();
        if (!program.app().pressButton(id)) program.app().chooseMenu(id);
      }
      program.app().paintPending();
      Bitmap frame;
      program.app().compose(frame, true);
      out.push_back(std::move(frame));
    }
    return out;
  }();
  return all;
}

void writeFrames(benchmark::State& state, PngEncoding encoding) {
  const std::string file =
      (std::filesystem::temp_directory_path() / ("korvalen-png-bench-" + std::to_string(getpid()) + ".png")).string();
  double bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (const Bitmap& frame : frames()) {
      if (!kv::platform::writePng(file, frame, nullptr, encoding)) {
        state.SkipWithError("cannot write the frame");
        return;
      }
      bytes += static_cast<double>(std::filesystem::file_size(file));
    }
  }
  state.counters["bytes"] = bytes;
  std::filesystem::remove(file);
}

struct Named {
  const char* name;
  int value;
};

[[maybe_unused]] const bool registered = [] {
  const Named filters[] = {{"none", PNG_FILTER_NONE}, {"sub", PNG_FILTER_SUB},
                           {"up", PNG_FILTER_UP},     {"paeth", PNG_FILTER_PAETH},
                           {"all", PNG_ALL_FILTERS}};
  const Named strategies[] = {{"default", Z_DEFAULT_STRATEGY}, {"rle", Z_RLE},
                              {"filtered", Z_FILTERED}};
  for (const Named& filter : filters)
    for (const Named& strategy : strategies)
      for (int level : {1, 2, 3, 6, 9}) {
        const PngEncoding encoding{filter.value, level, strategy.value};
        benchmark::RegisterBenchmark(
            (std::string("BM_Png/") + filter.name + "/" + strategy.name + "/" + std::to_string(level)).c_str(),
            [encoding](benchmark::State& s) { writeFrames(s, encoding); })
            ->Unit(benchmark::kMillisecond);
      }
  return true;
}();

}  // namespace
