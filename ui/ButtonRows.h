// The push buttons of a window as a table, and the rows that several windows share.
#pragma once
#include <array>

#include "ui/SharedCommands.h"

namespace kv::ui {

// One push button: the command it sends and shows the caption of, and its place (x, y,
// width, height) in client pixels. A window creates its buttons in the order of its
// table, which is also the order Tab moves the focus in.
struct ButtonSpec {
  const Command* command;
  int x, y, width, height;
};

// The bonus buttons under their wide captions.
inline constexpr Command kBonusIncludedWide{cmd::BonusIncluded, "Bonus  Numbers  INCLUDED",
                                            includeBonus};
inline constexpr Command kBonusExcludedWide{cmd::BonusExcluded, "Bonus  Numbers  EXCLUDED",
                                            excludeBonus};

// "Bonus  Numbers  INCLUDED", "Bonus  Numbers  EXCLUDED" and "Exit" in three wide buttons.
inline constexpr std::array<ButtonSpec, 3> kWideBonusExitRow{{
    {&kBonusIncludedWide, 7, 395, 250, 40},
    {&kBonusExcludedWide, 257, 395, 250, 40},
    {&kExit, 507, 395, 125, 40},
}};

// Four buttons of the window's own and "Exit", five of one width.
constexpr std::array<ButtonSpec, 5> fourAndExitRow(const Command& first, const Command& second,
                                                   const Command& third, const Command& fourth) {
  return {{
      {&first, 7, 395, 125, 40},
      {&second, 132, 395, 125, 40},
      {&third, 257, 395, 125, 40},
      {&fourth, 382, 395, 125, 40},
      {&kExit, 507, 395, 125, 40},
  }};
}

// "Bonus # INCLUDED", "Bonus # EXCLUDED" and "Exit".
inline constexpr std::array<ButtonSpec, 3> kBonusExitRow{{
    {&kBonusIncluded, 7, 395, 223, 40},
    {&kBonusExcluded, 230, 395, 223, 40},
    {&kExit, 453, 395, 179, 40},
}};

// The two bonus buttons, "Number DN", "Number UP" and an Exit (to the main window or to
// the date selection window).
constexpr std::array<ButtonSpec, 5> bonusNumberExitRow(const Command& exit) {
  return {{
      {&kBonusIncluded, 7, 395, 153, 40},
      {&kBonusExcluded, 160, 395, 153, 40},
      {&kNumberDown, 313, 395, 106, 40},
      {&kNumberUp, 419, 395, 106, 40},
      {&exit, 525, 395, 107, 40},
  }};
}
inline constexpr std::array<ButtonSpec, 5> kBonusNumberExitRow = bonusNumberExitRow(kExit);
inline constexpr std::array<ButtonSpec, 5> kBonusNumberBackRow =
    bonusNumberExitRow(kExitToSelection);

}  // namespace kv::ui
