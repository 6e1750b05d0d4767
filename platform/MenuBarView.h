// The menu bar of the window on top while the user works it: which bar item is
// highlighted, which popups and submenus are open, what the mouse and keys do to them,
// and where everything lies. Popups lie in client coordinates (y 0 = just below the bar).
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/Font.h"
#include "platform/Look.h"
#include "platform/Menu.h"
#include "platform/Window.h"

namespace kv::platform {

class MenuBarView {
 public:
  // Follows `menu` (may be null); lays the bar out again when the menu or its version
  // changed, closing whatever was open.
  void sync(const Menu* menu, int version, Font& font);

  // True while the bar is highlighted or a popup is open: the menu then takes all input.
  bool active() const { return active_; }
  bool popupOpen() const { return !levels_.empty(); }
  // Leaves the bar: closes every popup and drops the highlight.
  void close();
  // Alt or F10: highlights the first bar item.
  void activate();

  // Mouse. The bar in bar coordinates (x, any y inside the bar); popups in client
  // coordinates. Each returns the command chosen, or 0.
  int pressBar(int x);
  // False when (x, y) is outside every open popup.
  bool pressPopup(int x, int y);
  int releasePopup(int x, int y);
  // True when the highlight or the open popups changed.
  bool hover(int x, int y);

  // A key while active(): every key is taken. Returns the command chosen, or 0.
  int key(Key key);

  void drawBar(const Canvas& canvas, int width);
  void drawPopups(const Canvas& canvas);

 private:
  struct Level {
    const std::vector<MenuItemTemplate>* items = nullptr;
    Rect bounds;
    int highlighted = -1;
    std::vector<PopupEntryLook> looks;
  };
  struct Hit {
    int level = -1;
    int row = -1;
  };

  void openPopup(int barIndex, int highlight);
  void openSubmenu(int highlight);
  void moveBar(int step);
  int choose(const MenuItemTemplate& item);
  Hit hitPopup(int x, int y) const;
  int barItemAt(int x) const;
  const MenuItemTemplate& highlightedItem() const;
  std::string_view shownText(const std::string& text);
  std::vector<PopupEntryLook> looksOf(const std::vector<MenuItemTemplate>& items);

  const Menu* menu_ = nullptr;
  int version_ = -1;
  Font* font_ = nullptr;
  std::vector<const MenuItemTemplate*> barItems_;
  std::vector<MenuBarEntryLook> barLooks_;
  int language_ = -1;  // the translationVersion() the bar was laid out for
  std::map<std::string, std::string, std::less<>> shown_;  // translated texts
  std::vector<Level> levels_;
  bool active_ = false;
  int barIndex_ = -1;
};

}  // namespace kv::platform
