// Histories longer than the built-in one, up to the 32767 draws the program holds: every
// window opens, steps, paints and closes on them (run under the sanitizers too), and the
// archive-wide windows show the whole archive.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "ShellProgram.h"
#include "core/DrawsFile.h"
#include "platform/RecordingDC.h"
#include "ui/Commands.h"
#include "ui/views/SkippingHabitView.h"

namespace kv::ui {
namespace {

using core::DrawHistory;
using core::DrawRecord;

std::string readData(const std::string& name) {
  std::ifstream in(std::string(KV_SOURCE_DIR) + "/data/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The built-in draws and the 3020 published after them: 4365 draws to November 19, 2025.
std::vector<DrawRecord> publishedArchive() {
  const std::string later = readData("lotto649-1996-later.csv");
  const core::ParsedDraws parsed =
      core::parseDrawsFile(readData("lotto649-1982-1996.csv") + later.substr(later.find('\n') + 1));
  EXPECT_FALSE(parsed.error) << parsed.error->text();
  return parsed.records;
}

// The built-in draws over and over, to the limit.
std::vector<DrawRecord> cycledArchive() {
  std::vector<DrawRecord> archive = core::builtInArchive();
  while (archive.size() < core::kMaxArchiveCount) archive.push_back(archive[archive.size() % 1345]);
  return archive;
}

// The same seven numbers in every draw: the largest counts, skips and trend a full archive
// can give, and 42 numbers never drawn.
std::vector<DrawRecord> sameDrawArchive() {
  return std::vector<DrawRecord>(core::kMaxArchiveCount, DrawRecord{{1, 2, 3, 4, 5, 6, 7}});
}

struct LongHistory {
  const char* name;
  std::vector<DrawRecord> (*archive)();
  const char* lastDate;
};

class LongHistoryWindows : public ::testing::TestWithParam<LongHistory> {
 protected:
  LongHistoryWindows() { program.history = DrawHistory::fromArchive(GetParam().archive()); }

  void press(std::initializer_list<int> ids) {
    for (int id : ids) program.press(id);
  }
  void choose(std::initializer_list<int> ids) {
    for (int id : ids) program.choose(id);
  }
  int count() const { return program.history.archiveCount(); }

  testing::ShellProgram program;
  AppState& state = program.state;
};

TEST_P(LongHistoryWindows, EveryWindowWorksOnTheWholeArchive) {
  // The two-year windows read the latest 208 draws, whatever came before.
  for (int window : {cmd::FrequencyAnalyses, cmd::RegressionAnalyses, cmd::ConjunctionAnalyses,
                     cmd::OverdueChart, cmd::Patterns, cmd::RandomGenerator}) {
    press({window});
    ASSERT_NE(viewOnTop(program.app), ViewState::Main) << window;
    choose({105, 101});
    press({cmd::BonusExcluded, cmd::Exit});
    ASSERT_EQ(viewOnTop(program.app), ViewState::Main) << window;
  }

  // The frequency chart opens at the last draw and counts them all.
  press({cmd::FrequencyChart});
  EXPECT_EQ(state.selectedDraw, count() - 1);
  EXPECT_EQ(state.dates.drawDateText, GetParam().lastDate);
  EXPECT_TRUE(state.dates.drawCountText.ends_with(" (" + std::to_string(count()) + " Draws)"))
      << state.dates.drawCountText;
  press({cmd::OpenSelected, cmd::BonusExcluded, cmd::BonusIncluded, cmd::ExitToSelection});
  // Every step stays within the archive, at both ends.
  choose({301, 302, 303, 304, 304});
  EXPECT_EQ(state.selectedDraw, count() - 1 - 2800);
  press({cmd::FirstEnteredDraw});
  choose({404, 404, 403});
  EXPECT_EQ(state.selectedDraw, 2500);
  press({cmd::LastEnteredDraw, cmd::EightDrawsAhead, cmd::OneDrawAhead});
  EXPECT_EQ(state.selectedDraw, count() - 1);
  press({cmd::Exit});

  // The trend graph from the first draw, from 1000 draws on, and from the last draw.
  press({cmd::ArchivesTrend});
  EXPECT_EQ(state.selectedDraw, 0);
  press({cmd::OpenSelected, cmd::NumberUp, cmd::BonusExcluded, cmd::ExitToSelection});
  choose({404});
  press({cmd::OpenSelected, cmd::NumberDown, cmd::BonusIncluded, cmd::ExitToSelection});
  press({cmd::LastEnteredDraw, cmd::OpenSelected, cmd::ExitToSelection, cmd::Exit});

  // The entry window numbers the latest 208 draws and the next one.
  press({cmd::EnterData});
  EXPECT_EQ(state.entryDraw, 208);
  EXPECT_EQ(state.dates.drawDateText, GetParam().lastDate);
  press({cmd::OneDrawAhead, cmd::OpenSelected, cmd::ExitToSelection, cmd::Exit});

  // The skipping habit table over every period.
  press({cmd::SkippingHabit});
  for (int period = 101; period <= 106; ++period) choose({period});
  press({cmd::BonusExcluded, cmd::NumberDown, cmd::Exit});
  EXPECT_EQ(viewOnTop(program.app), ViewState::Main);
}

TEST_P(LongHistoryWindows, TheSkipTableCountsSinceDayOne) {
  state.timePeriod = 6;
  platform::RecordingDC dc;
  paintSkipTable(dc, state);
  std::vector<std::string> countTexts;
  for (const platform::DrawCall& c : dc.ofKind(platform::DrawCall::Kind::Text))
    if (c.x1 == 200 && c.y1 == 7) countTexts.push_back(c.text);
  EXPECT_EQ(countTexts, (std::vector<std::string>{std::string(10, ' '), std::to_string(count())}));
}

INSTANTIATE_TEST_SUITE_P(
    Histories, LongHistoryWindows,
    ::testing::Values(LongHistory{"Published", publishedArchive, "Wednesday November 19, 2025"},
                      // By the common calendar: no February 29 in 2100 and 2200.
                      LongHistory{"Cycled", cycledArchive, "Wednesday January 19, 2298"},
                      LongHistory{"SameDraw", sameDrawArchive, "Wednesday January 19, 2298"}),
    [](const ::testing::TestParamInfo<LongHistory>& param) {
      return std::string(param.param.name);
    });

// A full history takes no new draw, and says so instead of closing as if it had.
TEST(FullHistory, TheNextDrawIsRefusedWithAMessage) {
  testing::ShellProgram program;
  program.history = DrawHistory::fromArchive(cycledArchive());
  int writes = 0;
  program.state.files = &program.files;
  program.files.draws = [&writes](const DrawHistory&) -> std::optional<std::string> {
    ++writes;
    return std::nullopt;
  };
  program.press(cmd::EnterData);
  program.press(cmd::OneDrawAhead);
  program.press(cmd::OpenSelected);
  ASSERT_EQ(viewOnTop(program.app), ViewState::DataEntry);
  // Numbers 1 to 6 in the grid's first column, bonus 8 at the top of the second.
  for (int n = 1; n <= 6; ++n) program.click(59, 39 * (n - 1) + 159);
  const int bonusY = 159 + platform::Application::menuBarHeight();
  program.app.mouseDown(platform::MouseButton::Right, 100, bonusY);
  program.app.mouseUp(platform::MouseButton::Right, 100, bonusY);
  program.press(cmd::SaveEntry);

  EXPECT_TRUE(program.app.modalActive());
  EXPECT_EQ(program.app.modalCaption(), "Save failed");
  EXPECT_EQ(writes, 0);
  EXPECT_EQ(program.history.archiveCount(), core::kMaxArchiveCount);
  EXPECT_EQ(viewOnTop(program.app), ViewState::DataEntry);
}

}  // namespace
}  // namespace kv::ui
