// The dialog templates of the built-in resources beyond their listed controls
// (resources.expected): captions that two dialogs share, exact wording, the OK button,
// texts that fit their controls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Dialog.h"
#include "platform/Font.h"
#include "platform/Resources.h"
#include "resources/ProgramResources.h"

namespace kv::platform {
namespace {

using Kind = DialogControl::Kind;

const DialogTemplate& dialog(const char* name) {
  const DialogTemplate* d = resources::program().dialog(name);
  if (!d) throw std::runtime_error(std::string("no dialog ") + name);
  return *d;
}

std::string allText(const DialogTemplate& d) {
  std::string s;
  for (const DialogControl& c : d.controls) s += c.text + "\n";
  return s;
}

// Two pairs of dialogs share a caption; each must still show its own window's help.
TEST(ResourcesDialogs, SameCaptionDifferentHelp) {
  for (auto [a, b] : {std::pair{"DIALOG_5", "DIALOG_5b"}, std::pair{"DIALOG_7", "DIALOG_7b"}}) {
    SCOPED_TRACE(std::string(a) + " / " + b);
    EXPECT_EQ(dialog(a).caption, dialog(b).caption);
    EXPECT_NE(allText(dialog(a)), allText(dialog(b)));
  }
  EXPECT_EQ(dialog("DIALOG_5b").caption, "Frequency Chart Help");
  EXPECT_EQ(dialog("DIALOG_7b").caption, "Enter New or Change Old Data Help");
}

// Wording kept as written, odd spacing and punctuation included.
TEST(ResourcesDialogs, TextsKeepTheirExactWording) {
  EXPECT_NE(allText(dialog("DIALOG_5a")).find("1 Draw Ahead,8 Draws Ahead"), std::string::npos);
  EXPECT_NE(allText(dialog("DIALOG_4")).find("'OVERDUE' for Drawing(?)."), std::string::npos);
  EXPECT_NE(allText(dialog("DIALOG_7a")).find("1 Draw Ahead, 8 Draws Ahead"), std::string::npos);
}

// The one OK button is how a dialog closes; the window library relies on id 1.
TEST(ResourcesDialogs, EachDialogHasOneOkButton) {
  const Resources& resources = resources::program();
  for (const std::string& name : resources.dialogNames()) {
    SCOPED_TRACE(name);
    int okButtons = 0;
    for (const DialogControl& c : resources.dialog(name)->controls)
      if (c.kind == Kind::Button) {
        EXPECT_EQ(c.id, 1);
        EXPECT_EQ(c.text, "OK");
        ++okButtons;
      }
    EXPECT_EQ(okButtons, 1);
  }
}

// Wrapped in the program's font, every text shows whole in its control: no line runs into
// the control below it.
TEST(ResourcesDialogs, EveryTextFitsItsControl) {
  const Resources& resources = resources::program();
  Font& font = Font::system();
  for (const std::string& name : resources.dialogNames()) {
    SCOPED_TRACE(name);
    for (const DialogControl& c : resources.dialog(name)->controls) {
      if (c.kind != Kind::Text) continue;
      SCOPED_TRACE(c.text);
      const auto lines = wrapText(font, c.text, 2 * c.width);
      EXPECT_LE(static_cast<int>(lines.size()) * font.lineHeight(), 2 * c.height);
    }
  }
}

}  // namespace
}  // namespace kv::platform
