// docs/ARCHITECTURE.md's worked example of a new window kind, read against the code it
// builds on, so that a reader who follows it literally gets a program that builds: the
// ViewState it follows is the last one, its count one up, its ids free, every name it uses
// declared where it says, and its resources parse and hold what its row names.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "platform/Resources.h"
#include "ui/WindowKinds.h"
#include "resources/ProgramResources.h"

namespace kv::ui {
namespace {

std::string readSource(const std::string& path) {
  std::ifstream in(std::string(KV_SOURCE_DIR) + "/" + path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A tree in which someone followed the example has its kind: the checks of what the
// example adds to the code then no longer hold, and are skipped.
bool followed() { return !readSource("ui/views/LastHundredView.h").empty(); }

// The worked example: from its heading to the next one.
std::string example() {
  const std::string doc = readSource("docs/ARCHITECTURE.md");
  const size_t start = doc.find("## Worked example: adding an analysis window");
  if (start == std::string::npos) return {};
  return doc.substr(start, doc.find("\n## ", start + 1) - start);
}

// The fenced blocks of `text` without a language, each as one string.
std::vector<std::string> plainBlocks(const std::string& text) {
  std::vector<std::string> blocks;
  std::istringstream in(text);
  std::string line, block;
  bool inside = false, plain = false;
  while (std::getline(in, line)) {
    const size_t fence = line.find("```");
    if (fence == std::string::npos) {
      if (inside && plain) block += (line.rfind("   ", 0) == 0 ? line.substr(3) : line) + "\n";
      continue;
    }
    if (inside) {
      if (plain) blocks.push_back(block);
      block.clear();
    } else {
      plain = line.substr(fence + 3).empty();
    }
    inside = !inside;
  }
  return blocks;
}

TEST(ArchitectureExample, TheNewKindFollowsTheLastOne) {
  if (followed()) GTEST_SKIP() << "the example's window kind exists";
  const std::string text = example();
  ASSERT_FALSE(text.empty());
  std::smatch m;
  ASSERT_TRUE(std::regex_search(text, m, std::regex(R"((\w+) = (\d+),\n\s+(\w+) = (\d+),\n\s*\};)")));
  const int last = static_cast<int>(windowKinds().back().view);
  EXPECT_EQ(std::stoi(m[2]), last) << m[1] << " is not the last ViewState";
  EXPECT_EQ(std::stoi(m[4]), last + 1);
  const std::string lastName = m[1];
  EXPECT_NE(readSource("ui/WindowKinds.h").find("  " + lastName + " = " + std::to_string(last) + ",\n};"),
            std::string::npos)
      << lastName << " = " << last << " does not end the ViewStates";
  ASSERT_TRUE(std::regex_search(text, m, std::regex(R"(kWindowKindCount = (\d+);)")));
  EXPECT_EQ(std::stoi(m[1]), kWindowKindCount + 1);
}

TEST(ArchitectureExample, ItsIdsAreFree) {
  if (followed()) GTEST_SKIP() << "the example's window kind exists";
  const std::string text = example();
  std::smatch m;
  std::vector<int> ids;
  const std::regex idLine(R"re(inline constexpr int [A-Z]\w* = (\d+);)re");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), idLine);
       it != std::sregex_iterator(); ++it)
    ids.push_back(std::stoi((*it)[1]));
  ASSERT_EQ(ids.size(), 2u);
  const std::string commands = readSource("ui/Commands.h");
  const std::string resources = readSource("resources/korvalen.res");
  for (int id : ids) {
    SCOPED_TRACE(id);
    EXPECT_EQ(commands.find("= " + std::to_string(id) + ";"), std::string::npos);
    EXPECT_FALSE(std::regex_search(resources, std::regex("ITEM \"[^\"]*\"\\s+" + std::to_string(id) + "\\b")));
    for (const WindowKind& k : windowKinds())
      EXPECT_TRUE(k.opener != id && k.help.command != id && k.mainHelp.command != id) << k.title;
  }
}

// Every header it includes exists, and every name it calls is declared in them.
TEST(ArchitectureExample, EveryNameItUsesIsDeclared) {
  const std::string text = example();
  std::string headers;
  const std::regex includeLine(R"re(#include "([\w/]+\.h)")re");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), includeLine);
       it != std::sregex_iterator(); ++it) {
    const std::string path = (*it)[1];
    if (path.find("LastHundred") != std::string::npos) continue;  // the example's own
    const std::string header = readSource(path);
    EXPECT_FALSE(header.empty()) << path << " does not exist";
    headers += header;
  }
  headers += readSource("ui/PaintedWindow.h") + readSource("ui/ButtonRows.h");
  for (const char* name : {"drawChartFrame(", "writeText(", "bonusWord(", "countDrawings(",
                           "countScale(", "drawCountAxis(", "drawCountBars(", "kNextDrawRecord",
                           "NumberCounts", "CountScale", "kWideBonusExitRow", "painted(",
                           "DarkBlue", "Purple", "Yellow"}) {
    const std::string called = name;
    if (text.find(called.substr(0, called.size() - (called.back() == '(' ? 1 : 0))) == std::string::npos)
      ADD_FAILURE() << name << " is no longer in the example: update this list";
    const std::string declared = called == "painted(" ? "painted(Application" : called;
    EXPECT_NE(headers.find(declared), std::string::npos) << name << " is not declared";
  }
}

// Its menu and dialog parse, have the names its row gives, and its help item opens.
TEST(ArchitectureExample, ItsResourcesParseAndMatchItsRow) {
  const std::vector<std::string> blocks = plainBlocks(example());
  std::string own;
  for (const std::string& b : blocks)
    if (b.find("MENU ") != std::string::npos || b.find("DIALOG ") != std::string::npos) own += b;
  ASSERT_FALSE(own.empty());
  const platform::Resources parsed = platform::Resources::parse(own);
  const std::string text = example();
  std::smatch m;
  ASSERT_TRUE(std::regex_search(text, m, std::regex(R"re("([^"]+)", "(menu_\w+)", V::Main, cmd::\w+,\s+\{cmd::\w+, "(\w+)"\})re")));
  EXPECT_NE(parsed.menu(m[2].str()), nullptr) << m[2];
  ASSERT_NE(parsed.dialog(m[3].str()), nullptr) << m[3];
  EXPECT_EQ(parsed.dialog(m[3].str())->caption, m[1].str() + " Help");
  // The main menu has the popups the example adds its items to.
  const platform::MenuTemplate* main = resources::program().menu("menum");
  ASSERT_NE(main, nullptr);
  for (const char* popup : {"Tools", "Help"}) {
    bool found = false;
    for (const auto& item : main->bar) found = found || item.text == popup;
    EXPECT_TRUE(found) << popup;
  }
}

}  // namespace
}  // namespace kv::ui
