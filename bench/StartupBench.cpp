// Start-up of the built program: `korvalen --headless SCRIPT` spawned and waited for,
// with a short script (a comment, one screenshot, or the frequency analyzer opened and
// shot), wall-clock time and the child's CPU time ("cpu_ms"). The draws file named with
// --data does not exist, so the program starts from the built-in history.
// KORVALEN_BENCH_BINARY=PATH times another build of the program the same way (an older
// one, to compare).
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A private folder for the script, the screenshot and the (absent) draws file.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "korvalen-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::string programPath() {
  const char* other = std::getenv("KORVALEN_BENCH_BINARY");
  return other && *other ? other : KV_KORVALEN_BIN;
}

// Exit status of the program, or -1 when it could not be run; adds its CPU seconds.
int runKorvalen(const std::vector<std::string>& args, double& cpuSeconds) {
  std::vector<char*> argv;
  std::string program = programPath();
  argv.push_back(program.data());
  std::vector<std::string> copies = args;
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status)) return -1;
  auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
  };
  cpuSeconds += seconds(usage.ru_utime) + seconds(usage.ru_stime);
  return WEXITSTATUS(status);
}

// Each of `lines` that ends in a blank gets the screenshot's path.
void startup(benchmark::State& state, const std::vector<std::string>& lines) {
  ScratchFolder scratch;
  if (scratch.path().empty()) {
    state.SkipWithError("cannot make a scratch folder");
    return;
  }
  const fs::path script = scratch.path() / "script.txt";
  const fs::path shot = scratch.path() / "shot.png";
  bool shoots = false;
  {
    std::ofstream out(script);
    for (const std::string& line : lines) {
      shoots = shoots || line.ends_with(' ');
      out << (line.ends_with(' ') ? line + shot.string() : line) << '\n';
    }
  }
  const std::vector<std::string> args = {"--headless", script.string(), "--data",
                                         (scratch.path() / "draws.csv").string()};
  double cpuSeconds = 0;
  for (auto _ : state) {
    if (runKorvalen(args, cpuSeconds) != 0) {
      state.SkipWithError("korvalen --headless failed");
      return;
    }
  }
  if (shoots && !fs::exists(shot)) state.SkipWithError("no screenshot written");
  if (state.iterations() > 0)
    state.counters["cpu_ms"] = 1e3 * cpuSeconds / static_cast<double>(state.iterations());
}

void BM_StartupHeadlessComment(benchmark::State& state) { startup(state, {"# nothing to do"}); }
BENCHMARK(BM_StartupHeadlessComment)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_StartupHeadlessShot(benchmark::State& state) { startup(state, {"shot "}); }
BENCHMARK(BM_StartupHeadlessShot)->UseRealTime()->Unit(benchmark::kMillisecond);

// The frequency analyzer opened from the main window and shot.
void BM_StartupHeadlessFrequencyShot(benchmark::State& state) {
  startup(state, {"button 1000", "shot "});
}
BENCHMARK(BM_StartupHeadlessFrequencyShot)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
