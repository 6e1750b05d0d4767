// The menus of the built-in resources beyond their listed items (resources.expected):
// where the Help popups sit, and the main window's own names for two commands.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "platform/Resources.h"
#include "resources/ProgramResources.h"

namespace kv::platform {
namespace {

// Only the Help popups sit at the right end; the rest of the bar is left-aligned.
TEST(ResourcesMenus, OnlyHelpPopupsAreRightAligned) {
  const Resources& resources = resources::program();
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
    const MenuTemplate& menu = *resources::program().menu(menuName);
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
