// Dialogs with edit and list boxes: the focus among the controls, what each control tells
// the dialog's handler, handlers that close their dialog and open others, the OK/Cancel
// box, and the application's other new input (shortcuts, text, dropped files, the wheel).
#include <gtest/gtest.h>

#include "WindowTestSupport.h"
#include "platform/Dialog.h"

namespace kv::platform::testing {
namespace {

using Log = std::vector<std::string>;
using Kind = DialogEvent::Kind;
// Set by position, Ctrl first and Shift second; {true, true} further down means both.
constexpr KeyModifiers kCtrl{true, false};
constexpr KeyModifiers kShift{false, true};

// The Ask dialog: client (40, 28)-(360, 228); its edit box (52, 60)-(332, 82), its list
// (52, 88)-(332, 168) with six 13 px rows, OK (80, 180)-(160, 216), Cancel (220, 180).
constexpr int kListX = 100;
// Comes to 108: the list's top, one pixel of border, the first row, then 6 px into the second,
// which covers 102..114. Adding 13 gives the third row.
constexpr int kRowY = 88 + 1 + 13 + 6;  // the second row

// The names are indexed by the value of the kind, so they must stay in the order of the enum, and
// a new kind needs an entry here.
std::string eventText(const DialogEvent& e) {
  static const char* const kNames[] = {"pressed", "activated", "selected", "text"};
  return std::string(kNames[static_cast<int>(e.kind)]) + " " + std::to_string(e.id);
}

struct AskFixture : AppFixture {
  TestWindow& main = open("main", nullptr, true);
  Log events;
  // What the handler answers to the next event.
  DialogOutcome answer = DialogOutcome::Stay;
  // Points at a dialog the application holds. It must not be used once the dialog has closed.
  Dialog* dialog = nullptr;
  explicit AskFixture(bool withHandler = true) {
    DialogHandler handler;
    // Without a handler an empty function is passed on, which selects the dialog's default
    // answers. The handler captures this, so the fixture must stay where it was built.
    if (withHandler)
      handler = [this](Dialog&, const DialogEvent& e) {
        events.push_back(eventText(e));
        return answer;
      };
    // runModal returns while the dialog is still up, so the test can fill the list and send input.
    // Filling the list reports no event.
    dialog = &app.runModal("Ask", main, std::move(handler));
    dialog->list(4)->setItems({"apple", "banana", "cherry"});
  }
  void clickAt(int x, int y, int clicks = 1) {
    app.mouseDown(MouseButton::Left, x, y + Application::menuBarHeight(), clicks);
    app.mouseUp(MouseButton::Left, x, y + Application::menuBarHeight());
  }
};

TEST(DialogControls, TheFocusStartsOnTheFirstControlAndTabWalksThemBothWays) {
  AskFixture f;
  EXPECT_EQ(f.dialog->focusedId(), 3) << "the edit box comes first";
  // The order is edit box 3, list 4, OK 1, Cancel 2, and round again; it does not follow the ids.
  // The static text 5 is passed over.
  const std::pair<KeyModifiers, int> walk[] = {{{}, 4}, {{}, 1},     {{}, 2},
                                               {{}, 3}, {kShift, 2}, {kShift, 1}};
  for (const auto& [mods, id] : walk) {
    f.app.keyDown(Key::Tab, mods);
    EXPECT_EQ(f.dialog->focusedId(), id);
  }
  f.clickAt(100, 70);
  EXPECT_EQ(f.dialog->focusedId(), 3) << "a click gives the focus";
  EXPECT_TRUE(f.events.empty());
}

TEST(DialogControls, EachControlTellsTheHandlerWhatHappened) {
  AskFixture f;
  // Two characters in one input make one text event; the Backspace makes the second.
  f.app.textInput("ab");
  f.app.keyDown(Key::Backspace);
  f.app.keyDown(Key::Left);    // moves only
  f.app.keyDown(Key::Return);  // in the edit box: OK
  f.app.keyDown(Key::Space);   // a blank comes as text, the key does nothing here
  f.app.keyDown(Key::Tab);
  f.app.keyDown(Key::Down);
  f.app.keyDown(Key::Down);
  f.app.keyDown(Key::Return);        // in the list: the row
  f.clickAt(kListX, kRowY + 13);     // the third row
  // The second press carries the click count 2 and is reported as activated, with no further
  // selected event.
  f.clickAt(kListX, kRowY + 13, 2);  // double click on it
  f.app.textInput("ignored: the list has the focus");
  f.app.keyDown(Key::Tab);  // OK
  f.app.keyDown(Key::Space);
  // True means the dialog has such a button, even though the handler then keeps the dialog open.
  EXPECT_TRUE(f.app.pressButton(2));
  EXPECT_EQ(f.events, (Log{"text 3", "text 3", "pressed 1", "selected 4", "selected 4",
                           "activated 4", "selected 4", "activated 4", "pressed 1", "pressed 2"}));
  EXPECT_EQ(f.dialog->edit(3)->text(), "a");
  EXPECT_EQ(f.dialog->list(4)->selected(), 2);
  EXPECT_TRUE(f.app.modalActive()) << "the handler kept the dialog every time";
  // The handler reads the answer anew at each event, so this takes effect from the next press on.
  f.answer = DialogOutcome::Close;
  f.app.keyDown(Key::Space);
  EXPECT_FALSE(f.app.modalActive());
  EXPECT_TRUE(f.log.empty()) << "nothing reached the window: " << f.log.front();
}

TEST(DialogControls, WithoutAHandlerOkAndCancelCloseAndEscapeAlwaysDoes) {
  for (const auto& close : std::vector<std::function<void(AskFixture&)>>{
           [](AskFixture& f) { f.app.keyDown(Key::Return); },
           [](AskFixture& f) { f.app.pressButton(2); },
           [](AskFixture& f) { f.clickAt(100, 200); }}) {
    AskFixture f(false);
    close(f);
    EXPECT_FALSE(f.app.modalActive());
  }
  // This handler answers Stay, which would keep the dialog open if Esc went through it.
  AskFixture f;
  f.app.keyDown(Key::Escape);
  EXPECT_FALSE(f.app.modalActive());
  EXPECT_TRUE(f.events.empty()) << "Esc asks no handler";
}

TEST(DialogControls, AHandlerMayCloseItsDialogAndOpenOthersFromInsideIt) {
  AppFixture f;
  TestWindow& main = f.open("main", nullptr);
  int closedFirst = 0;
  f.app.runModal("Ask", main, [&](Dialog& d, const DialogEvent& e) {
    // Typing the name arrives here first as a text event. Only the Return, which presses OK from
    // the edit box, may go further.
    if (e.kind != Kind::Pressed) return DialogOutcome::Stay;
    // Takes the dialog off the stack at once, but the object lives on until the event ends;
    // otherwise reading the edit box below would touch freed memory.
    f.app.closeDialog(d);
    closedFirst += f.app.topDialog() == nullptr;
    f.app.messageBox("Done", "The name was " + d.edit(3)->text());  // d is still there to read
    // The message box is on top by now. This answer must apply to the Ask dialog, not to whatever
    // is on top, or the new box would vanish at once.
    return DialogOutcome::Close;  // d is gone already: nothing more closes
  });
  f.app.textInput("Ann");
  f.app.keyDown(Key::Return);
  EXPECT_EQ(closedFirst, 1);
  ASSERT_TRUE(f.app.modalActive());
  EXPECT_EQ(f.app.modalCaption(), "Done");
  EXPECT_EQ(f.app.topDialog()->textLines(), (Log{"The name was Ann"}));
}

TEST(DialogControls, ConfirmRunsItsActionOnlyAfterOkClosedIt) {
  struct Case {
    const char* what;
    std::function<void(AppFixture&)> answer;
    int runs;
  };
  const Case cases[] = {
      {"OK", [](AppFixture& f) { f.app.pressButton(1); }, 1},
      {"Return on OK", [](AppFixture& f) { f.app.keyDown(Key::Return); }, 1},
      {"Cancel", [](AppFixture& f) { f.app.pressButton(2); }, 0},
      {"Tab, Return on Cancel",
       [](AppFixture& f) {
         // Return presses the button with the focus, here Cancel, and does not fall back to OK.
         f.keys({Key::Tab, Key::Return});
       },
       0},
      {"Escape", [](AppFixture& f) { f.app.keyDown(Key::Escape); }, 0},
  };
  for (const Case& c : cases) {
    AppFixture f;
    f.open("main", nullptr);
    int runs = 0;
    bool boxGone = false;
    f.app.confirm("Import", "Import the draws?", [&] {
      ++runs;
      // Has to be noted inside the action: afterwards the box is gone in all five cases, which
      // would say nothing about the order.
      boxGone = !f.app.modalActive();
    });
    EXPECT_EQ(f.app.topDialog()->textLines(), (Log{"Import the draws?"})) << c.what;
    c.answer(f);
    EXPECT_EQ(runs, c.runs) << c.what;
    EXPECT_EQ(boxGone, c.runs == 1) << c.what;
    EXPECT_FALSE(f.app.modalActive()) << c.what;
  }
}

TEST(DialogControls, PasteComesFromTheClipboardReader) {
  AskFixture f;
  f.app.keyDown(Key::V, kCtrl);
  EXPECT_EQ(f.dialog->edit(3)->text(), "") << "no reader: nothing to paste";
  f.app.setClipboardReader([] { return std::string("/home/ann/results.csv\n"); });
  f.app.keyDown(Key::V, kCtrl);
  // The newline at the end of the pasted text is dropped. The single event below also shows that
  // the paste without a reader reported no change.
  EXPECT_EQ(f.dialog->edit(3)->text(), "/home/ann/results.csv");
  EXPECT_EQ(f.events, (Log{"text 3"}));
}

TEST(DialogControls, TheWheelScrollsTheListUnderTheMouseAndStaticTextsChange) {
  AskFixture f;
  std::vector<std::string> many;
  for (int i = 0; i < 20; ++i) many.push_back("item " + std::to_string(i));
  f.dialog->list(4)->setItems(many);
  // A notch moves three rows and negative is down, so -2 goes from row 0 to 6. With 20 items and
  // six rows showing, the top row can reach 14, so no limit interferes.
  f.app.mouseWheel(kListX, 120 + Application::menuBarHeight(), -2);
  EXPECT_EQ(f.dialog->list(4)->topRow(), 6);
  f.app.mouseWheel(kListX, 10 + Application::menuBarHeight(), -2);
  EXPECT_EQ(f.dialog->list(4)->topRow(), 6) << "away from the list";
  f.app.mouseWheel(kListX, 120 + Application::menuBarHeight(), 1);
  EXPECT_EQ(f.dialog->list(4)->topRow(), 3);

  f.dialog->setText(5, "Your name, please:");
  EXPECT_EQ(f.dialog->textLines(), (Log{"Your name, please:"}));
}

TEST(ApplicationInput, ShortcutsTextWheelAndDroppedFilesReachTheTopWindowOnly) {
  AppFixture f;
  TestWindow& main = f.open("main", nullptr, true);
  // The log shows who got a command, and this stops it at main. The second window sets no such
  // answer, so 900 passes through it and goes on to main.
  main.command = [](int) { return true; };
  f.app.setShortcut(Key::S, kCtrl, 900);
  f.app.keyDown(Key::S, kCtrl);
  f.app.keyDown(Key::Q, kCtrl);         // no such shortcut: nothing at all
  // The modifiers must match exactly; an extra Shift keeps the Ctrl+S shortcut from firing.
  f.app.keyDown(Key::S, {true, true});  // Ctrl+Shift+S is another one
  f.app.keyDown(Key::S);                // a plain letter is a key
  f.app.textInput("42");
  f.app.fileDrop("/tmp/results.csv");
  // The window gets rows, not notches, with the sign turned round: -1 arrives as 3, positive
  // meaning down.
  f.app.mouseWheel(100, 50 + Application::menuBarHeight(), -1);  // towards the user: down
  f.app.mouseWheel(100, 5, 2);                                    // over the menu bar: nothing
  EXPECT_EQ(f.log, (Log{"main:900", "main:key " + std::to_string(static_cast<int>(Key::S)),
                        "main:text 42", "main:drop /tmp/results.csv", "main:wheel 100,50 3"}));

  f.log.clear();
  TestWindow& top = f.open("top", &main);
  f.app.keyDown(Key::S, kCtrl);
  f.app.fileDrop("/tmp/b.csv");
  EXPECT_EQ(f.log, (Log{"top:900", "main:900", "top:drop /tmp/b.csv"}))
      << "a shortcut goes up like any command; a drop goes to the top window";

  f.log.clear();
  f.app.messageBox("Box", "text");
  f.app.keyDown(Key::S, kCtrl);
  f.app.textInput("x");
  f.app.fileDrop("/tmp/c.csv");
  f.app.mouseWheel(100, 50 + Application::menuBarHeight(), 1);
  EXPECT_TRUE(f.log.empty()) << "while a dialog is up: " << f.log.front();
  // The box has to go first, or it would go on holding back the keys meant for the menu below.
  f.app.pressButton(1);

  // The second window was opened without a menu, so main must be on top again for F10 to find one.
  top.close();
  f.app.keyDown(Key::F10);  // the main window's menu takes the keys and the text now
  f.app.textInput("x");
  f.app.keyDown(Key::S, kCtrl);
  f.app.keyDown(Key::Return);  // its first menu opens: the wheel is not the window's
  // Far below the open popup, yet still held back: an open menu takes the wheel wherever the mouse
  // is.
  f.app.mouseWheel(100, 300 + Application::menuBarHeight(), -1);
  EXPECT_TRUE(f.log.empty()) << f.log.front();
}

}  // namespace
}  // namespace kv::platform::testing
