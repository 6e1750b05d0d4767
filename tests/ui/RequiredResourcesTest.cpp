// The built-in resources hold every menu and dialog the windows look up by name (the
// program checks this when it starts), and each of them reads without a fault.
#include <gtest/gtest.h>

#include "resources/ProgramResources.h"
#include "ui/RequiredResources.h"

namespace kv::ui {
namespace {

TEST(RequiredResources, TheBuiltInResourcesHoldThemAll) {
  const platform::Resources& r = resources::program();
  EXPECT_NO_THROW(r.checkComplete(requiredMenus(), requiredDialogs()));
  for (std::string_view name : requiredMenus()) EXPECT_NE(r.menu(name), nullptr) << name;
  for (std::string_view name : requiredDialogs()) EXPECT_NE(r.dialog(name), nullptr) << name;
  EXPECT_EQ(&resources::program(), &r);  // indexed once
}

}  // namespace
}  // namespace kv::ui
