// The push buttons of a window as a table, and the rows that several windows share.
#pragma once
#include <array>
#include <string_view>

#include "ui/Commands.h"

namespace kv::ui {

// One push button: its command id, caption and place (x, y, width, height) in client
// pixels. A window creates its buttons in the order of its table, which is also the
// order Tab moves the focus in.
struct ButtonSpec {
  int id;
  std::string_view caption;
  int x, y, width, height;
};

// "Bonus  Numbers  INCLUDED", "Bonus  Numbers  EXCLUDED" and "Exit" in three wide buttons.
inline constexpr std::array<ButtonSpec, 3> kWideBonusExitRow{{
    {cmd::BonusIncluded, "Bonus  Numbers  INCLUDED", 7, 395, 250, 40},
    {cmd::BonusExcluded, "Bonus  Numbers  EXCLUDED", 257, 395, 250, 40},
    {cmd::Exit, "Exit", 507, 395, 125, 40},
}};

// "Bonus # INCLUDED", "Bonus # EXCLUDED" and "Exit".
inline constexpr std::array<ButtonSpec, 3> kBonusExitRow{{
    {cmd::BonusIncluded, "Bonus # INCLUDED", 7, 395, 223, 40},
    {cmd::BonusExcluded, "Bonus # EXCLUDED", 230, 395, 223, 40},
    {cmd::Exit, "Exit", 453, 395, 179, 40},
}};

// The two bonus buttons, "Number DN", "Number UP" and an Exit (to the main window or to
// the date selection window, after `exitId`).
constexpr std::array<ButtonSpec, 5> bonusNumberExitRow(int exitId) {
  return {{
      {cmd::BonusIncluded, "Bonus # INCLUDED", 7, 395, 153, 40},
      {cmd::BonusExcluded, "Bonus # EXCLUDED", 160, 395, 153, 40},
      {cmd::NumberDown, "Number DN", 313, 395, 106, 40},
      {cmd::NumberUp, "Number UP", 419, 395, 106, 40},
      {exitId, "Exit", 525, 395, 107, 40},
  }};
}
inline constexpr std::array<ButtonSpec, 5> kBonusNumberExitRow = bonusNumberExitRow(cmd::Exit);
inline constexpr std::array<ButtonSpec, 5> kBonusNumberBackRow =
    bonusNumberExitRow(cmd::ExitToSelection);

}  // namespace kv::ui
