// The "Random Numbers Generator" window: the current random set in ascending order as
// large dot-matrix digits in six coloured boxes, and a button for a new set.
#pragma once
#include <array>

#include "platform/DeviceContext.h"
#include "ui/AnalysisWindow.h"

namespace kv::ui {

class RandomGeneratorWindow : public AnalysisWindow {
 public:
  RandomGeneratorWindow(Application& app, AnalysisWindow* parent, AppState& s);
  void paint(platform::DeviceContext& dc) override;
  // Its button: a new random set.
  void generate();
};

inline constexpr Command kGenerateRandom{cmd::GenerateRandom, "Generate New Random Numbers",
                                         runMember<&RandomGeneratorWindow::generate>};
inline constexpr std::array<ButtonSpec, 2> kRandomGeneratorButtons{{
    {&kGenerateRandom, 7, 386, 410, 50},
    {&kExit, 417, 386, 215, 50},
}};

void paintRandomGenerator(platform::DeviceContext& dc, AppState& s);

}  // namespace kv::ui
