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

std::string describe(const DialogControl& c) {
  const char* kinds[] = {"TEXT", "CTEXT", "BUTTON", "ICON", "FRAME"};
  return std::string(kinds[static_cast<int>(c.kind)]) + " id " + std::to_string(c.id) + " at " +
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
  const Lines actual = flattened(Resources::embedded());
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

}  // namespace
}  // namespace kv::platform
