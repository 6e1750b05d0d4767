// Start-up of the built program: `korvalen --headless SCRIPT` spawned and waited for,
// with a one-line script (a comment, or one screenshot), wall-clock time. The draws file
// named with --data does not exist, so the program starts from the built-in history.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <stdlib.h>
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

// Exit status of the program, or -1 when it could not be run.
int runKorvalen(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  std::string program = KV_KORVALEN_BIN;
  argv.push_back(program.data());
  std::vector<std::string> copies = args;
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

void startup(benchmark::State& state, const std::string& scriptLine) {
  ScratchFolder scratch;
  if (scratch.path().empty()) {
    state.SkipWithError("cannot make a scratch folder");
    return;
  }
  const fs::path script = scratch.path() / "script.txt";
  const fs::path shot = scratch.path() / "shot.png";
  std::ofstream(script) << (scriptLine.empty() ? "# nothing to do" : scriptLine + shot.string())
                        << '\n';
  const std::vector<std::string> args = {"--headless", script.string(), "--data",
                                         (scratch.path() / "draws.csv").string()};
  for (auto _ : state) {
    if (runKorvalen(args) != 0) {
      state.SkipWithError("korvalen --headless failed");
      return;
    }
  }
  if (!scriptLine.empty() && !fs::exists(shot)) state.SkipWithError("no screenshot written");
}

void BM_StartupHeadlessComment(benchmark::State& state) { startup(state, ""); }
BENCHMARK(BM_StartupHeadlessComment)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_StartupHeadlessShot(benchmark::State& state) { startup(state, "shot "); }
BENCHMARK(BM_StartupHeadlessShot)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
