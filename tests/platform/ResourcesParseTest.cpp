// The resource reader: what it builds from each construct, name lookup, and the
// faults it refuses, each reported with its line.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "platform/Resources.h"
#include "resources/ProgramResources.h"

namespace kv::platform {
namespace {

// CRLF line ends, tabs, comments (also after code) and a '#' inside a string.
constexpr std::string_view kSample =
    "# sample\r\n"
    "MENU Sample {\r\n"
    "\tPOPUP \"File\" {  # first popup\r\n"
    "    ITEM \"  Open  \" 7\r\n"
    "    POPUP \"More\" {\r\n"
    "      POPUP \"Deeper\" { ITEM \"Say \\\"hi\\\" \\\\ # not a comment\" 9 }\r\n"
    "    }\r\n"
    "  }\r\n"
    "  POPUP \"Help\" RIGHT { ITEM \"Help\" 8 }\r\n"
    "}\r\n"
    "DIALOG Box_1 1 2 30 40 \"Box \" FONT \"System\" 10 {\r\n"
    "  TEXT 1 2 3 4 \"left\"\r\n"
    "  CTEXT -1 5 6 7 8 \"centre\"\r\n"
    "  CTEXT 102 5 6 7 8 \"\"\r\n"
    "  ICON 9 10 11 12\r\n"
    "  FRAME 13 14 15 16\r\n"
    "  BUTTON 1 17 18 19 20 \"OK\"\r\n"
    "  EDIT 3 21 22 23 24\r\n"
    "  LISTBOX 4 25 26 27 28\r\n"
    "}\r\n";

// Covers the menu half of the sample. The tabs, the CRLF ends and the comment after File's opening
// brace must leave no trace in the result, and nesting must come out as children within children.
TEST(ResourcesParse, BuildsMenusWithNestedPopups) {
  Resources r = Resources::parse(kSample);
  const MenuTemplate* m = r.menu("Sample");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->name, "Sample");
  // Fatal on purpose: the lines below index bar[0] and bar[1], so a wrong count has to end the
  // test here rather than read past the vector.
  ASSERT_EQ(m->bar.size(), 2u);

  const MenuItemTemplate& file = m->bar[0];
  EXPECT_EQ(file.text, "File");
  EXPECT_FALSE(file.rightAligned);
  ASSERT_EQ(file.children.size(), 2u);
  // Spaces inside the quotes belong to the text and are not trimmed.
  EXPECT_EQ(file.children[0].text, "  Open  ");
  EXPECT_EQ(file.children[0].id, 7);
  EXPECT_FALSE(file.children[0].isPopup());
  // children[1] is covered by the size assertion above; the popup More has no such check, so at()
  // throws if it came out empty.
  const MenuItemTemplate& deeper = file.children[1].children.at(0);
  EXPECT_EQ(deeper.text, "Deeper");
  ASSERT_EQ(deeper.children.size(), 1u);
  EXPECT_EQ(deeper.children[0].text, "Say \"hi\" \\ # not a comment");
  EXPECT_EQ(deeper.children[0].id, 9);

  EXPECT_TRUE(m->bar[1].rightAligned);
  EXPECT_EQ(m->bar[1].children.at(0).id, 8);
}

// Covers the dialog half of the sample, which holds each control kind at least once, with distinct
// numbers in most places so that swapped fields show up.
TEST(ResourcesParse, BuildsDialogsWithEveryKindOfControl) {
  Resources r = Resources::parse(kSample);
  const DialogTemplate* d = r.dialog("Box_1");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->caption, "Box ");
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  // Comparing arrays checks x, y, width and height in one go.
  EXPECT_EQ((std::array{d->x, d->y, d->width, d->height}), (std::array{1, 2, 30, 40}));
  EXPECT_EQ(d->font, "System");
  EXPECT_EQ(d->fontPoints, 10);

