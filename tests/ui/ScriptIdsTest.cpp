// The README's tables of the ids a headless script may press or choose, one per window, are
// the buttons and menu items each window has: the test makes the tables from the windows,
// opened through the kind table, and compares them with the README's.
// KV_UPDATE_README=1 writes them into the README instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ShellProgram.h"
#include "ui/WindowKinds.h"

namespace kv::ui {
namespace {

using testing::ShellProgram;

constexpr std::string_view kBegin = "<!-- The ids of each window, made by tests/ui/ScriptIdsTest.cpp -->\n";
constexpr std::string_view kEnd = "<!-- End of the ids of each window -->\n";

// The menu items under `item`, each as "Popup > Item".
void addMenuRows(const platform::MenuItemTemplate& item, const std::string& path,
                 std::string& rows) {
  const std::string here = path.empty() ? item.text : path + " > " + item.text;
  if (!item.isPopup()) {
    rows += "| `menu " + std::to_string(item.id) + "` | " + here + " |\n";
    return;
  }
  for (const platform::MenuItemTemplate& child : item.children) addMenuRows(child, here, rows);
}

// One table per window kind: its buttons, then its menu items.
std::string idTables() {
  std::string text;
  for (const WindowKind& kind : windowKinds()) {
    ShellProgram p;
    std::vector<int> openers;
    for (const WindowKind* k = &kind; k->view != ViewState::Main; k = &kindOf(k->parent))
      openers.insert(openers.begin(), k->opener);
    for (int id : openers) {
      if (!p.app.pressButton(id)) p.app.chooseMenu(id);
      p.app.paintPending();
    }
    EXPECT_EQ(viewOnTop(p.app), kind.view) << kind.title;
    text += "\n#### " + std::string(kind.title) + "\n\n| line | what it presses or chooses |\n|---|---|\n";
    for (const platform::Button& b : p.top().buttons())
      text += "| `button " + std::to_string(b.id) + "` | the button \"" + b.caption + "\" |\n";
    if (const platform::Menu* menu = p.top().menu())
      for (const platform::MenuItemTemplate& popup : menu->layout().bar) addMenuRows(popup, "", text);
  }
  return text + "\n";
}

TEST(ScriptIds, TheReadmeListsTheButtonsAndMenuItemsOfEveryWindow) {
  const std::string path = std::string(KV_SOURCE_DIR) + "/README.md";
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << path;
  std::stringstream readme;
  readme << in.rdbuf();
  std::string text = readme.str();
  const size_t begin = text.find(kBegin);
  const size_t end = text.find(kEnd);
  ASSERT_TRUE(begin != std::string::npos && end != std::string::npos && begin < end)
      << "README.md has no part between \"" << kBegin << "\" and \"" << kEnd << "\"";
  const size_t from = begin + kBegin.size();
  const std::string tables = idTables();
  if (std::getenv("KV_UPDATE_README")) {
    text.replace(from, end - from, tables);
    std::ofstream(path, std::ios::binary) << text;
    return;
  }
  EXPECT_EQ(text.substr(from, end - from), tables)
      << "the README's ids are not the windows' (KV_UPDATE_README=1 "
         "build/test/tests/ui_tests --gtest_filter=ScriptIds.* writes them)";
}

}  // namespace
}  // namespace kv::ui
