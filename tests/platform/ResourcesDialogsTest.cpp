// Every dialog template of the built-in resources: caption, place, size, font and each
// control's kind, id, place, size and text, in template order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Resources.h"

namespace kv::platform {
namespace {

using Kind = DialogControl::Kind;

struct DialogCase {
  std::string name;
  std::string caption;
  int x, y, width, height;
  std::vector<DialogControl> controls;
  std::string font = {};
  int fontPoints = 0;
};

DialogControl text(int x, int y, int w, int h, std::string s) {
  return {Kind::Text, -1, x, y, w, h, std::move(s)};
}
DialogControl ok(int x, int y, int w, int h, std::string s) {
  return {Kind::Button, 1, x, y, w, h, std::move(s)};
}
DialogControl centred(int id, int x, int y, int w, int h, std::string s) {
  return {Kind::CentredText, id, x, y, w, h, std::move(s)};
}

// One line per control, so a mismatch names the control and the field.
std::string describe(const DialogControl& c) {
  const char* kinds[] = {"TEXT", "CTEXT", "BUTTON", "ICON", "FRAME"};
  return std::string(kinds[static_cast<int>(c.kind)]) + " id " + std::to_string(c.id) + " at " +
         std::to_string(c.x) + "," + std::to_string(c.y) + " " + std::to_string(c.width) + "x" +
         std::to_string(c.height) + " [" + c.text + "]";
}

std::vector<std::string> describe(const std::vector<DialogControl>& controls) {
  std::vector<std::string> out;
  for (const DialogControl& c : controls) out.push_back(describe(c));
  return out;
}

const std::vector<DialogCase>& dialogCases() {
  static const std::vector<DialogCase> cases = {
      {"About", "About ", 89, 14, 141, 145, {
          centred(102, 15, 15, 111, 9, "Korvalen"),
          centred(103, 20, 64, 100, 10, "for MS-Windows 3.0 and Up"),
          centred(-1, 44, 26, 52, 10, "Version ${VERSION}"),
          centred(-1, 27, 90, 86, 10, "Lotto 6/49 analyser"),
          centred(-1, 33, 102, 74, 10, "MIT License"),
          {Kind::Icon, -1, 62, 40, 16, 16, ""},
          ok(50, 121, 40, 18, "OK"),
          {Kind::Frame, -1, 10, 8, 120, 106, ""},
      }, "System", 10},
      {"DIALOG_1", "Frequency Analyses Help", 70, 14, 182, 128, {
          text(6, 6, 157, 18, "Analyze how many Times Numbers were drawn during Indicated Period of Time."),
          text(6, 28, 175, 9, "Select Time-Period from 'Time-Period' Pop-Up Menu."),
          text(15, 43, 71, 9, "Possible Selections:"),
          text(96, 43, 57, 9, "1. Past 2 Years"),
          text(24, 56, 45, 9, "2. Past Year"),
          text(96, 56, 59, 9, "3. Past 6 Months"),
          text(24, 69, 60, 9, "4. Past 3 Months"),
          text(96, 69, 62, 9, "5. Past 6 Weeks"),
          text(6, 84, 172, 18, "To change to Bonus Numbers Included or Excluded press Appropriate Button."),
          ok(69, 106, 40, 18, "OK"),
      }},
      {"DIALOG_2", "Regression Analyses Help", 22, 14, 274, 169, {
          text(6, 3, 264, 9, "Analyze Frequency and Regression of Drawings during Indicated Period of Time."),
          text(6, 16, 254, 18, "Colored Text show Regression Factor, Correlation Coefficient, and Frequency (Expected Frequency in Brackets) of Drawing for Indicated Number."),
          text(6, 35, 167, 9, "Each Color is attributed to a Particular Time-Period."),
          text(6, 45, 259, 18, "Positive Regression Factor means Increasing the Number Drawing Frequency during Tested Time-Period, Negative means Decreasing."),
          text(6, 64, 265, 27, "Correlation Coefficient indicates how Closely the Line of Regression is Related to Actual Increasing or Decreasing of Drawing Frequency. In Brackets Correlation Coefficient shown in Percents. The Best Possible Correlation = 1 or -1 (100 %)."),
          text(6, 92, 244, 18, "Graphic Representation of Regression for Particular Time-Period is shown on Graph as a Colored Line. Vertical Lines show Actual Drawings."),
          text(6, 113, 250, 18, "To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up 'Number to Test' Menu."),
          text(6, 134, 254, 9, "To change to Bonus Numbers Included or Excluded press Appropriate Button."),
          ok(117, 148, 40, 18, "OK"),
      }},
      {"DIALOG_3", "Conjunction Analyses Help", 68, 14, 182, 151, {
          text(6, 3, 177, 18, "Analyze how many Times Numbers were drawn with Particular Number during Indicated Period of Time."),
          text(6, 27, 175, 9, "Select Time-Period from 'Time-Period' Pop-Up Menu."),
          text(6, 40, 71, 9, "Possible Selections:"),
          text(84, 40, 57, 9, "1. Past 2 Years"),
          text(20, 52, 46, 9, "2. Past Year"),
          text(84, 52, 59, 9, "3. Past 6 Months"),
          text(20, 64, 60, 9, "4. Past 3 Months"),
          text(84, 64, 62, 9, "5. Past 6 Weeks"),
          text(6, 81, 164, 24, "Select Number to test by Clicking the Left Mouse Button over the Number or Vertical Line on Graph for that Number."),
          text(6, 110, 167, 18, "To change to Bonus Numbers Included or Excluded press Appropriate Button."),
          ok(71, 130, 40, 18, "OK"),
      }},
      {"DIALOG_4", "'OVERDUE' Chart Analyses Help", 67, 14, 186, 113, {
          text(6, 3, 172, 26, "Analyze which Numbers are 'OVERDUE' for Drawing and Should be drawn in Near Future, if there is a Tendency for the Frequencies to become 'Equal'."),
          text(6, 35, 180, 28, "Numbers are rated from 0 to 10, 0 meaning very 'HOT' Number, drawn very Often Recently, and 10 meaning very 'COLD' Number, 'OVERDUE' for Drawing(?)."),
          text(6, 69, 176, 19, "To change to Bonus Numbers Included or Excluded press Appropriate Button."),
          ok(73, 91, 40, 18, "OK"),
      }},
      {"DIALOG_5", "Frequency Chart Help", 67, 14, 187, 67, {
          text(6, 3, 175, 28, "Analyze Number of Times Numbers were drawn from Saturday June 12, 1982 (Day One for Canadian Lotto 6/49) to Selected Date."),
          text(6, 33, 185, 9, "First select End-Date for the Chart, then View the Chart."),
          ok(73, 46, 40, 18, "OK"),
      }},
      {"DIALOG_5a", "Frequency Chart - Select Date Help", 65, 14, 191, 164, {
          text(6, 3, 172, 27, "Analyze Number of Times Numbers were drawn from Saturday June 12, 1982 (Day One for Canadian Lotto 6/49) to Selected Date."),
          text(6, 32, 118, 9, "First select End-Date for the Chart."),
          text(6, 44, 53, 9, "To select Date:"),
          text(12, 56, 169, 27, "Use 'Go Back' or/and 'Go Forward' Pop-Up Menus. Choose: go 100, 200, 500, or 1000 Draws Back or Forward, or/and"),
          text(12, 82, 178, 36, "Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, 1 Draw Ahead,8 Draws Ahead, to First Entered Draw (Saturday June 12, 1982), or to Last Entered Draw."),
          text(6, 124, 169, 18, "When Date is selected click on 'View Chart' Button to View the Chart."),
          ok(75, 144, 40, 18, "OK"),
      }},
      {"DIALOG_5b", "Frequency Chart Help", 80, 14, 163, 71, {
          text(6, 3, 159, 27, "Analyze Number of Times Numbers were drawn from Saturday June 12, 1982 (Day One for Canadian Lotto 6/49) to Selected Date."),
          text(6, 32, 130, 18, "To change to Bonus Numbers Included or Excluded press Appropriate Button."),
          ok(61, 52, 40, 18, "OK"),
      }},
      {"DIALOG_6", "'PATTERNS' Analyses Help", 63, 14, 197, 114, {
          text(6, 3, 187, 9, "Analyze 'Patterns' composed from Past Two Year Draws."),
          text(6, 17, 189, 27, "Each Small Vertical Magenta Line represents one Draw of a Number. Numbers are each in One Row of Magenta Lines. Indicated Number is Highlighted with Yellow Color."),
          text(6, 49, 184, 18, "To change Indicated Number click the Left Mouse Button over the Row or Draw of Interest."),
          text(6, 72, 169, 18, "To change to Bonus Numbers Included or Excluded press Appropriate Button."),
          ok(78, 93, 40, 18, "OK"),
      }},
      {"DIALOG_7", "Enter New or Change Old Data Help", 95, 14, 132, 74, {
          text(6, 3, 116, 18, "Entering Numbers of New Draw or Changing Number(s) of Old Data."),
          text(6, 25, 123, 27, "First Select Date for Input, then Enter New or Change Old Number(s), and Finally Save the Input."),
          ok(46, 54, 40, 18, "OK"),
      }},
      {"DIALOG_7a", "Enter New or Change Old Data - Select Date Help", 57, 14, 207, 112, {
          text(6, 3, 198, 9, "Enter New or Change Old Number(s) (up to 208 Draws Back)."),
          text(6, 16, 102, 9, "First select Date for Changes."),
          text(17, 29, 58, 9, "To select Date:"),
          text(17, 42, 177, 27, "Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, 1 Draw Ahead, 8 Draws Ahead, or to Last Entered Draw."),
          text(6, 74, 192, 18, "When Date is selected click on 'Enter/Change Data' Button to do the Input."),
          ok(83, 92, 40, 18, "OK"),
      }},
      {"DIALOG_7b", "Enter New or Change Old Data Help", 19, 14, 280, 150, {
          text(6, 3, 181, 9, "Enter New or Change Old Numbers for Selected Date."),
          text(6, 17, 271, 27, "New Numbers: to enter Regular Number click Left Mouse Button over Number. Selected Number will be inside Red Rectangle. To enter Bonus Number click Right Mouse Button over Number. Selected Number will be inside Magenta Rectangle."),
          text(6, 47, 262, 27, "Old Numbers: to change Regular Number First deselect Unwanted Number by clicking Left Mouse Button over the Number. Red Rectangle should disappear. Select New Number by Clicking Left Mouse Button over Desired Number."),
          text(6, 71, 260, 27, "Selected Number will be Inside a Red Rectangle. To change Bonus Number just click Right Mouse Button over Desired Number. No Deselection is required. New Selected Bonus Number will be Inside a Magenta Rectangle."),
          text(6, 101, 265, 27, "When done, and Input is Valid, Message: 'Data is VALID and CAN be Saved' appears. Now, save New Input by Clicking 'Save New Data and Exit' (top) Button. To abandon Entering just Click 'Exit without Saving' Button."),
          ok(120, 130, 40, 18, "OK"),
      }},
      {"DIALOG_8", "Archives and Trend Graph Help", 86, 14, 149, 63, {
          text(6, 3, 143, 18, "Analyze Frequency Trend Graph of Number Drawing from Selected Date."),
          text(6, 24, 140, 18, "First select Start-Date for Graph, then View the Graph."),
          ok(54, 42, 40, 18, "OK"),
      }},
      {"DIALOG_8a", "Archives and Trend Graph - Select Date Help", 65, 14, 190, 151, {
          text(6, 3, 170, 18, "Analyze Frequency Trend of Numbers Drawing from Selected Date."),
          text(6, 27, 122, 9, "First select Start-Date for the Graph."),
          text(6, 39, 57, 9, "To select Date:"),
          text(10, 49, 165, 27, "Use 'Go Back' or/and 'Go Forward' Pop-Up Menus. Choose: go 100, 200, 500, or 1000 Draws Back or Forward, or/and"),
          text(10, 74, 176, 36, "Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, 1 Draw Ahead, 8 Draws Ahead, to First Entered Draw (Saturday June 12, 1982), or to the Last Entered Draw."),
          text(6, 112, 167, 18, "When Date is Selected click on 'View Graph' Button to View the Graph."),
          ok(75, 130, 40, 18, "OK"),
      }},
      {"DIALOG_8b", "Trend Graph Help", 76, 14, 169, 124, {
          text(6, 3, 141, 17, "Graph shows Frequency Trend of Number Drawing between two Indicated Dates."),
          text(6, 25, 164, 27, "When Red Line goes Up, it means the Frequency of Drawing a Particular Number was Increasing, when it goes Down, Frequency was Decreasing."),
          text(6, 85, 130, 18, "To change to Bonus Numbers Included or Excluded press Appropriate Button."),
          text(6, 55, 128, 27, "To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up 'Number to Test' Menu."),
          ok(64, 104, 40, 18, "OK"),
      }},
      {"DIALOG_9", "Skipping Habit Table Help", 61, 14, 199, 138, {
          text(6, 4, 185, 18, "Analyze Skipping Habit of Drawing of Particular Number during Indicated Period of Time."),
          text(6, 27, 175, 9, "Select Time-Period from 'Time-Period' Pop-Up Menu."),
          text(6, 40, 71, 9, "Possible Selections:"),
          text(81, 40, 57, 9, "1. Past 2 Years"),
          text(142, 40, 56, 9, "2. Past Year"),
          text(15, 52, 59, 9, "3. Past 6 Months"),
          text(81, 52, 60, 9, "4. Past 3 Months"),
          text(142, 52, 56, 9, "5. Past 6 Weeks"),
          text(15, 64, 145, 9, "6. Since Day One (Saturday June 12, 1982)"),
          text(6, 77, 180, 18, "To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up 'Number to Test' Menu."),
          text(6, 99, 170, 18, "To change to Bonus Numbers Included or Excluded press Appropriate Button."),
          ok(79, 118, 40, 18, "OK"),
      }},
      {"DIALOG_0", "Random Number Generator Help", 79, 14, 163, 61, {
          text(6, 3, 129, 9, "Generate a Set of 6 Random Numbers."),
          text(6, 16, 155, 18, "To generate New Set of Random Numbers click on 'Generate New Random Numbers' Button."),
          ok(61, 38, 40, 18, "OK"),
      }},
  };
  return cases;
}

TEST(ResourcesDialogs, EveryDialogMatchesItsTemplate) {
  const Resources& resources = Resources::embedded();
  for (const DialogCase& c : dialogCases()) {
    SCOPED_TRACE(c.name);
    const DialogTemplate* d = resources.dialog(c.name);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->caption, c.caption);
    EXPECT_EQ(d->x, c.x);
    EXPECT_EQ(d->y, c.y);
    EXPECT_EQ(d->width, c.width);
    EXPECT_EQ(d->height, c.height);
    EXPECT_EQ(d->font, c.font);
    EXPECT_EQ(d->fontPoints, c.fontPoints);
    EXPECT_EQ(describe(d->controls), describe(c.controls));
  }
}

const DialogTemplate& dialog(const char* name) {
  const DialogTemplate* d = Resources::embedded().dialog(name);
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
  const Resources& resources = Resources::embedded();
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

}  // namespace
}  // namespace kv::platform
