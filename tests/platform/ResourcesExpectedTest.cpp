// Every menu and dialog template of the built-in resources against the one list of their
// expected texts, places and ids (resources.expected beside this file): one line per menu
// entry or dialog control, so a mismatch names the entry and the field. After a deliberate
// change of the resources, KV_UPDATE_EXPECTED=1 rewrites the list for review in the diff.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Resources.h"
#include "resources/ProgramResources.h"

namespace kv::platform {
namespace {

using Lines = std::vector<std::string>;

void flattenItems(const std::vector<MenuItemTemplate>& items, int depth, Lines& out) {
  for (const MenuItemTemplate& item : items) {
    const std::string indent(static_cast<size_t>(depth) * 2, ' ');
    if (item.isPopup()) {
      out.push_back(indent + "POPUP [" + item.text + "]" + (item.rightAligned ? " RIGHT" : ""));
      flattenItems(item.children, depth + 1, out);
    } else {
      out.push_back(indent + "ITEM [" + item.text + "] " + std::to_string(item.id));
    }
  }
}

// A switch without a default: a new control kind is a compiler warning here until named.
const char* kindName(DialogControl::Kind kind) {
  switch (kind) {
    case DialogControl::Kind::Text: return "TEXT";
    case DialogControl::Kind::CentredText: return "CTEXT";
    case DialogControl::Kind::Button: return "BUTTON";
    case DialogControl::Kind::Icon: return "ICON";
    case DialogControl::Kind::Frame: return "FRAME";
    case DialogControl::Kind::Edit: return "EDIT";
    case DialogControl::Kind::List: return "LISTBOX";
  }
  return "?";
}

std::string describe(const DialogControl& c) {
  return std::string(kindName(c.kind)) + " id " + std::to_string(c.id) + " at " +
         std::to_string(c.x) + "," + std::to_string(c.y) + " " + std::to_string(c.width) + "x" +
         std::to_string(c.height) + " [" + c.text + "]";
}

// The whole resources, menus first, each in name order.
Lines flattened(const Resources& resources) {
  Lines out;
  for (const std::string& name : resources.menuNames()) {
    out.push_back("MENU " + name);
    flattenItems(resources.menu(name)->bar, 1, out);
  }
  for (const std::string& name : resources.dialogNames()) {
    const DialogTemplate& d = *resources.dialog(name);
    out.push_back("DIALOG " + name + " [" + d.caption + "] at " + std::to_string(d.x) + "," +
                  std::to_string(d.y) + " " + std::to_string(d.width) + "x" +
                  std::to_string(d.height) +
                  (d.font.empty() ? "" : " font [" + d.font + "] " + std::to_string(d.fontPoints)));
    for (const DialogControl& c : d.controls) out.push_back("  " + describe(c));
  }
  return out;
}

const std::string kExpectedPath = std::string(KV_SOURCE_DIR) + "/tests/platform/resources.expected";

Lines readLines(const std::string& path) {
  std::ifstream in(path);
  Lines out;
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

TEST(ResourcesExpected, EveryMenuAndDialogIsAsListed) {
  const Lines actual = flattened(resources::program());
  if (std::getenv("KV_UPDATE_EXPECTED")) {
    std::ofstream out(kExpectedPath);
    for (const std::string& line : actual) out << line << "\n";
    GTEST_SKIP() << "rewrote " << kExpectedPath;
  }
  const Lines expected = readLines(kExpectedPath);
  ASSERT_FALSE(expected.empty()) << "cannot read " << kExpectedPath;
  for (size_t i = 0; i < std::max(actual.size(), expected.size()); ++i) {
    const std::string got = i < actual.size() ? actual[i] : "(end)";
    const std::string want = i < expected.size() ? expected[i] : "(end)";
    ASSERT_EQ(got, want) << "line " << i + 1 << " of " << kExpectedPath;
  }
}

// The list names every kind of control a template may hold, the edit box and the list box
// as well as the texts, buttons, icons and frames.
TEST(ResourcesExpected, EveryControlKindIsListedByItsName) {
  const Resources r = Resources::parse(
      "DIALOG ASK 0 0 100 60 \"Ask\" {\n"
      "  TEXT 2 2 30 8 \"Date\"\n"
      "  EDIT 3 2 12 60 10\n"
      "  LISTBOX 4 2 24 60 20\n"
      "  BUTTON 1 70 50 20 8 \"OK\"\n"
      "}\n");
  const Lines lines = flattened(r);
  const Lines expected = {"DIALOG ASK [Ask] at 0,0 100x60",
                          "  TEXT id -1 at 2,2 30x8 [Date]",
                          "  EDIT id 3 at 2,12 60x10 []",
                          "  LISTBOX id 4 at 2,24 60x20 []",
                          "  BUTTON id 1 at 70,50 20x8 [OK]"};
  EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace kv::platform