  using Kind = DialogControl::Kind;
  // One row per control, in the order of the sample's lines, since the loop below pairs them by
  // index.
  struct Expected {
    Kind kind;
    int id, x, y, w, h;
    std::string text;
  };
  // TEXT, ICON and FRAME take no id in the text, so their first number is already x and the id
  // comes out as -1. CTEXT writes its id first: "-1 5 6 7 8" gives id -1 at 5,6, and 102 is kept
  // even with an empty string. EDIT and LISTBOX have an id but no string, so their text is empty.
  const Expected expected[] = {
      {Kind::Text, -1, 1, 2, 3, 4, "left"},     {Kind::CentredText, -1, 5, 6, 7, 8, "centre"},
      {Kind::CentredText, 102, 5, 6, 7, 8, ""}, {Kind::Icon, -1, 9, 10, 11, 12, ""},
      {Kind::Frame, -1, 13, 14, 15, 16, ""},    {Kind::Button, 1, 17, 18, 19, 20, "OK"},
      {Kind::Edit, 3, 21, 22, 23, 24, ""},      {Kind::List, 4, 25, 26, 27, 28, ""},
  };
  // Must hold before the loop, which runs over the expected rows and indexes the controls with the
  // same i.
  ASSERT_EQ(d->controls.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    const DialogControl& c = d->controls[i];
    const Expected& e = expected[i];
    EXPECT_EQ(c.kind, e.kind);
    EXPECT_EQ((std::array{c.id, c.x, c.y, c.width, c.height}),
              (std::array{e.id, e.x, e.y, e.w, e.h}));
    EXPECT_EQ(c.text, e.text);
  }
}

// FONT is optional. Without it the reader leaves an empty font name and size 0, which is how a
// user of the template can tell that none was given.
TEST(ResourcesParse, DialogWithoutFontUsesTheSystemFont) {
  Resources r = Resources::parse("DIALOG d 0 0 10 10 \"\" { BUTTON 1 0 0 5 5 \"OK\" }");
  EXPECT_EQ(r.dialog("d")->font, "");
  EXPECT_EQ(r.dialog("d")->fontPoints, 0);
}

// Lookup ignores case but must still match the whole name. DIALOG_5b is defined before DIALOG_5,
// so a lookup that accepted a mere prefix could return the wrong dialog for DIALOG_5.
TEST(ResourcesParse, NamesAreFoundWhateverTheirCase) {
  Resources r = Resources::parse(
      "MENU menu_1 { POPUP \"Help\" RIGHT { ITEM \"x\" 1 } }\n"
      "DIALOG DIALOG_5b 0 0 10 10 \"b\" { BUTTON 1 0 0 5 5 \"OK\" }\n"
      "DIALOG DIALOG_5 0 0 10 10 \"plain\" { BUTTON 1 0 0 5 5 \"OK\" }\n");
  for (const char* name : {"menu_1", "MENU_1", "Menu_1"}) EXPECT_NE(r.menu(name), nullptr) << name;
  for (const char* name : {"DIALOG_5B", "dialog_5b", "DIALOG_5b"}) {
    ASSERT_NE(r.dialog(name), nullptr) << name;
    EXPECT_EQ(r.dialog(name)->caption, "b");
    EXPECT_EQ(r.dialog(name)->name, "DIALOG_5b");  // the name keeps its own spelling
  }
  EXPECT_EQ(r.dialog("DIALOG_5")->caption, "plain");
  // An unknown name gives a null pointer, not an exception.
  EXPECT_EQ(r.menu("menu_2"), nullptr);
  EXPECT_EQ(r.dialog("DIALOG_5c"), nullptr);
  EXPECT_EQ(r.menu("DIALOG_5"), nullptr);  // menus and dialogs are looked up apart
}

// The same command id may appear in different menus (the Help commands do).
TEST(ResourcesParse, IdsNeedBeUniqueOnlyWithinOneMenu) {
  // Both menus hold id 5 and the text is accepted. Two items with one id inside a single menu are
  // refused, even when they sit in different popups, as the "id used twice" case further down
  // shows.
  Resources r = Resources::parse(
      "MENU a { POPUP \"p\" { ITEM \"x\" 5 } }\n"
      "MENU b { POPUP \"p\" { ITEM \"x\" 5 } }\n");
  EXPECT_EQ(r.menu("a")->bar[0].children[0].id, 5);
  EXPECT_EQ(r.menu("b")->bar[0].children[0].id, 5);
}

// Completes a dialog whose controls don't matter to the test: the reader refuses a dialog without
// BUTTON 1. It contains no line break, so appending it doesn't shift the line numbers expected in
// messages.
const std::string kOk = " { BUTTON 1 0 0 5 5 \"OK\" }";
// A popup defined once, for the menus that USE it.
const std::string kNumbers = "POPUP numbers \"Numbers\" { POPUP \"1 2\" { ITEM \"1\" 601 ITEM \"2\" 602 } }\n";

