// A window of the library: a title, a menu, child push buttons, a parent, and a client
// area of 640 x 440 pixels with a framebuffer of its own. Kinds override paint and the
// handlers of their response table; a command a window does not handle goes to its parent.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/DeviceContext.h"
#include "platform/Menu.h"

namespace kv::platform {

class Application;

enum class Key {
  Escape,
  Return,
  Space,
  Tab,
  F10,
  Left,
  Right,
  Up,
  Down,
  Alt,
  Backspace,
  Delete,
  Home,
  End,
  PageUp,
  PageDown,
  F1,
  // Letters, for the shortcuts held with Ctrl; typed text comes as text input.
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
};
// The modifier keys held down with a key.
struct KeyModifiers {
  bool ctrl = false;
  bool shift = false;
  friend bool operator==(const KeyModifiers&, const KeyModifiers&) = default;
};
enum class MouseButton { Left, Right };

struct Button {
  int id = 0;
  std::string caption;
  Rect bounds;           // client pixels, half-open
  bool pressed = false;  // drawn sunken while the mouse holds it
};

class Window {
 public:
  Window(Application& app, Window* parent, std::string title);
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  Application& app() const { return app_; }
  Window* parent() const { return parent_; }
  const std::string& title() const { return title_; }

  // Children, created in order; (x, y, width, height) in client pixels.
  void addButton(int id, std::string caption, int x, int y, int width, int height);
  const std::vector<Button>& buttons() const { return buttons_; }
  const Button* button(int id) const;
  Button* button(int id);

  // The menu bar; loads the named template from the application's resources.
  void setMenu(std::string_view resourceName);
  Menu* menu() { return menu_ ? &*menu_ : nullptr; }
  const Menu* menu() const { return menu_ ? &*menu_ : nullptr; }
  // Changes with every setMenu, unique across windows, so a view of the menu can tell
  // that it must lay the bar out again.
  int menuVersion() const { return menuVersion_; }

  // Painting. The paint pass hands paint() a device context clipped to the update
  // region; pixels outside it keep what they were. erase = clear the region to the
  // window background first.
  virtual void paint(DeviceContext& dc);
  void invalidate(bool erase = true);
  void invalidate(const Rect& area, bool erase);
  bool needsPaint() const { return !updateRegion_.empty(); }
  // Runs paint() for the pending update region (called by the application).
  void paintPending();
  // A device context for immediate drawing on the whole client area, outside painting.
  std::unique_ptr<DeviceContext> getDC();
  static constexpr Color kBackground{192, 192, 192};

  // The client area's pixels, the application's scale() times 640 x 440. They are made
  // (grey) when first asked for: a window covered before it is ever painted costs nothing.
  Bitmap& pixels();
  const Bitmap& pixels() const { return const_cast<Window*>(this)->pixels(); }

  // The response table. onCommand returns true when the window handled the command.
  virtual bool onCommand(int id);
  virtual void onLeftButtonDown(int x, int y);
  virtual void onRightButtonDown(int x, int y);
  // A key that no button or menu took; true when handled. Keys held with Ctrl never come
  // here: they are shortcuts (Application::setShortcut).
  virtual bool onKey(Key key);
  // The mouse wheel turned over client (x, y) while no dialog or menu is open: rows > 0
  // scrolls that many rows down, < 0 up. True when the window took it.
  virtual bool onWheel(int x, int y, int rows);
  // Text typed through the window system's text input (UTF-8) while no dialog is up; true
  // when taken, which also takes the keyboard focus from the window's buttons.
  virtual bool onText(std::string_view text);
  // A file dropped onto the window while it is on top and no dialog is up.
  virtual void onFileDrop(const std::string& path);
  // The window manager's close button while this window is on top.
  virtual void onCloseRequest();

  // Destroys this window (and any window above it) through the application.
  void close();

 private:
  Application& app_;
  Window* parent_;
  std::string title_;
  std::vector<Button> buttons_;
  std::optional<Menu> menu_;
  int menuVersion_ = 0;
  Bitmap pixels_;
  Rect updateRegion_{};
  bool eraseRequested_ = false;
};

}  // namespace kv::platform
