// The ticket checker: what its paint records for a few lines (counts, best match, the latest
// draw's hits, the period), and the live window opened from the Tools menu: choosing,
// adding, changing and deleting lines, the limit of ten, a failed write and the keys.
#include "ui/views/TicketCheckerView.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/TimePeriod.h"
#include "platform/BitmapDC.h"
#include "platform/Font.h"
#include "platform/RecordingDC.h"
#include "ui/Commands.h"
#include "ui/Draw.h"
#include "ShellProgram.h"

namespace kv::ui {
namespace {

using platform::Color;
using platform::DrawCall;
using platform::RecordingDC;

// Client points inside number n of the grid and inside row `row` of the table.
int gridX(int n) { return 10 + 30 * ((n - 1) / 7) + 13; }
int gridY(int n) { return 234 + 23 * ((n - 1) % 7) + 10; }
int rowY(int row) { return 60 + 17 * row + 8; }

// The texts written at y in the table's row, left to right.
std::vector<std::string> rowTexts(const RecordingDC& dc, int row) {
  std::vector<std::string> texts;
  for (const DrawCall& c : dc.ofKind(DrawCall::Kind::Text))
    if (c.y1 == 60 + 17 * row + 1) texts.push_back(c.text);
  return texts;
}

// The hit frames of a row: the colour of each frame's top edge, by the number cell it is in.
std::vector<std::pair<int, Color>> hitFrames(const RecordingDC& dc, int row) {
  std::vector<std::pair<int, Color>> frames;
  for (const DrawCall& c : dc.ofKind(DrawCall::Kind::Line)) {
    if (c.pen.width != 2 || c.y1 != 60 + 17 * row + 1 || c.y2 != c.y1 || c.x2 - c.x1 != 23)
      continue;
    if (c.x1 < 44 || c.x1 > 200) continue;
    frames.push_back({(c.x1 - 44) / 26, c.pen.color});
  }
  return frames;
}

TEST(TicketCheckerPaint, EachLineShowsItsNumbersCountsBestMatchAndTheLatestHits) {
  core::DrawHistory history = core::DrawHistory::builtIn();
  AppState s(history);
  s.timePeriod = 6;
  s.tickets = {{1, 3, 6, 11, 27, 47}, {5, 12, 18, 27, 33, 41}, {2, 4, 5, 7, 8, 9}};
  RecordingDC dc;
  paintTicketChecker(dc, s, {});
  // The latest draw's own numbers: one 6 on December 11, 1996, every number hit.
  EXPECT_EQ(rowTexts(dc, 0), (std::vector<std::string>{" 1", " 1", " 3", " 6", "11", "27", "47",
                                                        "1", "0", "0", "2", "27", "10",
                                                        "December 11, 1996"}));
  EXPECT_EQ(hitFrames(dc, 0).size(), 6u);
  for (const auto& [cell, colour] : hitFrames(dc, 0)) EXPECT_EQ(colour, colour::Red) << cell;
  // 27 among the six, 18 the bonus.
  EXPECT_EQ(hitFrames(dc, 1),
            (std::vector<std::pair<int, Color>>{{2, colour::Magenta}, {3, colour::Red}}));
  EXPECT_TRUE(hitFrames(dc, 2).empty());
  // No line in rows 3..9.
  EXPECT_TRUE(rowTexts(dc, 3).empty());
  EXPECT_EQ(dc.texts("Since Day One - 1345 Draws").size(), 1u);
  EXPECT_EQ(dc.texts("Wednesday December 11, 1996").size(), 1u);
  // Counts of 0 are grey, the others purple.
  for (const DrawCall& c : dc.ofKind(DrawCall::Kind::Text)) {
    if (c.y1 != 61 || c.x1 < 198 || c.x1 > 454) continue;
    EXPECT_EQ(c.textColor, c.text == "0" ? colour::Grey : colour::Purple) << c.text;
  }
}

TEST(TicketCheckerPaint, ThePeriodChoosesTheDrawsChecked) {
  core::DrawHistory history = core::DrawHistory::builtIn();
  AppState s(history);
  s.tickets = {{1, 3, 6, 11, 27, 47}};
  const char* const captions[] = {"Past 2 Years - 208 Draws", "Past Year - 104 Draws",
                                  "Past 6 Months - 52 Draws", "Past 3 Months - 26 Draws",
                                  "Past 6 Weeks - 12 Draws", "Since Day One - 1345 Draws"};
  for (int period = 1; period <= 6; ++period) {
    SCOPED_TRACE(period);
    s.timePeriod = static_cast<std::int16_t>(period);
    RecordingDC dc;
    paintTicketChecker(dc, s, {});
    EXPECT_EQ(dc.texts(captions[period - 1]).size(), 1u);
    const int first = 1345 - core::periodDraws(period, 1345);
    const core::TicketCheck check =
        core::checkTicket(history.archiveRecords(), first, s.tickets[0]);
    const std::vector<std::string> texts = rowTexts(dc, 0);
    ASSERT_EQ(texts.size(), 14u);
    for (size_t c = 0; c < 6; ++c) EXPECT_EQ(texts[7 + c], std::to_string(check.classes[c]));
  }
  // A line that matched nothing over the last 12 draws has no best match.
  s.tickets = {{40, 42, 43, 44, 45, 46}};
  s.timePeriod = 5;
  ASSERT_FALSE(core::checkTicket(history.archiveRecords(), 1345 - 12, s.tickets[0]).best);
  RecordingDC dc;
  paintTicketChecker(dc, s, {});
  EXPECT_EQ(rowTexts(dc, 0).back(), "none");
}

// The table's red rules on real pixels, at every scale, under a first line that paints all
// it can near them: texts, the frame of the chosen line and a magenta bonus frame in the first
// number cell. A rule pixel in any other colour is a notch.
TEST(TicketCheckerPaint, NoRowBreaksTheTablesRedRulesAtAnyScale) {
  // Layout pixels, inclusive: the border's four sides, the rule under the heading and the
  // three rules between the line numbers, the numbers, the classes and the best match.
  struct Rule {
    const char* name;
    int left, top, right, bottom;
  };
  constexpr Rule kRules[] = {
      {"top border", 8, 23, 632, 25},      {"bottom border", 8, 229, 632, 231},
      {"left border", 7, 24, 9, 230},      {"right border", 631, 24, 633, 230},
      {"under the heading", 8, 59, 632, 61}, {"after the line number", 41, 24, 43, 230},
      {"after the numbers", 197, 24, 199, 230}, {"before the best match", 453, 24, 455, 230},
  };
  core::DrawHistory history = core::DrawHistory::builtIn();
  AppState s(history);
  s.timePeriod = 6;
  // 18 is the latest draw's bonus number; the second line is the latest draw's six.
  s.tickets = {{18, 19, 20, 21, 22, 23}, {1, 3, 6, 11, 27, 47}};
  TicketDraft chosenFirst;
  chosenFirst.line = 0;
  for (int scale = 1; scale <= 3; ++scale) {
    platform::Bitmap bitmap(640 * scale, 440 * scale, colour::BackgroundGrey);
    platform::BitmapDC dc(bitmap, {0, 0, bitmap.width(), bitmap.height()},
                          platform::Font::system(), scale);
    paintTicketChecker(dc, s, chosenFirst);
    for (const Rule& rule : kRules) {
      int notched = 0;
      for (int y = rule.top * scale; y < (rule.bottom + 1) * scale; ++y)
        for (int x = rule.left * scale; x < (rule.right + 1) * scale; ++x)
          notched += bitmap.at(x, y) != colour::Red;
      EXPECT_EQ(notched, 0) << "the rule " << rule.name << " at scale " << scale;
    }
  }
}

class TicketCheckerWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state.files = &program.files;
    program.files.tickets = [this](const std::vector<core::Ticket>& lines) -> std::optional<std::string> {
      ++writes;
      if (failure) return failure;
      written = lines;
      return std::nullopt;
    };
    program.choose(cmd::TicketChecker);
    ASSERT_EQ(viewOnTop(program.app), ViewState::TicketChecker);
  }
  TicketCheckerWindow& window() { return dynamic_cast<TicketCheckerWindow&>(*app.topWindow()); }
  void choose(std::vector<int> numbers) {
    for (int n : numbers) program.click(gridX(n), gridY(n));
  }
  std::vector<int> draft() const {
    return dynamic_cast<const TicketCheckerWindow&>(*program.app.topWindow()).draft().numbers;
  }

