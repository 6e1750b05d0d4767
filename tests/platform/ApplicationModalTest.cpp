// Modal dialogs: built from a template with its caption and texts, closed by OK, Enter
// or Esc, and while one is up no input reaches anything else.
#include <gtest/gtest.h>

#include "WindowTestSupport.h"
#include "platform/Dialog.h"
#include "platform/Look.h"

namespace kv::platform::testing {
namespace {

using Log = std::vector<std::string>;

// The window's button spans client 400..500 by 300..330, well clear of the dialog at (40,
// 28)-(240, 148), so a click at (450, 310) would fire it if input leaked through. The dialog goes
// up in the constructor body, after main is open, and each test starts with it showing.
struct ModalFixture : AppFixture {
  TestWindow& main = open("main", nullptr, true);
  ModalFixture() {
    main.addButton(50, "Behind", 400, 300, 100, 30);
    // Must come before runModal: the caption is expanded when the dialog is built. Setting NAME
    // again later leaves an open dialog alone, as the closing test shows with Bob and Ann.
    app.setTextVariable("NAME", "Ann");
    app.runModal("testbox", main);  // names are found whatever their case
  }
  // The OK button of TestBox: dialog client at (40, 28), OK at (60, 72) size 80 x 36.
  static constexpr int kOkX = 40 + 60 + 10;
  // Both come to 110, ten pixels inside the OK button's corner at (100, 100). They are client
  // coordinates: click() takes them as they are, while the raw mouse calls need the menu bar's
  // height added to y.
  static constexpr int kOkY = 28 + 72 + 10;
};

TEST(ApplicationModal, DialogFromTemplateShowsItsExpandedCaption) {
  ModalFixture f;
  ASSERT_TRUE(f.app.modalActive());
  EXPECT_EQ(f.app.modalCaption(), "Box Ann");
  EXPECT_EQ(f.app.title(), "main") << "the real window keeps the top window's title";
  EXPECT_THROW(f.app.runModal("NoSuchDialog", f.main), std::invalid_argument);
}

TEST(ApplicationModal, OkEnterSpaceAndEscapeCloseItOtherKeysDoNot) {
  struct Case {
    const char* what;
    std::function<void(ModalFixture&)> act;
    bool closes;
  };
  // No handler is given to this dialog, so a press of button 1 is enough to close it. Return and
  // Space work without a Tab first because OK already has the focus.
  const Case cases[] = {
      {"button 1", [](ModalFixture& f) { EXPECT_TRUE(f.app.pressButton(1)); }, true},
      {"click on OK", [](ModalFixture& f) { f.click(ModalFixture::kOkX, ModalFixture::kOkY); }, true},
      {"Return", [](ModalFixture& f) { f.keys({Key::Return}); }, true},
      {"Space", [](ModalFixture& f) { f.keys({Key::Space}); }, true},
      {"Escape", [](ModalFixture& f) { f.keys({Key::Escape}); }, true},
      {"Tab", [](ModalFixture& f) { f.keys({Key::Tab}); }, false},
      {"F10", [](ModalFixture& f) { f.keys({Key::F10, Key::Down}); }, false},
      {"a button it lacks", [](ModalFixture& f) { EXPECT_FALSE(f.app.pressButton(50)); }, false},
  };
  for (const Case& c : cases) {
    // A new fixture for each case, since most of them close the dialog.
    ModalFixture f;
    c.act(f);
    EXPECT_EQ(f.app.modalActive(), !c.closes) << c.what;
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // the empty log of a passing run.
    EXPECT_TRUE(f.log.empty()) << c.what << ": the window beneath got " << f.log.front();
  }
}

TEST(ApplicationModal, NoInputReachesTheWindowBeneath) {
  ModalFixture f;
  f.click(450, 310);                                   // the window's button
  f.click(600, 400);                                   // its client area
  f.app.mouseDown(MouseButton::Right, 300, 200);       // anywhere
  // Frame coordinates without the bar's height: y 5 is in the bar itself, over "File".
  f.app.mouseDown(MouseButton::Left, 10, 5);           // the menu bar
  f.app.mouseUp(MouseButton::Left, 10, 5);
  f.keys({Key::Left, Key::Down, Key::Tab});
  EXPECT_FALSE(f.app.chooseMenu(201)) << "the dialog has no menu";
  EXPECT_TRUE(f.log.empty()) << f.log.front();
  EXPECT_TRUE(f.app.modalActive());

  // Pressed on OK, released outside: the dialog stays.
  const int bar = Application::menuBarHeight();
  // OK takes the press, but (5, 5) lies left of and above the dialog, and a button fires on a
  // release inside it.
  f.app.mouseDown(MouseButton::Left, ModalFixture::kOkX, ModalFixture::kOkY + bar);
  f.app.mouseUp(MouseButton::Left, 5, 5 + bar);
  EXPECT_TRUE(f.app.modalActive());

  // The same click as at the start now gives main:50. That proves the point does lie on the
  // button, so the empty log above means the dialog held the input back.
  ASSERT_TRUE(f.app.pressButton(1));
  f.click(450, 310);
  EXPECT_EQ(f.log, (Log{"main:50"})) << "input reaches the window again once it closed";
}

TEST(ApplicationModal, FrameShowsCaptionBarOverTheWindowAndNothingIsPaintedIntoIt) {
  ModalFixture f;
  // Composed without the menu bar, so the frame's coordinates are client coordinates and the
  // dialog's numbers apply unchanged.
  const Bitmap frame = f.frame();
  // Client (40, 28)-(240, 148); the caption bar lies just above it.
  const int captionY = 28 - 1 - kLook.captionHeight / 2;
  EXPECT_EQ(frame.at(200, captionY), kPalette.caption);
  EXPECT_EQ(frame.at(41, 28 - kLook.captionHeight), kPalette.face) << "the system-menu box";
  EXPECT_EQ(frame.at(41, 29), kPalette.dialog);
  EXPECT_EQ(frame.at(40 - kLook.dialogBorder, 100), kPalette.frame);
  EXPECT_EQ(frame.at(300, 100), kGrey) << "outside the box the window shows";
  // The dialog is laid over the window while composing. The window's own bitmap must keep its
  // pixels, or closing the dialog would need a repaint.
  EXPECT_EQ(f.main.pixels().at(200, captionY), kGrey);

  ASSERT_TRUE(f.app.pressButton(1));
  EXPECT_EQ(f.frame().at(200, captionY), kGrey) << "no repaint needed: it was never drawn in";
}

TEST(ApplicationModal, MessageBoxIsSizedToItsTextAndClosedByOk) {
  AppFixture f;
  TestWindow& w = f.open("main", nullptr);
  w.addButton(3, "Three", 10, 10, 50, 20);
  f.app.messageBox("Korvalen", "Could not save the draws file.");
  EXPECT_EQ(f.app.modalCaption(), "Korvalen");
  // The search for a button stops at the dialog: the window beneath has a button 3, yet the answer
  // is false. The empty log at the end also shows that the box's own id 1 is not sent on to the
  // window as a command.
  EXPECT_FALSE(f.app.pressButton(3));
  EXPECT_TRUE(f.app.pressButton(1));
  EXPECT_FALSE(f.app.modalActive());
  EXPECT_TRUE(f.log.empty());
}

TEST(ApplicationModal, ClosingAWindowTakesItsDialogsAlongAndNoOthers) {
  ModalFixture f;
  TestWindow& child = f.open("child", &f.main);
  f.app.setTextVariable("NAME", "Bob");
  // Two dialogs are up now, each with its own owner. Closing the child must take Box Bob and leave
  // Box Ann, which belongs to main.
  f.app.runModal("TestBox", child);
  EXPECT_EQ(f.app.modalCaption(), "Box Bob");
  child.close();
  EXPECT_EQ(f.app.modalCaption(), "Box Ann");
  f.main.close();
  EXPECT_FALSE(f.app.modalActive());
}

// ---- the dialog on its own ----

TEST(Dialog, TemplateUnitsAreTwoPixelsAndTextsWrapInsideTheirRectangles) {
  CellFont font;
  const Resources r = Resources::parse(kTestResources);
  // With Ann filled in, the first line has 26 characters; adding " inside" would make 33, more
  // than the 30 cells, so the break falls there.
  const Dialog d(*r.dialog("TestBox"), r, {{"NAME", "Ann"}}, font);
  EXPECT_EQ(d.client(), (Rect{40, 28, 240, 148}));
  // 90 units = 180 px = 30 cells.
  EXPECT_EQ(d.textLines(), (std::vector<std::string>{"Hello Ann, this text wraps", "inside its box"}));
  EXPECT_TRUE(d.hasButton(1));
}

TEST(Dialog, MessageBoxStaysInsideTheClientAreaWithAnyText) {
  CellFont font;
  // The hard cases are one word with no place to break, 2001 lines from 2000 newlines, and no text
  // at all.
  for (const std::string& text : {std::string("short"), std::string(5000, 'x'),
                                  std::string(2000, '\n'), std::string()}) {
    const Dialog d = Dialog::message("Caption", text, font);
    // The outer rectangle adds the caption bar and border, which could leave the screen even when
    // the client part fits.
    const Rect outer = dialogOuter(d.client());
    EXPECT_GE(outer.left, 0);
    EXPECT_GE(outer.top, 0);
    EXPECT_LE(outer.right, kClientWidth);
    EXPECT_LE(outer.bottom, kClientHeight);
    EXPECT_TRUE(d.hasButton(1));
  }
}

TEST(Dialog, WrapText) {
  CellFont font;  // 6 px a character
  struct Case {
    std::string text;
    int width;
    std::vector<std::string> lines;
  };
  // Width is in pixels: 60 holds 10 characters, so "one two" (7) fits and all 13 need 78. Blanks
  // at a break or at the start are dropped, a word too long is cut to fill the line, and empty
  // text still gives one line.
  const Case cases[] = {
      {"one two three", 60, {"one two", "three"}},
      {"one two three", 78, {"one two three"}},
      {"one  two", 30, {"one", "two"}},
      {"one  two", 48, {"one  two"}},  // blanks inside a line are kept
      {"unbreakableword x", 30, {"unbre", "akabl", "eword", "x"}},
      {"ab", 1, {"a", "b"}},  // at least one character a line, whatever the width
      {"first\nsecond line", 200, {"first", "second line"}},
      {"a\n\nb", 200, {"a", "", "b"}},
      {"", 100, {""}},
      {"   leading", 100, {"leading"}},
  };
  for (const Case& c : cases) EXPECT_EQ(wrapText(font, c.text, c.width), c.lines) << c.text;
}

TEST(Dialog, ExpandVariables) {
  const std::map<std::string, std::string> vars{{"VERSION", "1.0.0"}, {"A", "x"}};
  EXPECT_EQ(expandVariables("Version ${VERSION}", vars), "Version 1.0.0");
  // A name that is not in the map and a reference without its closing brace both stay in the text
  // as written.
  EXPECT_EQ(expandVariables("${A}${A} ${B} ${A", vars), "xx ${B} ${A");
  EXPECT_EQ(expandVariables("no variables", vars), "no variables");
}

}  // namespace
}  // namespace kv::platform::testing
