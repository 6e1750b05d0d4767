// Parts that the three fair-draw windows share (their period and its caption are in
// ui/Periods.h): numbers in columns, and rows that show what was drawn as a bar inside
// or beyond the frame of what a fair draw gives on average.
#pragma once
#include <span>
#include <string>
#include <string_view>

#include "core/DrawRecord.h"
#include "ui/AppState.h"
#include "ui/Draw.h"
#include "ui/Periods.h"

namespace kv::ui {

// The top line of a window that counts the bonus number or not, as the frequency analyzer
// writes it: "Bonus Numbers:", "Included" or "Excluded", and the period caption.
void drawBonusAndPeriod(DeviceContext& dc, const AppState& s, int draws);

// The width of a number's text in the program's font: 8 px a digit, 7 px the "k" of
// thousands, 4 px a blank, point, comma or minus sign.
int numberWidth(std::string_view text);
// Writes a number's text so that it ends at x = `right`, as numbers in a column do.
void writeNumber(DeviceContext& dc, int right, int y, const std::string& text, Color colour);

inline constexpr int kRowHeight = 15;  // one text line
inline constexpr Color kDrawnColour = colour::Purple;
inline constexpr Color kFairColour = colour::DarkGreen;
inline constexpr Color kOutsideColour = colour::Red;

// One row from (x, y): a bar `observed` x `scale` pixels long, and over it the frame of
// `expected` x `scale`, so a bar that passes its frame was drawn more often than a fair
// draw gives on average, one that falls short less often.
void drawObservedRow(DeviceContext& dc, int x, int y, double observed, double expected,
                     double scale);
// The key to those rows at (x, y), two rows high: a bar "Drawn" and a frame `fairText`.
void drawRowKey(DeviceContext& dc, int x, int y, const std::string& fairText);

}  // namespace kv::ui
