// A press of Space as the desktop window gets it (the key, then the blank it types) reaches
// the program once: as the key where the key is taken, else as the typed blank.
#include "platform/sdl/SpaceKeystroke.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/ui/ShellProgram.h"
#include "ui/Commands.h"
#include "ui/views/DataEntryView.h"
#include "ui/views/TicketCheckerView.h"

namespace kv::ui {
namespace {

using platform::Key;
using platform::SpaceKeystroke;

// The desktop backend's way with one press of Space.
void pressSpace(testing::ShellProgram& p, SpaceKeystroke& space) {
  // The key goes first, and its result is noted before the blank is offered: whether the blank is
  // delivered depends on whether the key was taken.
  space.spaceDown(p.app.keyDown(Key::Space));
  if (space.delivers(" ")) p.app.textInput(" ");
  p.app.paintPending();
}

std::string ticketEdit(testing::ShellProgram& p) {
  return dynamic_cast<TicketCheckerWindow&>(p.top()).edit().text();
}

TEST(SpaceKeystroke, TheKeyWhereItIsTakenElseTheBlank) {
  // "before" brings a new program to the moment of the key press, the loop at the end presses
  // Space once, and "check" looks at the result.
  struct Case {
    const char* name;
    std::function<void(testing::ShellProgram&)> before;
    std::function<void(testing::ShellProgram&)> check;
  };
  const Case cases[] = {
      {"typed digits in Enter New Data: the number is added once",
       [](testing::ShellProgram& p) {
         p.press(cmd::EnterData);
         p.press(cmd::OneDrawAhead);
         p.press(cmd::OpenSelected);
         p.app.textInput("5");
       },
       [](testing::ShellProgram& p) {
         auto& entry = dynamic_cast<DataEntryWindow&>(p.top());
         // The first Space has already added the 5, so no typed digits remain. A second number
         // then shows each one standing once in the buffer, in the order typed.
         EXPECT_EQ(entry.typedDigits(), "");
         p.app.textInput("12");
         SpaceKeystroke space;
         pressSpace(p, space);
         EXPECT_EQ(entry.buffer(), (core::EntryBuffer{{0, 0, 0, 0, 5, 12, 0}}));
       }},
      {"a help dialog over typed digits: OK closes it, the digits stay typed",
       [](testing::ShellProgram& p) {
         p.press(cmd::EnterData);
         p.press(cmd::OneDrawAhead);
         p.press(cmd::OpenSelected);
         p.app.textInput("5");
         p.app.keyDown(Key::F1);
         // A failed ASSERT leaves only this lambda; the Space press and the check would still run.
         ASSERT_TRUE(p.app.modalActive());
       },
       [](testing::ShellProgram& p) {
         EXPECT_FALSE(p.app.modalActive());
         // The dialog is gone by the time the blank arrives, so a blank let through would reach
         // the entry window and act on the 5.
         EXPECT_EQ(dynamic_cast<DataEntryWindow&>(p.top()).typedDigits(), "5");
       }},
      {"the Ticket Checker's focused button: pressed, no blank typed",
       [](testing::ShellProgram& p) {
         p.choose(cmd::TicketChecker);
         p.app.textInput("1 2 3 4 5 6");
         p.app.keyDown(Key::Tab);  // "Add Line"
       },
       [](testing::ShellProgram& p) {
         EXPECT_EQ(p.state.tickets.size(), 1u);
         // Searching from the last position tests just the final character. For an empty text,
         // size() - 1 wraps to the largest value and find returns npos, so an empty box passes
         // too.
         EXPECT_EQ(ticketEdit(p).find(' ', ticketEdit(p).size() - 1), std::string::npos)
             << '"' << ticketEdit(p) << '"';
       }},
      {"the Ticket Checker's edit box: a blank between numbers",
       [](testing::ShellProgram& p) {
         p.choose(cmd::TicketChecker);
         p.app.textInput("1");
       },
       [](testing::ShellProgram& p) {
         // The 2 is typed after Space to show that the blank landed between the numbers, exactly
         // once.
         p.app.textInput("2");
         EXPECT_EQ(ticketEdit(p), "1 2");
       }},
      {"a dialog's edit box: the blank is typed",
       [](testing::ShellProgram& p) {
         p.press(cmd::FrequencyChart);
         p.app.keyDown(Key::G, {.ctrl = true});
         p.app.textInput("October");
       },
       [](testing::ShellProgram& p) {
         ASSERT_TRUE(p.app.topDialog());
         const platform::EditControl* edit = p.app.topDialog()->edit(3);
         ASSERT_TRUE(edit);
         // The trailing blank is the one from Space; a lost or doubled blank would fail this
         // comparison.
         EXPECT_EQ(edit->text(), "October ");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ShellProgram p;
    c.before(p);
    SpaceKeystroke space;
    pressSpace(p, space);
    c.check(p);
  }
}

TEST(SpaceKeystroke, ABlankAfterAnotherKeyIsABlankOfItsOwn) {
  SpaceKeystroke space;
  space.spaceDown(true);
  EXPECT_FALSE(space.delivers(" "));
  EXPECT_TRUE(space.delivers(" ")) << "only the one blank that came with the key";
  space.spaceDown(true);
  // Other input in between drops the claim on the blank, so the next one counts as typed by
  // itself.
  space.otherInput();
  EXPECT_TRUE(space.delivers(" "));
  space.spaceDown(false);
  EXPECT_TRUE(space.delivers(" "));
  space.spaceDown(true);
  // Only a blank is held back after a taken key; other text passes even while one is still
  // expected.
  EXPECT_TRUE(space.delivers("a"));
}

}  // namespace
}  // namespace kv::ui