// A popup defined once stands, as written, wherever a menu or another popup USEs it.
TEST(ResourcesParse, APopupDefinedOnceIsUsedOnTheBarAndAsASubmenu) {
  // The definitions come first because a popup can be used only after it is defined. The bar
  // writes USE NUMBERS for the popup defined as numbers, so these names ignore case too.
  const Resources r = Resources::parse(
      "POPUP numbers \"Number to Test\" {\n"
      "  POPUP \"1 2\" { ITEM \"1\" 601 ITEM \"2\" 602 }\n"
      "  ITEM \"3\" 603\n"
      "}\n"
      "POPUP tools \"Tools\" { USE numbers ITEM \"Again\" 7 }\n"
      "MENU bar { USE NUMBERS POPUP \"Help\" RIGHT { ITEM \"Help\" 109 } }\n"
      "MENU nested { POPUP \"File\" { ITEM \"Open\" 1 USE tools } }\n");
  const MenuTemplate& bar = *r.menu("bar");
  ASSERT_EQ(bar.bar.size(), 2u);
  const MenuItemTemplate& numbers = bar.bar[0];
  EXPECT_EQ(numbers.text, "Number to Test");
  // A used popup carries no RIGHT, so it lands on the left of the bar.
  EXPECT_FALSE(numbers.rightAligned);
  ASSERT_EQ(numbers.children.size(), 2u);
  EXPECT_EQ(numbers.children[0].text, "1 2");
  EXPECT_EQ(numbers.children[0].children.at(1).id, 602);
  EXPECT_EQ(numbers.children[1].id, 603);
  EXPECT_TRUE(bar.bar[1].rightAligned);

  // Here the use is two deep: File uses tools, which itself uses numbers.
  const MenuItemTemplate& file = r.menu("nested")->bar.at(0);
  ASSERT_EQ(file.children.size(), 2u);
  const MenuItemTemplate& tools = file.children[1];
  EXPECT_EQ(tools.text, "Tools");
  ASSERT_EQ(tools.children.size(), 2u);
  // A used popup takes its place among its siblings in written order, so numbers comes before the
  // item Again.
  EXPECT_EQ(tools.children[0].text, "Number to Test");
  EXPECT_EQ(tools.children[0].children[0].children[0].id, 601);
  EXPECT_EQ(tools.children[1].id, 7);
  // A named popup is no menu of its own.
  EXPECT_EQ(r.menu("numbers"), nullptr);
  EXPECT_EQ(r.menuNames(), (std::vector<std::string>{"bar", "nested"}));
}

// Indexed, a text is read one template at a time: a fault in one template is reported, with
// its line in the whole text, by the lookup that reads it, and leaves the others readable.
TEST(ResourcesIndex, ReadsATemplateWhenItIsFirstLookedUp) {
  const std::string text =
      "MENU good { POPUP \"a\" { ITEM \"x\" 1 } }\n"
      "DIALOG broken 0 0 9 9 \"c\" {\n"
      "  TEXT 0 0 5 5\n"
      "  BUTTON 1 0 0 5 5 \"OK\" }\n"
      "DIALOG fine 0 0 9 9 \"f\"" + kOk + "\n";
  EXPECT_THROW(Resources::parse(text), ResourceError);
  const Resources r = Resources::index(text);
  // The names are known before the templates are read, so the broken dialog is listed like the
  // good one.
  EXPECT_EQ(r.dialogNames(), (std::vector<std::string>{"broken", "fine"}));
  ASSERT_NE(r.menu("good"), nullptr);
  // Compares pointers, not contents: both spellings must lead to the same object.
  EXPECT_EQ(r.menu("good"), r.menu("GOOD"));  // read once
  EXPECT_EQ(r.dialog("fine")->caption, "f");
  // The second attempt checks that a failed read leaves nothing behind: the lookup must throw the
  // same message again, not return null or a half-built dialog.
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      r.dialog("broken");
      ADD_FAILURE() << "read";
    } catch (const ResourceError& e) {
      EXPECT_EQ(std::string(e.what()), "line 4: expected the control's text, found BUTTON");
    }
  }
  EXPECT_EQ(r.dialog("missing"), nullptr);
  // Faults between templates and names given twice are found by the index itself.
  EXPECT_THROW(Resources::index(text + "MENUS m { }"), ResourceError);
  // FINE clashes with fine because names are compared without regard to case.
  EXPECT_THROW(Resources::index(text + "DIALOG FINE 0 0 9 9 \"\"" + kOk), ResourceError);
  // So is a template left open, which would take in every template below it.
  EXPECT_THROW(Resources::index("MENU open { POPUP \"a\" { ITEM \"x\" 1 }\n" + text), ResourceError);
}

