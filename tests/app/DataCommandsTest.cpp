// --export and the save binding: what reaches the output, the exit code, and that a bad
// draws file stops the export before anything is written.
#include "app/DataCommands.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "app/Program.h"
#include "core/DrawsFile.h"

namespace kv::app {
namespace {

namespace fs = std::filesystem;

// The streams are not emptied between calls, so a check on out_ or err_ covers every export the
// test has passed them to so far.
class DataCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "korvalen-data-XXXXXX").string();
    dir_ = ::mkdtemp(pattern.data());
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
  std::ostringstream out_;
  std::ostringstream err_;
};

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

const std::string& builtInText() {
  static const std::string text = core::serializeDrawsFile(core::builtInArchive());
  return text;
}

TEST_F(DataCommands, ExportsTheBuiltInHistoryWithoutADrawsFile) {
  const std::string missing = (dir_ / "none.csv").string();
  // The name - stands for the output stream; the other names used here are files.
  EXPECT_EQ(exportDraws(missing, "-", out_, err_), 0);
  EXPECT_EQ(out_.str(), builtInText());
  EXPECT_EQ(err_.str(), "");

  // The folder "out" does not exist yet, so the export has to make it.
  const fs::path exported = dir_ / "out" / "export.csv";
  EXPECT_EQ(exportDraws(missing, exported.string(), out_, err_), 0);
  EXPECT_EQ(readFile(exported), builtInText());
  EXPECT_FALSE(fs::exists(dir_ / "none.csv"));
}

TEST_F(DataCommands, ExportsTheSavedDrawsNormalised) {
  // A file with one more draw, written with CRLF line ends by another program.
  core::DrawHistory h = core::DrawHistory::builtIn();
  // The record is six numbers and the bonus. Saved as the next draw after 1996-12-11, it is dated
  // 1996-12-14, as the last line checked below shows.
  h.saveEntry(core::kNextDrawRecord, core::DrawRecord{{4, 8, 15, 16, 23, 42, 7}});
  const std::string saved = core::serializeDrawsFile(h.archiveRecords());
  std::string crlf;
  // Only the line ends change, so the export equals saved exactly when it turns each CRLF back
  // into LF.
  for (char ch : saved) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
  const fs::path data = dir_ / "draws.csv";
  std::ofstream(data, std::ios::binary) << crlf;

  EXPECT_EQ(exportDraws(data.string(), "-", out_, err_), 0);
  EXPECT_EQ(out_.str(), saved);
  EXPECT_TRUE(out_.str().ends_with("1996-12-14,4,8,15,16,23,42,7\n"));
}

TEST_F(DataCommands, DamagedDrawsFileFailsAndWritesNothing) {
  const fs::path data = dir_ / "draws.csv";
  std::string damaged = builtInText();
  damaged.replace(damaged.find("1982-06-19,8,33"), 15, "1982-06-19,8,50");
  std::ofstream(data, std::ios::binary) << damaged;

  const fs::path exported = dir_ / "export.csv";
  EXPECT_EQ(exportDraws(data.string(), exported.string(), out_, err_), 1);
  EXPECT_EQ(err_.str(), "korvalen: The draws file " + data.string() +
                            " is damaged at line 3: 50 is not a number from 1 to 49.\n");
  EXPECT_FALSE(fs::exists(exported));
  EXPECT_EQ(exportDraws(data.string(), "-", out_, err_), 1);
  EXPECT_EQ(out_.str(), "");
  // The damaged file is left as it was: an export never moves it.
  EXPECT_EQ(readFile(data), damaged);
}

TEST_F(DataCommands, UnwritableExportFails) {
  // A plain file stands where the export needs a folder, so the folder cannot be made.
  std::ofstream(dir_ / "plain") << "x";
  const fs::path exported = dir_ / "plain" / "export.csv";
  EXPECT_EQ(exportDraws((dir_ / "none.csv").string(), exported.string(), out_, err_), 1);
  EXPECT_EQ(err_.str(),
            "korvalen: could not write the draws to " + exported.string() + ": Not a directory\n");

  // A stream in the bad state drops what is written to it; the export has to notice and return 1.
  std::ostringstream broken;
  broken.setstate(std::ios::badbit);
  EXPECT_EQ(exportDraws((dir_ / "none.csv").string(), "-", broken, err_), 1);
}

TEST_F(DataCommands, AWindowsSavesWriteThroughTheRunsStore) {
  core::DrawHistory h = core::DrawHistory::builtIn();
  h.saveEntry(5, core::DrawRecord{{1, 2, 3, 4, 5, 6, 7}});
  {
    // This run ends with the block, before a new store loads the file, so the check below sees
    // what really reached the disk.
    RunDraws run((dir_ / "draws.csv").string(), false);
    ASSERT_EQ(run.start(err_), RunDraws::Start::Run);
    Program program(run.takeHistory());
    EXPECT_EQ(program.files().saveDraws(h), std::nullopt) << "no run given yet: nothing written";
    EXPECT_FALSE(std::filesystem::exists(dir_ / "draws.csv"));
    run.attach(program);
    EXPECT_EQ(program.files().saveDraws(h), std::nullopt);
    EXPECT_FALSE(run.failed());
  }
  const LoadedDraws loaded = DrawsStore(dir_ / "draws.csv").load();
  ASSERT_FALSE(loaded.error);
  EXPECT_EQ(loaded.history.recent(5), (core::DrawRecord{{1, 2, 3, 4, 5, 6, 7}}));

  // draws.csv is a regular file by now, so nothing can be saved beneath it. The run still starts;
  // the failure shows at the save, both in the returned text and in failed().
  RunDraws blocked((dir_ / "draws.csv" / "x.csv").string(), true);  // a desktop run: shown, not refused
  ASSERT_EQ(blocked.start(err_), RunDraws::Start::Run);
  Program program(blocked.takeHistory());
  blocked.attach(program);
  EXPECT_TRUE(program.files().saveDraws(h).has_value());
  EXPECT_TRUE(blocked.failed());
}

// What a killed export left beside its file (named after its dead process) is removed by
// the next export there; nothing else is.
TEST_F(DataCommands, AnExportRemovesWhatAKilledOneLeftBehind) {
  // A child that has ended and been waited for leaves an id no longer in use; without waitpid it
  // would stay a zombie and keep it. _exit skips the test program's own cleanup in the child.
  const pid_t dead = ::fork();
  if (dead == 0) ::_exit(0);
  ::waitpid(dead, nullptr, 0);
  // The name carries the writer's process id between "tmp-" and a suffix, which is how the next
  // export can tell that the writer is gone.
  const fs::path left = dir_ / (".export.csv.tmp-" + std::to_string(dead) + "-k1ll3d");
  std::ofstream(left) << "half an export";
  const fs::path other = dir_ / "notes.txt";
  std::ofstream(other) << "mine";
  ASSERT_EQ(exportDraws((dir_ / "none.csv").string(), (dir_ / "export.csv").string(), out_, err_), 0);
  EXPECT_FALSE(fs::exists(left));
  EXPECT_TRUE(fs::exists(other));
  EXPECT_EQ(readFile(dir_ / "export.csv"), builtInText());
}

}  // namespace
}  // namespace kv::app