  testing::ShellProgram program;
  AppState& state = program.state;
  platform::Application& app = program.app;
  int writes = 0;
  std::optional<std::string> failure;
  std::vector<core::Ticket> written;
};

TEST_F(TicketCheckerWindowTest, OpensFromToolsOnEveryDrawWithTheMainMenuGrayed) {
  EXPECT_EQ(state.timePeriod, 6);
  for (int id : {cmd::About, cmd::TicketChecker, cmd::TicketCheckerHelp, cmd::PatternsHelp})
    EXPECT_FALSE(program.main->menu()->enabled(id)) << id;
  app.keyDown(platform::Key::Escape);
  EXPECT_EQ(viewOnTop(program.app), ViewState::Main);
  for (int id : {cmd::About, cmd::TicketChecker, cmd::TicketCheckerHelp})
    EXPECT_TRUE(program.main->menu()->enabled(id)) << id;
}

TEST_F(TicketCheckerWindowTest, GridClicksChooseSixNumbersAscendingAndAClickAgainDeselects) {
  choose({27, 3, 47});
  EXPECT_EQ(draft(), (std::vector<int>{3, 27, 47}));
  choose({27});
  EXPECT_EQ(draft(), (std::vector<int>{3, 47}));
  choose({1, 6, 11, 27, 49});  // the seventh number is refused
  EXPECT_EQ(draft(), (std::vector<int>{1, 3, 6, 11, 27, 47}));
  // The corners of the grid (number 1 deselected, 49 chosen), and just outside it.
  program.click(10, 234);
  for (const auto& [x, y] : {std::pair{9, 300}, {220, 300}, {100, 233}})
    program.click(x, y);
  EXPECT_EQ(draft(), (std::vector<int>{3, 6, 11, 27, 47}));
  program.click(219, 394);
  EXPECT_EQ(draft(), (std::vector<int>{3, 6, 11, 27, 47, 49}));
}