// Compares two item lists in order, going down into the children of each item. Sizes are compared
// first, so b[i] is in range whenever a[i] is.
bool sameItems(const std::vector<MenuItemTemplate>& a, const std::vector<MenuItemTemplate>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].text != b[i].text || a[i].id != b[i].id || a[i].rightAligned != b[i].rightAligned ||
        !sameItems(a[i].children, b[i].children))
      return false;
  return true;
}

// Compares the dialog's own fields and the number of controls first, then the controls pairwise in
// order. A field added to either template type must be added here as well, or a difference in it
// goes unnoticed.
bool sameDialogs(const DialogTemplate& a, const DialogTemplate& b) {
  if (std::tie(a.name, a.caption, a.x, a.y, a.width, a.height, a.font, a.fontPoints) !=
          std::tie(b.name, b.caption, b.x, b.y, b.width, b.height, b.font, b.fontPoints) ||
      a.controls.size() != b.controls.size())
    return false;
  for (size_t i = 0; i < a.controls.size(); ++i) {
    const DialogControl& c = a.controls[i];
    const DialogControl& d = b.controls[i];
    if (std::tie(c.kind, c.id, c.x, c.y, c.width, c.height, c.text) !=
        std::tie(d.kind, d.id, d.x, d.y, d.width, d.height, d.text))
      return false;
  }
  return true;
}

// Whether every template of the indexed text reads, each as the whole reading reads it.
bool readsAsTheWholeText(const std::string& text, const Resources* whole) {
  // A null whole means that the whole reading refused the text. The refusal may come from index()
  // itself or from a later lookup, so both stand inside the try and each name is looked up.
  try {
    const Resources indexed = Resources::index(text);
    for (const std::string& name : indexed.menuNames()) {
      const MenuTemplate& read = *indexed.menu(name);
      if (whole && !sameItems(read.bar, whole->menu(name)->bar)) return false;
    }
    for (const std::string& name : indexed.dialogNames()) {
      const DialogTemplate& read = *indexed.dialog(name);
      if (whole && !sameDialogs(read, *whole->dialog(name))) return false;
    }
    // Everything read, which is agreement only if the whole reading succeeded too. In the catch
    // below it is the other way round: a refusal agrees only with a refusal.
    return whole != nullptr;
  } catch (const ResourceError&) {
    return whole == nullptr;
  }
}

// Reading one template at a time finds its end by braces, strings and comments alone: on
// the program's own file, damaged one character at a time, it must agree with the whole
// reading, both on whether the text reads and on what each template holds.
TEST(ResourcesIndex, AgreesWithTheWholeReadingOnDamagedText) {
  const std::string original(resources::embeddedFile("korvalen.res"));
  // The loop takes a remainder by the text's size, so an empty file must stop the test here.
  ASSERT_FALSE(original.empty());
  // A fixed seed gives the same damage on each run, so a failing offset can be reproduced.
  std::mt19937 random(2026);
  // Mostly characters that bear on where a template ends: braces, quote, backslash, comment sign
  // and line break. The space and the x stand for ordinary changes.
  const std::string inserted = "{}\"\\#\n x";
  int refused = 0;
  for (int round = 0; round < 400; ++round) {
    std::string text = original;
    // Always below the size, so erase has a character to remove. Even rounds remove one and odd
    // rounds insert one before this offset, 200 of each.
    const size_t at = random() % text.size();
    if (round % 2 == 0)
      text.erase(at, 1);
    else
      text.insert(at, 1, inserted[random() % inserted.size()]);
    // Stays empty when the whole reading refuses the text, and is then passed on as a null
    // pointer.
    std::optional<Resources> whole;
    try {
      whole = Resources::parse(text);
    } catch (const ResourceError&) {
      ++refused;
    }
    EXPECT_TRUE(readsAsTheWholeText(text, whole ? &*whole : nullptr))
        << (whole ? "read whole, not by template" : "refused whole, read by template")
        << " after a change at offset " << at;
  }
  EXPECT_GT(refused, 0);  // the changes do reach the reader's refusals
}

struct BadCase {
  const char* what;
  std::string text;
  std::string message;  // the exact message, line first
};


