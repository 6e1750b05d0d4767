// Every menu of the built-in resources, item by item: texts (blanks included), command
// ids, order, submenus and the right-aligned Help popups.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/Resources.h"

namespace kv::platform {
namespace {

// A menu flattened to one line per entry, indented by depth, so a mismatch shows where.
void flatten(const std::vector<MenuItemTemplate>& items, int depth, std::vector<std::string>& out) {
  for (const MenuItemTemplate& item : items) {
    std::string indent(static_cast<size_t>(depth) * 2, ' ');
    if (item.isPopup()) {
      out.push_back(indent + "POPUP [" + item.text + "]" + (item.rightAligned ? " RIGHT" : ""));
      flatten(item.children, depth + 1, out);
    } else {
      out.push_back(indent + "ITEM [" + item.text + "] " + std::to_string(item.id));
    }
  }
}

std::vector<std::string> flattened(const MenuTemplate& menu) {
  std::vector<std::string> out;
  flatten(menu.bar, 0, out);
  return out;
}

using Lines = std::vector<std::string>;

Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Lines help(const std::string& text, int id) {
  return {"POPUP [Help] RIGHT", "  ITEM [" + text + "] " + std::to_string(id)};
}

// Seven submenus of seven numbers; entry n reads as n, with 8 and 9 padded to two blanks.
Lines numberToTest() {
  const char* captions[] = {"   1    2    3    4    5    6    7", "   8    9  10  11  12  13  14",
                            " 15  16  17  18  19  20  21",        " 22  23  24  25  26  27  28",
                            " 29  30  31  32  33  34  35",        " 36  37  38  39  40  41  42",
                            " 43  44  45  46  47  48  49"};
  Lines out{"POPUP [Number to Test]"};
  for (int row = 0; row < 7; ++row) {
    out.push_back(std::string("  POPUP [") + captions[row] + "]");
    for (int n = row * 7 + 1; n <= row * 7 + 7; ++n) {
      std::string text = (n == 8 || n == 9 ? "  " : "") + std::to_string(n);
      out.push_back("    ITEM [" + text + "] " + std::to_string(600 + n));
    }
  }
  return out;
}

Lines timePeriod(const std::string& secondItem, bool sinceDayOne) {
  Lines out{"POPUP [Time Period]",        "  ITEM [Past 2 Years] 101",
            "  ITEM [" + secondItem + "] 102", "  ITEM [Past 6 Months] 103",
            "  ITEM [Past 3 Months] 104", "  ITEM [Past 6 Weeks] 105"};
  if (sinceDayOne) out.push_back("  ITEM [Since Day One] 106");
  return out;
}

Lines goBackAndForward() {
  return {"POPUP [Go Back]",    "  ITEM [  100 Draws] 301", "  ITEM [  200 Draws] 302",
          "  ITEM [  500 Draws] 303", "  ITEM [1000 Draws] 304",  "POPUP [Go Forward]",
          "  ITEM [  100 Draws] 401", "  ITEM [  200 Draws] 402", "  ITEM [  500 Draws] 403",
          "  ITEM [1000 Draws] 404"};
}

struct MenuCase {
  std::string name;
  Lines expected;
};

std::vector<MenuCase> menuCases() {
  return {
      {"menum",
       {"POPUP [About]", "  ITEM [About Korvalen] 12", "POPUP [Help] RIGHT",
        "  ITEM [Frequency Analyzer Help] 109", "  ITEM [Regression Analyzer Help] 110",
        "  ITEM [Conjunction Analyzer Help] 111", "  ITEM ['OVERDUE' Chart Help] 112",
        "  ITEM [Frequency Chart Help] 113", "  ITEM ['Patterns' Help] 114",
        "  ITEM [Skipping Habit Table Help] 117", "  ITEM [Archives and Trend Graph Help] 116",
        "  ITEM [Enter New or Change Old Data Help] 115", "  ITEM [Random Generator Help] 118"}},
      {"menu0", help("Random Number Generator Help", 118)},
      {"menu1", timePeriod("Past 1 Year", false) + help("Frequency Analyzer Help", 109)},
      {"menu2", numberToTest() + help("Regression Analyzer Help", 110)},
      {"menu3", timePeriod("Past Year", false) + help("Conjunction Analyzer Help", 111)},
      {"menu4", help("'OVERDUE' Chart Help", 112)},
      {"menu5", goBackAndForward() + help("Frequency Chart - Select Date Help", 1131)},
      {"menu6", help("Patterns Help", 114)},
      {"menu7", help("Entering New or Changing Old Data Help", 1151)},
      {"menu8", goBackAndForward() + help("Archives and Trend Graph - Select Date Help", 1161)},
      {"menu9",
       numberToTest() + timePeriod("Past Year", true) + help("Skipping Habit Table Help", 117)},
      {"menu_1", help("Frequency Chart Help", 1132)},
      {"menu_2", numberToTest() + help("Trend Graph Help", 1162)},
      {"menu_3", help("Enter New or Change Old Data Help", 1152)},
  };
}

TEST(ResourcesMenus, EveryMenuHasExactlyItsItemsInOrder) {
  const Resources& resources = Resources::embedded();
  for (const MenuCase& c : menuCases()) {
    SCOPED_TRACE(c.name);
    const MenuTemplate* menu = resources.menu(c.name);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(flattened(*menu), c.expected);
  }
}

// Only the Help popups sit at the right end; the rest of the bar is left-aligned.
TEST(ResourcesMenus, OnlyHelpPopupsAreRightAligned) {
  const Resources& resources = Resources::embedded();
  for (const std::string& name : resources.menuNames()) {
    SCOPED_TRACE(name);
    const MenuTemplate& menu = *resources.menu(name);
    ASSERT_FALSE(menu.bar.empty());
    for (const MenuItemTemplate& popup : menu.bar)
      EXPECT_EQ(popup.rightAligned, popup.text == "Help") << popup.text;
    EXPECT_EQ(menu.bar.back().text, "Help");
  }
}

// The main window names two commands differently from the windows that own them.
TEST(ResourcesMenus, MainMenuNamesSomeCommandsItsOwnWay) {
  auto itemText = [](const char* menuName, int id) {
    const MenuTemplate& menu = *Resources::embedded().menu(menuName);
    for (const MenuItemTemplate& popup : menu.bar)
      for (const MenuItemTemplate& item : popup.children)
        if (item.id == id) return item.text;
    return std::string("(none)");
  };
  for (auto [id, mainText, ownMenu, ownText] :
       {std::tuple{114, "'Patterns' Help", "menu6", "Patterns Help"},
        std::tuple{118, "Random Generator Help", "menu0", "Random Number Generator Help"}}) {
    EXPECT_EQ(itemText("menum", id), mainText);
    EXPECT_EQ(itemText(ownMenu, id), ownText);
  }
}

}  // namespace
}  // namespace kv::platform
