// Small pieces the window and application tests share: a font of fixed cells (so layouts
// are known to the pixel without FreeType), a window whose handlers are set by each test,
// and a few resources.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Resources.h"
#include "platform/Window.h"

namespace kv::platform::testing {

// Every character is a 6 x 12 cell; a non-blank one paints a 4 x 8 block in it.
class CellFont final : public Font {
 public:
  static constexpr int kWidth = 6;
  static constexpr int kHeight = 12;
  int textWidth(std::string_view text) override { return kWidth * static_cast<int>(text.size()); }
  int lineHeight() const override { return kHeight; }
  void drawText(Bitmap& target, int x, int y, std::string_view text, Color color,
                const Rect& clip, int /*scale: the cells stay 1 x*/) override {
    const Rect area = clip.intersect({0, 0, target.width(), target.height()});
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == ' ') continue;
      const int cx = x + kWidth * static_cast<int>(i);
      for (int py = y + 2; py < y + 10; ++py)
        for (int px = cx + 1; px < cx + 5; ++px)
          if (area.contains(px, py)) target.set(px, py, color);
    }
  }
};

inline constexpr const char* kTestResources = R"(
MENU testmenu {
  POPUP "File" {
    ITEM "Open" 201
    ITEM "Gray" 202
    POPUP "More" {
      ITEM "Deep" 203
    }
  }
  POPUP "Edit" {
    ITEM "Cut" 301
  }
  POPUP "Help" RIGHT {
    ITEM "Help me" 401
  }
}
DIALOG TestBox 20 14 100 60 "Box ${NAME}" {
  TEXT 6 3 90 18 "Hello ${NAME}, this text wraps inside its box"
  BUTTON 1 30 36 40 18 "OK"
}
DIALOG Ask 20 14 160 100 "Ask" {
  CTEXT 5 6 3 140 10 "Name:"
  EDIT 3 6 16 140 11
  LISTBOX 4 6 30 140 40
  BUTTON 1 20 76 40 18 "OK"
  BUTTON 2 90 76 40 18 "Cancel"
}
)";

// A window whose response table is whatever the test sets; every call is logged as
// "name:what".
class TestWindow : public Window {
 public:
  TestWindow(Application& app, Window* parent, std::string name, std::vector<std::string>& log)
      : Window(app, parent, name), name_(std::move(name)), log_(log) {}
  ~TestWindow() override {
    if (destroyed) *destroyed += 1;
  }

  std::function<bool(int)> command;
  std::function<void(DeviceContext&)> painter;
  std::function<bool(Key)> key;
  int* destroyed = nullptr;
  int paints = 0;

  bool onCommand(int id) override {
    log_.push_back(name_ + ":" + std::to_string(id));
    return command ? command(id) : false;
  }
  void paint(DeviceContext& dc) override {
    ++paints;
    if (painter) painter(dc);
  }
  void onLeftButtonDown(int x, int y) override {
    log_.push_back(name_ + ":left " + std::to_string(x) + "," + std::to_string(y));
  }
  void onRightButtonDown(int x, int y) override {
    log_.push_back(name_ + ":right " + std::to_string(x) + "," + std::to_string(y));
  }
  bool onKey(Key k) override {
    log_.push_back(name_ + ":key " + std::to_string(static_cast<int>(k)));
    return key ? key(k) : false;
  }
  bool onText(std::string_view text) override {
    log_.push_back(name_ + ":text " + std::string(text));
    return true;
  }
  bool onWheel(int x, int y, int rows) override {
    log_.push_back(name_ + ":wheel " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(rows));
    return true;
  }
  void onFileDrop(const std::string& path) override { log_.push_back(name_ + ":drop " + path); }

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

// An application over the test resources with windows made on demand.
struct AppFixture {
  Resources resources = Resources::parse(kTestResources);
  CellFont font;
  Application app{resources, font};
  std::vector<std::string> log;

  TestWindow& open(const std::string& name, Window* parent, bool withMenu = false) {
    auto w = std::make_unique<TestWindow>(app, parent, name, log);
    if (withMenu) w->setMenu("testmenu");
    return static_cast<TestWindow&>(app.createWindow(std::move(w)));
  }
  // Left click at client coordinates of the top window.
  void click(int x, int y) {
    app.mouseDown(MouseButton::Left, x, y + Application::menuBarHeight());
    app.mouseUp(MouseButton::Left, x, y + Application::menuBarHeight());
  }
  void keys(std::initializer_list<Key> ks) {
    for (Key k : ks) app.keyDown(k);
  }
  Bitmap frame(bool withMenuBar = false) {
    Bitmap out;
    app.paintPending();
    app.compose(out, withMenuBar);
    return out;
  }
};

inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kGrey{192, 192, 192};

}  // namespace kv::platform::testing