TEST_F(TicketCheckerWindowTest, AddChangeAndDeleteWriteTheLinesFirst) {
  app.pressButton(cmd::AddLine);  // nothing chosen: nothing to add
  EXPECT_EQ(writes, 0);
  choose({47, 27, 11, 6, 3, 1});
  app.pressButton(cmd::AddLine);
  const core::Ticket latest{1, 3, 6, 11, 27, 47};
  EXPECT_EQ(written, std::vector<core::Ticket>{latest});
  EXPECT_EQ(state.tickets, written);
  EXPECT_TRUE(draft().empty()) << "a new line starts";

  choose({5, 12, 19, 26, 33, 40});
  app.pressButton(cmd::AddLine);
  ASSERT_EQ(state.tickets.size(), 2u);

  // Choosing a row takes its numbers; Change keeps the line chosen.
  program.click(100, rowY(0));
  EXPECT_EQ(window().draft(), (TicketDraft{{1, 3, 6, 11, 27, 47}, 0, {}}));
  choose({47, 48});
  app.pressButton(cmd::ChangeLine);
  EXPECT_EQ(state.tickets[0], (core::Ticket{1, 3, 6, 11, 27, 48}));
  EXPECT_EQ(window().draft().line, 0);

  app.pressButton(cmd::DeleteLine);
  EXPECT_EQ(state.tickets, (std::vector<core::Ticket>{{5, 12, 19, 26, 33, 40}}));
  EXPECT_EQ(window().draft(), TicketDraft{});
  EXPECT_EQ(writes, 4);
  // Change and Delete need a chosen line; a click on an empty row chooses none.
  program.click(100, rowY(5));
  choose({1, 2, 3, 4, 5, 6});
  app.pressButton(cmd::ChangeLine);
  app.pressButton(cmd::DeleteLine);
  EXPECT_EQ(writes, 4);
}

