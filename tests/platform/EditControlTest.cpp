// The single-line edit control: keys that move and delete whole characters, what typed and
// pasted text becomes, the limit, and the sideways view that keeps the caret in sight.
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "WindowTestSupport.h"
#include "platform/EditControl.h"

namespace kv::platform::testing {
namespace {

using Result = EditControl::Result;

// 58 px of room: nine 6 px cells of the test font fit, ten do not.
constexpr Rect kBox{0, 0, 64, 22};

// The control is built from the font, so `font` has to stay declared before `edit`: members are
// initialised in the order of their declaration.
struct EditFixture {
  CellFont font;
  EditControl edit{kBox, font};
  std::string clipboard;
  // The clipboard goes in as a callback, so a test may set `clipboard` at any time before the key
  // that pastes it.
  Result press(Key key, KeyModifiers mods = {}) {
    return edit.key(key, mods, [this] { return clipboard; });
  }
  // Which of the first nine text cells show ink, as drawn.
  std::string shown() {
    // One pixel per 6 px cell is sampled, the third column at row 10, and only the default Color
    // counts as ink. Text in another colour, such as that of a selection, therefore reads as dots.
    Bitmap b(kBox.width(), kBox.height(), {255, 255, 255});
    edit.draw(Canvas{b, font}, true);
    std::string cells;
    for (int cell = 0; cell < 9; ++cell)
      cells += b.at(editTextLeft(kBox) + cell * 6 + 2, 10) == Color{} ? '#' : '.';
    return cells;
  }
};

// Each step goes on from the text and caret the one before it left, so their order matters. Carets
// count bytes: é fills bytes 1 to 3 and € bytes 3 to 6, so the second Left jumps from 6 to 3,
// Backspace takes two bytes and ends at 1, and Delete takes three with the caret staying at 1. An
// editing key with nothing to do is still Taken; keys the control has no use for are Ignored.
TEST(EditControl, KeysMoveAndDeleteWholeCharacters) {
  struct Step {
    Key key;
    Result result;
    const char* text;
    size_t caret;
  };
  // "aé€b": the caret starts at the end (7 bytes).
  const Step steps[] = {
      {Key::Left, Result::Taken,
       "a\xC3\xA9\xE2\x82\xAC"
       "b",
       6},
      {Key::Left, Result::Taken,
       "a\xC3\xA9\xE2\x82\xAC"
       "b",
       3},
      {Key::Backspace, Result::Changed,
       "a\xE2\x82\xAC"
       "b",
       1},
      {Key::Delete, Result::Changed, "ab", 1},
      {Key::Home, Result::Taken, "ab", 0},
      {Key::Backspace, Result::Taken, "ab", 0},
      {Key::Left, Result::Taken, "ab", 0},
      {Key::End, Result::Taken, "ab", 2},
      {Key::Delete, Result::Taken, "ab", 2},
      {Key::Right, Result::Taken, "ab", 2},
      {Key::Up, Result::Ignored, "ab", 2},
      {Key::Return, Result::Ignored, "ab", 2},
      {Key::S, Result::Ignored, "ab", 2},
  };
  EditFixture f;
  f.edit.setText(
      "a\xC3\xA9\xE2\x82\xAC"
      "b");
  ASSERT_EQ(f.edit.caret(), 7u);
  for (const Step& s : steps) {
    EXPECT_EQ(f.press(s.key), s.result) << static_cast<int>(s.key);
    EXPECT_EQ(f.edit.text(), s.text) << static_cast<int>(s.key);
    EXPECT_EQ(f.edit.caret(), s.caret) << static_cast<int>(s.key);
  }
}

TEST(EditControl, TypedAndPastedTextIsOneLineOfPrintableCharacters) {
  EditFixture f;
  EXPECT_EQ(f.edit.insert("/tmp/a b"), Result::Changed);
  f.press(Key::Home);
  EXPECT_EQ(f.edit.insert("x"), Result::Changed) << "inserted at the caret";
  EXPECT_EQ(f.edit.text(), "x/tmp/a b");
  EXPECT_EQ(f.edit.insert("\t\x1b"), Result::Ignored);

  // Control characters are dropped and the text ends at the first line break, which leaves the 10
  // bytes of "pastedline". The caret stood at 1, after the "x", so it ends at 11.
  f.clipboard = "\x01pas\x7fted\tline\r\nsecond line";
  EXPECT_EQ(f.press(Key::V, {true, false}), Result::Changed);
  EXPECT_EQ(f.edit.text(), "xpastedline/tmp/a b");
  EXPECT_EQ(f.edit.caret(), 11u);
  // The paste key counts as used even when it brings no text. Only with an empty callback, as in
  // the last check, is it left to others.
  f.clipboard.clear();
  EXPECT_EQ(f.press(Key::V, {true, false}), Result::Taken) << "an empty clipboard changes nothing";
  EXPECT_EQ(f.press(Key::C, {true, false}), Result::Ignored);
  EXPECT_EQ(f.edit.key(Key::V, {true, false}, {}), Result::Ignored) << "no clipboard at all";
}

TEST(EditControl, TextStopsAtTheLimitOnACharacterBoundary) {
  CellFont font;
  EditControl edit(kBox, font, 5);
  // The limit counts bytes: "abc" and one é make 5, and a second é would make 7. An insertion that
  // fits in part is still a change, while one that adds nothing is Ignored.
  EXPECT_EQ(edit.insert("abc\xC3\xA9\xC3\xA9"), Result::Changed);
  EXPECT_EQ(edit.text(), "abc\xC3\xA9") << "the second two-byte character would pass 5 bytes";
  EXPECT_EQ(edit.insert("z"), Result::Ignored);
  // Text set by the program is cut to the same limit as typed text.
  edit.setText(std::string(100, 'q'));
  EXPECT_EQ(edit.text(), "qqqqq");
}

TEST(EditControl, TheViewFollowsTheCaretAndAClickPlacesIt) {
  EditFixture f;
  f.edit.setText("abcdefghijkl");  // 12 characters, 9 fit
  EXPECT_EQ(f.shown(), "#########") << "the end is in view";
  // A click goes to the nearest boundary between cells: 8 px is 1.33 cells, rounded to 1, and with
  // three characters scrolled off the left the caret becomes 3 + 1 = 4.
  f.edit.click(editTextLeft(kBox) + 8);  // nearer the boundary after the first shown cell
  EXPECT_EQ(f.edit.caret(), 4u) << "the view starts at 'd'";
  f.press(Key::Home);
  f.edit.click(editTextLeft(kBox) + 2);
  EXPECT_EQ(f.edit.caret(), 0u);
  f.edit.click(editTextLeft(kBox) + 4);
  EXPECT_EQ(f.edit.caret(), 1u);
  // The view still starts at 'a' after Home, so the last character shown ends at 9, not at the
  // text's end at 12.
  f.edit.click(kBox.right + 100);
  EXPECT_EQ(f.edit.caret(), 9u) << "past the text shown: after its last shown character";
  f.press(Key::End);
  for (int i = 0; i < 9; ++i) f.press(Key::Backspace);
  EXPECT_EQ(f.edit.text(), "abc");
  EXPECT_EQ(f.shown(), "###......") << "with room again the start shows";
}

TEST(EditControl, ASelectedTextIsTypedOverOrClearedAndACaretKeyKeepsIt) {
  struct Case {
    const char* what;
    std::function<Result(EditFixture&)> act;
    Result result;
    const char* text;
    size_t caret;
  };
  // With everything selected, Left goes to the start of the selection and Right to its end, rather
  // than one character on from the caret. The click gives 1 because all 8 characters fit and the
  // view starts at the first.
  const Case cases[] = {
      {"typed", [](EditFixture& f) { return f.edit.insert("new.csv"); }, Result::Changed,
       "new.csv", 7},
      {"pasted", [](EditFixture& f) { f.clipboard = "x"; return f.press(Key::V, {true, false}); },
       Result::Changed, "x", 1},
      {"Backspace", [](EditFixture& f) { return f.press(Key::Backspace); }, Result::Changed, "",
       0},
      {"Delete", [](EditFixture& f) { return f.press(Key::Delete); }, Result::Changed, "", 0},
      {"Left", [](EditFixture& f) { return f.press(Key::Left); }, Result::Taken, "name.csv", 0},
      {"Right", [](EditFixture& f) { return f.press(Key::Right); }, Result::Taken, "name.csv", 8},
      {"End", [](EditFixture& f) { return f.press(Key::End); }, Result::Taken, "name.csv", 8},
      {"a click", [](EditFixture& f) { f.edit.click(editTextLeft(kBox) + 8); return Result::Taken; },
       Result::Taken, "name.csv", 1},
      {"nothing printable", [](EditFixture& f) { return f.edit.insert("\t"); }, Result::Ignored,
       "name.csv", 8},
  };
  for (const Case& c : cases) {
    EditFixture f;
    f.edit.setSelectedText("name.csv");
    EXPECT_EQ(c.act(f), c.result) << c.what;
    EXPECT_EQ(f.edit.text(), c.text) << c.what;
    EXPECT_EQ(f.edit.caret(), c.caret) << c.what;
    // Only input that leaves both text and caret alone keeps the selection; the other cases must
    // drop it.
    const bool kept = std::string_view(c.what) == "nothing printable";
    EXPECT_EQ(f.edit.selected(), kept) << c.what;
  }
  // The selection shows as light text on the selection colour, while the box has the focus.
  EditFixture f;
  f.edit.setSelectedText("ab");
  Bitmap b(kBox.width(), kBox.height(), {255, 255, 255});
  f.edit.draw(Canvas{b, f.font}, true);
  EXPECT_EQ(b.at(editTextLeft(kBox) + 2, 10), kPalette.selectionText);
  // The sample is the last column of the second cell, 3 px below the top of the text line, where
  // the letter leaves the background bare. With a 12 px line in the 22 px box that is row 8.
  EXPECT_EQ(b.at(editTextLeft(kBox) + 6 + 5, 3 + (kBox.height() - f.font.lineHeight()) / 2),
            kPalette.selection);
  f.press(Key::End);
  EXPECT_EQ(f.shown(), "##.......") << "the caret key drops the selection";
  f.edit.setSelectedText("");
  EXPECT_FALSE(f.edit.selected()) << "nothing to select";
}

}  // namespace
}  // namespace kv::platform::testing