// The whole message is compared, so rewording one in the reader means changing it here.
TEST(ResourcesParse, RefusesMalformedTextNamingTheLine) {
  const BadCase cases[] = {
      {"string across lines", "MENU m {\n POPUP \"Help\n\" { ITEM \"x\" 1 } }",
       "line 2: string not closed on its line"},
      {"string to end of file", "\n\nMENU m { POPUP \"Help",
       "line 3: string not closed on its line"},
      {"unknown escape", "MENU m {\n POPUP \"a\\n\" { ITEM \"x\" 1 } }",
       "line 2: unknown escape in string (only \\\" and \\\\)"},
      {"control character", "MENU m { POPUP \"a\tb\" { ITEM \"x\" 1 } }",
       "line 1: control character in string"},
      {"stray character", "MENU m {\n\n POPUP \"a\" { ITEM \"x\" 1 } ; }",
       "line 3: unexpected character ';'"},
      {"unknown top-level word", "# c\nMENUS m { }",
       "line 2: expected MENU, DIALOG or POPUP, found MENUS"},
      {"keywords are upper case", "menu m { }", "line 1: expected MENU, DIALOG or POPUP, found menu"},
      {"missing closing brace", "MENU m {\n POPUP \"a\" { ITEM \"x\" 1 }\n",
       "line 3: expected POPUP, USE or '}' in menu, found end of file"},
      {"item without id", "MENU m {\n POPUP \"a\" {\n ITEM \"x\"\n }\n}",
       "line 4: expected the item's command id, found '}'"},
      {"item id zero", "MENU m { POPUP \"a\" { ITEM \"x\" 0 } }",
       "line 1: the item's command id must be at least 1"},
      {"id used twice",
       "MENU m {\n POPUP \"a\" { ITEM \"x\" 601 }\n POPUP \"b\" { POPUP \"c\" {\n ITEM \"y\" 601 } "
       "} }",
       "line 4: command id 601 used twice in one menu"},
      {"empty popup", "MENU m {\n POPUP \"a\" { ITEM \"x\" 1 }\n POPUP \"b\" { } }",
       "line 3: popup \"b\" has no items"},
      {"empty menu", "MENU m {\n}", "line 2: menu m has no popups"},
      {"item on the bar", "MENU m { ITEM \"x\" 1 }",
       "line 1: expected POPUP, USE or '}' in menu, found ITEM"},
      {"RIGHT on a submenu", "MENU m { POPUP \"a\" {\n POPUP \"b\" RIGHT { ITEM \"x\" 1 } } }",
       "line 2: expected '{' after the popup's text, found RIGHT"},
      {"menu name repeated in other case",
       "MENU m { POPUP \"a\" { ITEM \"x\" 1 } }\nMENU M { POPUP \"a\" { ITEM \"x\" 1 } }",
       "line 2: second menu named M"},
      {"dialog name repeated", "DIALOG d 0 0 9 9 \"\"" + kOk + "\n\nDIALOG D 0 0 9 9 \"\"" + kOk,
       "line 3: second dialog named D"},
      {"dialog without OK",
       "\nDIALOG d 0 0 9 9 \"c\" {\n TEXT 0 0 5 5 \"t\"\n BUTTON 2 0 0 5 5 \"OK\"\n}",
       "line 2: dialog d has no OK button (BUTTON 1)"},
      {"zero width", "DIALOG d 0 0 9 9 \"c\" {\n TEXT 0 0 0 5 \"t\"\n BUTTON 1 0 0 5 5 \"OK\" }",
       "line 2: width must be at least 1"},
      {"negative position", "DIALOG d -3 0 9 9 \"c\"" + kOk, "line 1: x must be at least 0"},
      {"number too large", "DIALOG d 0 0 99999 9 \"c\"" + kOk,
       "line 1: number out of range '99999'"},
      {"letters after digits", "DIALOG d 0 0 9x 9 \"c\"" + kOk, "line 1: malformed number '9x'"},
      {"lone minus", "DIALOG d 0 0 - 9 \"c\"" + kOk, "line 1: malformed number '-'"},
      {"text without its string",
       "DIALOG d 0 0 9 9 \"c\" {\n TEXT 0 0 5 5\n BUTTON 1 0 0 5 5 \"OK\" }",
       "line 3: expected the control's text, found BUTTON"},
      {"centred text id zero",
       "DIALOG d 0 0 9 9 \"c\" {\n CTEXT 0 0 0 5 5 \"t\"\n BUTTON 1 0 0 5 5 \"OK\" }",
       "line 2: the text's id must be -1 (none) or positive"},
      {"control id twice",
       "DIALOG d 0 0 9 9 \"c\" {\n BUTTON 1 0 0 5 5 \"OK\"\n CTEXT 1 0 0 5 5 \"t\" }",
       "line 3: control id 1 used twice in one dialog"},
      {"unknown control", "DIALOG d 0 0 9 9 \"c\" {\n LTEXT 0 0 5 5 \"t\" }",
       "line 2: expected TEXT, CTEXT, BUTTON, ICON, FRAME, EDIT, LISTBOX or '}' in dialog, found "
       "LTEXT"},
      {"edit box without id", "DIALOG d 0 0 9 9 \"c\" {\n EDIT 0 0 5 5\n BUTTON 1 0 0 5 5 \"OK\" }",
       "line 2: the edit box's id must be at least 1"},
      {"font without size", "DIALOG d 0 0 9 9 \"c\" FONT \"System\"" + kOk,
       "line 1: expected the font's size, found '{'"},
      {"caption missing", "DIALOG d 0 0 9 9" + kOk,
       "line 1: expected the dialog's caption, found '{'"},
      {"stray brace between templates", "MENU m { POPUP \"a\" { ITEM \"x\" 1 } }\n}",
       "line 2: expected MENU, DIALOG or POPUP, found '}'"},
      {"template without a name", "\nDIALOG 0 0 9 9 \"c\"" + kOk, "line 2: expected a name, found 0"},
      {"popup not defined", kNumbers + "MENU m {\n USE number }",
       "line 3: popup number is not defined"},
      {"popup used before its definition", "MENU m {\n USE numbers\n}\n" + kNumbers,
       "line 2: popup numbers is used before its definition"},
      {"popup using itself", "POPUP loop \"L\" {\n ITEM \"x\" 1\n USE loop }",
       "line 3: popup loop uses itself"},
      {"use without a name", kNumbers + "MENU m { USE }",
       "line 2: expected the name of a popup, found '}'"},
      {"popup's ids clash with the menu's",
       kNumbers + "MENU m {\n POPUP \"a\" { ITEM \"x\" 602 }\n USE numbers }",
       "line 4: command id 602 used twice in one menu"},
      {"popup used twice in one menu", kNumbers + "MENU m { USE numbers\n POPUP \"b\" { USE numbers } }",
       "line 3: command id 601 used twice in one menu"},
      {"popup name repeated", kNumbers + kNumbers, "line 2: second popup named numbers"},
      {"fault inside a used popup", "POPUP p \"P\" {\n ITEM \"x\" 0 }\nMENU m { USE p }",
       "line 2: the item's command id must be at least 1"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      Resources::parse(c.text);
      // Reached only if parse returned without throwing. The loop goes on, so one run shows each
      // case that fails.
      ADD_FAILURE() << "accepted";
    } catch (const ResourceError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

// A comment may end at the end of the text instead of a line break. Having no templates is no
// fault for the reader; whether the needed ones are present is the separate question that
// checkComplete answers.
TEST(ResourcesParse, EmptyTextHoldsNothing) {
  Resources r = Resources::parse("# only a comment, no newline at the end");
  EXPECT_TRUE(r.menuNames().empty());
  EXPECT_TRUE(r.dialogNames().empty());
}

// The check gathers what is missing into one message instead of stopping at the first: menus
// before dialogs, each in the order asked for. About is found although the text defines it as
// about, so only DIALOG_0 and DIALOG_8b are listed as dialogs.
TEST(ResourcesCheck, ListsEveryMissingResource) {
  Resources r = Resources::parse(
      "MENU menum { POPUP \"About\" { ITEM \"About Korvalen\" 12 } }\n"
      "DIALOG about 0 0 9 9 \"About \"" + kOk);
  const std::string_view menus[] = {"menum", "menu0", "menu_3"};
  const std::string_view dialogs[] = {"About", "DIALOG_0", "DIALOG_8b"};
  try {
    r.checkComplete(menus, dialogs);
    FAIL() << "accepted";
  } catch (const ResourceError& e) {
    EXPECT_EQ(std::string(e.what()),
              "missing resources: menu menu0; menu menu_3; dialog DIALOG_0; dialog DIALOG_8b");
  }
  // Spans of length 1 cover just menum and About, which both exist, so the same check passes.
  EXPECT_NO_THROW(r.checkComplete(std::span(menus, 1), std::span(dialogs, 1)));
}

}  // namespace
}  // namespace kv::platform
