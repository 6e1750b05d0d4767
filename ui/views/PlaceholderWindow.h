// Temporary: a window kind with its title, menu and buttons but no picture yet.
#pragma once
#include <initializer_list>
#include <string>

#include "ui/views/Views.h"

namespace kv::ui {

struct ButtonSpec {
  int id;
  const char* caption;
  int x, y, width, height;
};

inline WindowPtr makePlaceholder(Application& app, Window* parent, AppState& s, int viewState,
                                 const char* title, const char* menu,
                                 std::initializer_list<ButtonSpec> buttons) {
  auto w = std::make_unique<AnalysisWindow>(app, parent, title, s, viewState, menu);
  for (const auto& b : buttons) w->addButton(b.id, b.caption, b.x, b.y, b.width, b.height);
  return w;
}

}  // namespace kv::ui