TEST_F(TicketCheckerWindowTest, TenLinesAtMost) {
  for (int k = 0; k < 11; ++k) {
    choose({1 + k, 12 + k, 23 + k, 34, 35, 36});
    app.pressButton(cmd::AddLine);
    program.press(cmd::NewLine);
  }
  EXPECT_EQ(state.tickets.size(), 10u);
  EXPECT_EQ(writes, 10);
  EXPECT_EQ(state.tickets[9], (core::Ticket{10, 21, 32, 34, 35, 36}));
}

TEST_F(TicketCheckerWindowTest, AFailedWriteSaysWhyAndKeepsTheLinesAndTheDraft) {
  state.tickets = {{1, 3, 6, 11, 27, 47}};
  failure = "Could not save the lines to /nowhere/tickets.csv: Permission denied";
  choose({2, 4, 8, 16, 32, 49});
  app.pressButton(cmd::AddLine);
  EXPECT_TRUE(app.modalActive());
  EXPECT_EQ(app.modalCaption(), "Save failed");
  app.pressButton(1);
  EXPECT_EQ(state.tickets, (std::vector<core::Ticket>{{1, 3, 6, 11, 27, 47}}));
  EXPECT_EQ(draft(), (std::vector<int>{2, 4, 8, 16, 32, 49}));
  program.click(100, rowY(0));
  app.pressButton(cmd::DeleteLine);
  app.pressButton(1);
  EXPECT_EQ(state.tickets.size(), 1u);
}

TEST_F(TicketCheckerWindowTest, TypedNumbersAndGridClicksMeetInOneDraft) {
  app.textInput("47 27 11,6");
  EXPECT_EQ(draft(), (std::vector<int>{6, 11, 27, 47}));
  choose({3});  // the box now shows the draft
  EXPECT_EQ(window().edit().text(), "3 6 11 27 47");
  app.textInput(" 1");
  app.keyDown(platform::Key::Return);
  EXPECT_EQ(state.tickets, (std::vector<core::Ticket>{{1, 3, 6, 11, 27, 47}}));
  EXPECT_EQ(window().edit().text(), "");

  // A fault is named and nothing is added while it stands; Backspace takes it away.
  app.textInput("5 12 19 26 33 40 41");
  EXPECT_EQ(window().draft().fault, "a line holds six numbers, no more");
  app.keyDown(platform::Key::Return);
  program.press(cmd::AddLine);
  EXPECT_EQ(state.tickets.size(), 1u);
  for (int k = 0; k < 3; ++k) app.keyDown(platform::Key::Backspace);
  EXPECT_EQ(window().draft(), (TicketDraft{{5, 12, 19, 26, 33, 40}, -1, {}}));
  // Return adds it now.
  app.keyDown(platform::Key::Return);
  EXPECT_EQ(state.tickets.size(), 2u);

  // Return on a chosen line changes it.
  program.click(100, rowY(0));
  app.keyDown(platform::Key::End);
  app.keyDown(platform::Key::Backspace);
  app.textInput("8");
  app.keyDown(platform::Key::Return);
  EXPECT_EQ(state.tickets[0], (core::Ticket{1, 3, 6, 11, 27, 48}));
  EXPECT_EQ(writes, 3);
}

TEST_F(TicketCheckerWindowTest, UpAndDownStepThroughTheLines) {
  state.tickets = {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}, {13, 14, 15, 16, 17, 18}};
  app.keyDown(platform::Key::Down);
  EXPECT_EQ(window().draft().line, 0);
  app.keyDown(platform::Key::Down);
  app.keyDown(platform::Key::Down);
  app.keyDown(platform::Key::Down);
  EXPECT_EQ(window().draft(), (TicketDraft{{13, 14, 15, 16, 17, 18}, 2, {}}));
  app.keyDown(platform::Key::Up);
  EXPECT_EQ(window().draft().line, 1);
  program.press(cmd::NewLine);
  app.keyDown(platform::Key::Up);
  EXPECT_EQ(window().draft().line, 2);
}

}  // namespace
}  // namespace kv::ui
