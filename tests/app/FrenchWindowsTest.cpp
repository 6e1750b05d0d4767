// Every window state of the program in French beside the same state in English: the same
// lines, bars, frames and pictures; every text translated; and every French text in the
// room its English text has, meeting no line, frame, button or other text that the English
// one leaves alone. Layout pixels are the same at every scale (a frame at scale N is each
// of them N x N), so scale 1 shows what every scale shows.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/Catalogue.h"
#include "app/Language.h"
#include "app/Program.h"
#include "platform/Dialog.h"
#include "platform/Font.h"
#include "platform/Resources.h"
#include "platform/RecordingDC.h"
#include "platform/Translate.h"
#include "platform/Utf8.h"
#include "platform/headless/HeadlessBackend.h"
#include "resources/ProgramResources.h"

namespace kv::app {
namespace {

using platform::DrawCall;
using platform::Rect;

struct State {
  std::string name;
  std::string script;  // headless script lines that lead to it
};

// The windows, each as it opens and after the settings that change its texts.
std::vector<State> states() {
  std::vector<State> all = {{"main", ""}, {"main, history up to date", "menu 201\nkey Return\n"}};
  const std::string settings[] = {"", "button 1012\n", "menu 102\n", "menu 103\n", "menu 104\n",
                                  "menu 105\n", "menu 106\n"};
  for (const int button : {1000, 1001, 1002, 1003, 1005, 1008, 1009})
    for (const std::string& s : settings)
      all.push_back({"button " + std::to_string(button) + " " + s,
                     "button " + std::to_string(button) + "\n" + s});
  for (const int menu : {211, 212, 213, 214})
    for (const std::string& s : settings)
      all.push_back({"menu " + std::to_string(menu) + " " + s,
                     "menu " + std::to_string(menu) + "\n" + s});
  all.push_back({"random numbers drawn", "button 1009\nbutton 1019\n"});
  all.push_back({"line generator", "menu 215\n"});
  all.push_back({"line generator, lines made", "menu 215\nkey Return\n"});
  all.push_back({"line generator, a pool", "menu 215\nclick 20 30\nclick 50 30\nkey Return\n"});
  all.push_back({"line generator, a wheel", "menu 215\nclick 150 198\n"});
  all.push_back({"line generator, a wheel made",
                 "menu 215\nclick 23 34\nclick 23 57\nclick 23 80\nclick 23 103\nclick 23 126\n"
                 "click 23 149\nclick 23 172\nclick 150 198\nkey Return\n"});
  all.push_back({"ticket checker, a line typed", "menu 211\ntype 3 12 19 27 38 44\n"});
  all.push_back({"ticket checker, a line added", "menu 211\ntype 3 12 19 27 38 44\nkey Return\n"});
  all.push_back({"ticket checker, a short line", "menu 211\ntype 3 12\nkey Return\n"});
  for (const int button : {1004, 1006, 1007}) {
    const std::string open = "button " + std::to_string(button) + "\n";
    all.push_back({open, open});
    all.push_back({open + "up to date", "menu 201\nkey Return\n" + open});
    all.push_back({open + "first draw", open + "button 1025\n"});
    all.push_back({open + "child", open + "button 1020\n"});
    all.push_back({open + "child, up to date", "menu 201\nkey Return\n" + open + "button 1020\n"});
    all.push_back({open + "child, clicked", open + "button 1020\nclick 100 100\nrclick 150 190\n"});
  }
  return all;
}

struct Painted {
  std::vector<DrawCall> calls;
  std::vector<platform::Button> buttons;
  std::string title;
};

Painted paintedIn(Language language, const State& state) {
  useLanguage(language);
  Program program(core::DrawHistory::builtIn(), 1234);
  std::istringstream script(state.script);
  std::ostringstream errors;
  platform::HeadlessBackend(script, errors).run(program.app());
  platform::Window& top = *program.app().topWindow();
  platform::RecordingDC recording;
  if (platform::translating()) {
    platform::TranslatingDC dc(recording);
    top.paint(dc);
  } else {
    top.paint(recording);
  }
  Painted painted{recording.calls(), top.buttons(), program.app().title()};
  for (platform::Button& b : painted.buttons) b.caption = platform::tr(b.caption);
  useLanguage(Language::English);
  return painted;
}

Rect textBox(const DrawCall& c) {
  platform::Font& font = platform::Font::system();
  return {c.x1, c.y1, c.x1 + font.textWidth(c.text), c.y1 + font.lineHeight()};
}

// The pixels a line or a rectangle's outline covers, as boxes.
std::vector<Rect> strokes(const DrawCall& c) {
  const int w = std::max(1, c.pen.width);
  if (c.kind == DrawCall::Kind::Line)
    return {{std::min(c.x1, c.x2) - w / 2, std::min(c.y1, c.y2) - w / 2,
             std::max(c.x1, c.x2) + (w + 1) / 2, std::max(c.y1, c.y2) + (w + 1) / 2}};
  if (c.kind == DrawCall::Kind::Rectangle)
    return {{c.x1, c.y1, c.x2, c.y1 + w},
            {c.x1, c.y2 - w, c.x2, c.y2},
            {c.x1, c.y1, c.x1 + w, c.y2},
            {c.x2 - w, c.y1, c.x2, c.y2}};
  return {};
}

bool meets(const Rect& a, const Rect& b) { return !a.intersect(b).empty(); }

std::vector<std::string> shapes(const std::vector<DrawCall>& calls) {
  std::vector<std::string> out;
  for (const DrawCall& c : calls)
    if (c.kind != DrawCall::Kind::Text) out.push_back(c.describe());
  return out;
}

TEST(FrenchWindows, EveryStateHasTheEnglishShapesAndItsTextsFitAndAreTranslated) {
  Catalogue::french().clearMisses();
  for (const State& state : states()) {
    SCOPED_TRACE(state.name);
    const Painted en = paintedIn(Language::English, state);
    const Painted fr = paintedIn(Language::French, state);
    EXPECT_EQ(shapes(fr.calls), shapes(en.calls));
    std::vector<const DrawCall*> enTexts, frTexts, others;
    for (const DrawCall& c : en.calls)
      (c.kind == DrawCall::Kind::Text ? enTexts : others).push_back(&c);
    for (const DrawCall& c : fr.calls)
      if (c.kind == DrawCall::Kind::Text) frTexts.push_back(&c);
    // A sentence may take one line more in French (after the English ones); it meets
    // nothing at all.
    EXPECT_LE(enTexts.size(), frTexts.size());
    EXPECT_LE(frTexts.size(), enTexts.size() + 1);
    for (size_t i = 0; i < frTexts.size(); ++i) {
      const Rect frBox = textBox(*frTexts[i]);
      const bool paired = i < enTexts.size();
      const Rect enBox = paired ? textBox(*enTexts[i]) : Rect{};
      SCOPED_TRACE("\"" + frTexts[i]->text + "\" for \"" +
                   (paired ? enTexts[i]->text : std::string("(a line more)")) + "\"");
      EXPECT_LE(frBox.right, std::max(enBox.right, platform::kClientWidth));
      // A text written over an earlier one on purpose (a cleared field) is as in English.
      for (size_t j = i + 1; j < frTexts.size(); ++j) {
        const bool enMeets = paired && j < enTexts.size() && meets(enBox, textBox(*enTexts[j]));
        EXPECT_FALSE(meets(frBox, textBox(*frTexts[j])) && !enMeets)
            << "runs into \"" << frTexts[j]->text << "\"";
      }
      for (const DrawCall* other : others)
        for (const Rect& stroke : strokes(*other))
          EXPECT_FALSE(meets(frBox, stroke) && !(paired && meets(enBox, stroke)))
              << "runs into " << other->describe();
      for (const platform::Button& b : fr.buttons)
        EXPECT_FALSE(meets(frBox, b.bounds) && !(paired && meets(enBox, b.bounds)))
            << "runs into the button " << b.caption;
    }
    // A button's caption stays off its bevel, as the English ones do.
    for (const platform::Button& b : fr.buttons)
      EXPECT_LE(platform::Font::system().textWidth(platform::displayText(b.caption)),
                b.bounds.width() - 8)
          << "the button " << b.caption;
    if (en.title != "Korvalen") {
      EXPECT_NE(fr.title, en.title) << "the window's title";
    }
  }
  std::string missing;
  for (const std::string& text : Catalogue::french().misses()) missing += "\n  " + text;
  EXPECT_TRUE(missing.empty()) << "texts without French:" << missing;
}

// Every static text of every dialog template (the help dialogs, the About box...) in French
// takes no more lines than its rectangle holds, or than its English text takes: a text
// longer than its room is cut off at the rectangle's bottom.
TEST(FrenchWindows, EveryDialogTextFitsItsRectangle) {
  constexpr int kUnit = 2;  // pixels per dialog unit (platform/Dialog.h)
  platform::Font& font = platform::Font::system();
  const platform::Resources& resources = resources::program();
  std::string overflowing;
  for (const std::string& name : resources.dialogNames()) {
    const platform::DialogTemplate& dialog = *resources.dialog(name);
    for (const platform::DialogControl& c : dialog.controls) {
      if (c.kind != platform::DialogControl::Kind::Text &&
          c.kind != platform::DialogControl::Kind::CentredText)
        continue;
      const auto lines = [&](std::string_view text) {
        return platform::wrapText(font, platform::displayText(text), c.width * kUnit);
      };
      const auto widest = [&](const std::vector<std::string>& wrapped) {
        int most = 0;
        for (const std::string& line : wrapped) most = std::max(most, font.textWidth(line));
        return most;
      };
      const std::vector<std::string> english = lines(c.text);
      const std::vector<std::string> french = lines(Catalogue::french().translate(c.text));
      const size_t room = std::max<size_t>(c.height * kUnit / font.lineHeight(), english.size());
      // A line reaching past the dialog's edge is cut there.
      const int edge = std::max((dialog.width - c.x) * kUnit, widest(english));
      if (french.size() > room || widest(french) > edge)
        overflowing += "\n  " + name + ": " + std::to_string(french.size()) + " lines for " +
                       std::to_string(room) + ", " + std::to_string(widest(french)) +
                       " px for " + std::to_string(edge) + ": " + c.text;
    }
  }
  EXPECT_TRUE(overflowing.empty()) << "French texts longer than their room:" << overflowing;
}

}  // namespace
}  // namespace kv::app
