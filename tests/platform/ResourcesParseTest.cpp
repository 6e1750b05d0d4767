// The resource reader: what it builds from each construct, name lookup, and the
// faults it refuses, each reported with its line.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/Resources.h"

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

TEST(ResourcesParse, BuildsMenusWithNestedPopups) {
  Resources r = Resources::parse(kSample);
  const MenuTemplate* m = r.menu("Sample");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->name, "Sample");
  ASSERT_EQ(m->bar.size(), 2u);

  const MenuItemTemplate& file = m->bar[0];
  EXPECT_EQ(file.text, "File");
  EXPECT_FALSE(file.rightAligned);
  ASSERT_EQ(file.children.size(), 2u);
  EXPECT_EQ(file.children[0].text, "  Open  ");
  EXPECT_EQ(file.children[0].id, 7);
  EXPECT_FALSE(file.children[0].isPopup());
  const MenuItemTemplate& deeper = file.children[1].children.at(0);
  EXPECT_EQ(deeper.text, "Deeper");
  ASSERT_EQ(deeper.children.size(), 1u);
  EXPECT_EQ(deeper.children[0].text, "Say \"hi\" \\ # not a comment");
  EXPECT_EQ(deeper.children[0].id, 9);

  EXPECT_TRUE(m->bar[1].rightAligned);
  EXPECT_EQ(m->bar[1].children.at(0).id, 8);
}

TEST(ResourcesParse, BuildsDialogsWithEveryKindOfControl) {
  Resources r = Resources::parse(kSample);
  const DialogTemplate* d = r.dialog("Box_1");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->caption, "Box ");
  EXPECT_EQ((std::array{d->x, d->y, d->width, d->height}), (std::array{1, 2, 30, 40}));
  EXPECT_EQ(d->font, "System");
  EXPECT_EQ(d->fontPoints, 10);

  using Kind = DialogControl::Kind;
  struct Expected {
    Kind kind;
    int id, x, y, w, h;
    std::string text;
  };
  const Expected expected[] = {
      {Kind::Text, -1, 1, 2, 3, 4, "left"},     {Kind::CentredText, -1, 5, 6, 7, 8, "centre"},
      {Kind::CentredText, 102, 5, 6, 7, 8, ""}, {Kind::Icon, -1, 9, 10, 11, 12, ""},
      {Kind::Frame, -1, 13, 14, 15, 16, ""},    {Kind::Button, 1, 17, 18, 19, 20, "OK"},
      {Kind::Edit, 3, 21, 22, 23, 24, ""},      {Kind::List, 4, 25, 26, 27, 28, ""},
  };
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

TEST(ResourcesParse, DialogWithoutFontUsesTheSystemFont) {
  Resources r = Resources::parse("DIALOG d 0 0 10 10 \"\" { BUTTON 1 0 0 5 5 \"OK\" }");
  EXPECT_EQ(r.dialog("d")->font, "");
  EXPECT_EQ(r.dialog("d")->fontPoints, 0);
}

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
  EXPECT_EQ(r.menu("menu_2"), nullptr);
  EXPECT_EQ(r.dialog("DIALOG_5c"), nullptr);
  EXPECT_EQ(r.menu("DIALOG_5"), nullptr);  // menus and dialogs are looked up apart
}

// The same command id may appear in different menus (the Help commands do).
TEST(ResourcesParse, IdsNeedBeUniqueOnlyWithinOneMenu) {
  Resources r = Resources::parse(
      "MENU a { POPUP \"p\" { ITEM \"x\" 5 } }\n"
      "MENU b { POPUP \"p\" { ITEM \"x\" 5 } }\n");
  EXPECT_EQ(r.menu("a")->bar[0].children[0].id, 5);
  EXPECT_EQ(r.menu("b")->bar[0].children[0].id, 5);
}

struct BadCase {
  const char* what;
  std::string text;
  std::string message;  // the exact message, line first
};

const std::string kOk = " { BUTTON 1 0 0 5 5 \"OK\" }";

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
       "line 2: expected MENU or DIALOG, found MENUS"},
      {"keywords are upper case", "menu m { }", "line 1: expected MENU or DIALOG, found menu"},
      {"missing closing brace", "MENU m {\n POPUP \"a\" { ITEM \"x\" 1 }\n",
       "line 3: expected POPUP or '}' in menu, found end of file"},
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
       "line 1: expected POPUP or '}' in menu, found ITEM"},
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
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      Resources::parse(c.text);
      ADD_FAILURE() << "accepted";
    } catch (const ResourceError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

TEST(ResourcesParse, EmptyTextHoldsNothing) {
  Resources r = Resources::parse("# only a comment, no newline at the end");
  EXPECT_TRUE(r.menuNames().empty());
  EXPECT_TRUE(r.dialogNames().empty());
}

TEST(ResourcesCheck, ListsEveryMissingResource) {
  Resources r = Resources::parse(
      "MENU menum { POPUP \"About\" { ITEM \"About Korvalen\" 12 } }\n"
      "DIALOG about 0 0 9 9 \"About \"" + kOk);
  try {
    r.checkComplete();
    FAIL() << "accepted";
  } catch (const ResourceError& e) {
    std::string message = e.what();
    for (const char* name : {"menu menu0;", "menu menu_3;", "dialog DIALOG_0;", "dialog DIALOG_8b"})
      EXPECT_NE(message.find(name), std::string::npos) << name << " in " << message;
    EXPECT_EQ(message.find("menum"), std::string::npos) << message;
    EXPECT_EQ(message.find("About"), std::string::npos) << message;  // found as "about"
  }
}

TEST(ResourcesCheck, BuiltInResourcesAreComplete) {
  EXPECT_NO_THROW(Resources::embedded().checkComplete());
  EXPECT_EQ(&Resources::embedded(), &Resources::embedded());  // parsed once
}

}  // namespace
}  // namespace kv::platform
