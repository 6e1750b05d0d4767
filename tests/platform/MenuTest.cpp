// The run-time menu: finding command items at any depth and graying them.
#include <gtest/gtest.h>

#include "platform/Menu.h"
#include "resources/ProgramResources.h"

namespace kv::platform {
namespace {

Menu sampleMenu() {
  static const Resources r = Resources::parse(
      "MENU m {\n"
      "  POPUP \"Go\" { ITEM \"a\" 301 POPUP \"sub\" { POPUP \"deeper\" { ITEM \"b\" 649 } } }\n"
      "  POPUP \"Help\" RIGHT { ITEM \"h\" 1131 }\n"
      "}\n");
  return Menu(*r.menu("m"));
}

TEST(Menu, FindsCommandItemsAtAnyDepthButNotPopups) {
  Menu menu = sampleMenu();
  EXPECT_EQ(menu.name(), "m");
  for (int id : {301, 649, 1131}) EXPECT_TRUE(menu.has(id)) << id;
  for (int id : {0, -1, 302, 11115}) EXPECT_FALSE(menu.has(id)) << id;  // popups carry id 0
}

TEST(Menu, GraysAndEnablesItems) {
  Menu menu = sampleMenu();
  for (int id : {301, 649, 1131}) EXPECT_TRUE(menu.enabled(id)) << id;

  menu.enable(649, false);
  menu.enable(301, false);
  menu.enable(301, false);  // graying twice needs one enable to undo
  EXPECT_FALSE(menu.enabled(649));
  EXPECT_FALSE(menu.enabled(301));
  EXPECT_TRUE(menu.enabled(1131));

  menu.enable(301, true);
  EXPECT_TRUE(menu.enabled(301));
  EXPECT_FALSE(menu.enabled(649));
}

// Windows enable items their parent's menu may lack (Go Back/Forward in the entry window).
TEST(Menu, IdsItLacksAreIgnoredAndNeverEnabled) {
  Menu menu = sampleMenu();
  menu.enable(401, false);
  menu.enable(404, true);
  EXPECT_FALSE(menu.enabled(401));
  EXPECT_FALSE(menu.enabled(404));
  EXPECT_FALSE(menu.has(404));
  for (int id : {301, 649, 1131}) EXPECT_TRUE(menu.enabled(id)) << id;
}

// Each window holds its own copy: graying in one leaves another built from the same
// template untouched.
TEST(Menu, CopiesFromOneTemplateGrayIndependently) {
  const MenuTemplate& main = *resources::program().menu("menum");
  Menu first(main), second(main);
  first.enable(12, false);
  EXPECT_FALSE(first.enabled(12));
  EXPECT_TRUE(second.enabled(12));
  EXPECT_TRUE(first.has(118));
}

}  // namespace
}  // namespace kv::platform
