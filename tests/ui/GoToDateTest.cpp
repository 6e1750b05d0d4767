// Ctrl+G in the date selection windows: the draw of a typed date, the one before it with a
// note, and the dates and texts the dialog refuses with its reason.
#include "ui/GoToDate.h"

#include <gtest/gtest.h>

#include <string>

#include "ShellProgram.h"
#include "core/DrawsFile.h"
#include "ui/Commands.h"

namespace kv::ui {
namespace {

using platform::Key;

TEST(GoToDateAnswer, PicksTheDrawOrSaysWhy) {
  struct Case {
    const char* text;
    int first, last;
    const char* picked;  // the date of the draw picked, or "" when refused
    const char* said;    // the note, or the reason of a refusal
  };
  const Case cases[] = {
      {"1989-10-21", 0, 1344, "1989-10-21", ""},
      {"October 22, 1989", 0, 1344, "1989-10-21",
       "There was no draw on Sunday October 22, 1989; the draw before it, Saturday October 21, "
       "1989, is selected."},
      {"1982-06-14", 0, 1344, "1982-06-12",
       "There was no draw on Monday June 14, 1982; the draw before it, Saturday June 12, 1982, "
       "is selected."},
      {"1982-06-11", 0, 1344, "",
       "Friday June 11, 1982 is before the first draw here, Saturday June 12, 1982."},
      {"1999-01-02", 0, 1344, "",
       "Saturday January 2, 1999 is after the last draw here, Wednesday December 11, 1996."},
      {"1996-12-14", 1137, 1345, "1996-12-14", ""},  // the entry window's draw to come
      {"1994-12-14", 1137, 1345, "",
       "Wednesday December 14, 1994 is before the first draw here, Saturday December 17, 1994."},
      {"11/12/1996", 0, 1344, "",
       "\"11/12/1996\" could be November 12 or December 11, 1996: type it as YYYY-MM-DD or with "
       "the month's name."},
  };
  for (const Case& c : cases) {
    const GoToDateAnswer a = answerGoToDate(c.text, c.first, c.last);
    EXPECT_EQ(a.index ? core::archiveDrawDate(*a.index) : "", c.picked) << c.text;
    EXPECT_EQ(a.index ? a.note : a.reason, c.said) << c.text;
  }
}

struct GoToDate : ::testing::Test {
  testing::ShellProgram program;
  AppState& state = program.state;
  platform::Application& app = program.app;

  void ctrlG() {
    app.keyDown(Key::G, {.ctrl = true});
    app.paintPending();
  }
  // Types into the dialog and presses Return.
  void enter(const std::string& text) {
    app.textInput(text);
    app.keyDown(Key::Return);
    app.paintPending();
  }
  bool dialogSays(const std::string& words) {
    const platform::Dialog* d = app.topDialog();
    if (!d) return false;
    std::string all;
    for (const std::string& line : d->textLines()) all += line + " ";
    return all.find(words) != std::string::npos;
  }
};

TEST_F(GoToDate, SelectsTheDrawOfTheDay) {
  program.press(cmd::FrequencyChart);
  ctrlG();
  ASSERT_EQ(app.modalCaption(), "Go to Date");
  enter("1989-10-21");
  EXPECT_FALSE(app.modalActive());
  EXPECT_EQ(core::archiveDrawDate(state.selectedDraw), "1989-10-21");
  EXPECT_EQ(state.dates.drawDateText, "Saturday October 21, 1989");
  program.press(cmd::OpenSelected);
  EXPECT_EQ(viewOnTop(app), ViewState::FrequencyChart);
  ctrlG();  // the chart is on top: its date window moves nothing while it is open
  EXPECT_FALSE(app.modalActive());
  EXPECT_EQ(core::archiveDrawDate(state.selectedDraw), "1989-10-21");
}

TEST_F(GoToDate, RefusesInTheDialogAndNotesTheDrawBefore) {
  program.press(cmd::ArchivesTrend);
  ctrlG();
  enter("1996-12-12");
  ASSERT_TRUE(app.modalActive()) << "refused in the dialog";
  EXPECT_TRUE(dialogSays("is after the last draw here")) << app.topDialog()->textLines().size();
  EXPECT_EQ(state.selectedDraw, 0);
  app.keyDown(Key::Backspace);  // changing the text takes the old reason away
  EXPECT_FALSE(dialogSays("is after the last draw here"));
  app.keyDown(Key::Escape);
  EXPECT_FALSE(app.modalActive());
  EXPECT_EQ(state.selectedDraw, 0);

  ctrlG();
  enter("Dec 15, 1990");
  EXPECT_FALSE(app.modalActive()) << "a draw of that day: no note";
  EXPECT_EQ(core::archiveDrawDate(state.selectedDraw), "1990-12-15");
  ctrlG();
  enter("Dec 16, 1990");
  EXPECT_TRUE(dialogSays("There was no draw on Sunday December 16, 1990"));
  EXPECT_FALSE(dialogSays("Date of the Draw")) << "the note, over the date window";
  EXPECT_EQ(core::archiveDrawDate(state.selectedDraw), "1990-12-15");
  app.pressButton(platform::kOkId);
  EXPECT_FALSE(app.modalActive());
}

TEST_F(GoToDate, TheEntryWindowReachesTheDrawToCome) {
  program.press(cmd::EnterData);
  ctrlG();
  enter("December 14, 1996");
  EXPECT_EQ(state.entryDraw, 209);
  ctrlG();
  enter("1994-12-17");
  EXPECT_EQ(state.entryDraw, 1);
  ctrlG();
  enter("1994-12-14");
  EXPECT_TRUE(app.modalActive());
  EXPECT_EQ(state.entryDraw, 1);
}

TEST_F(GoToDate, OnlyTheDateWindowsOpenIt) {
  ctrlG();  // the main window
  EXPECT_FALSE(app.modalActive());
  program.press(cmd::FrequencyAnalyses);
  ctrlG();
  EXPECT_FALSE(app.modalActive());
}

}  // namespace
}  // namespace kv::ui
