// A program's resources: menus and dialog templates read from the text of a resource file
// (its language is described at the top of resources/korvalen.res), looked up by name
// case-insensitively, and pictures kept as PNG files, decoded on first use.
#pragma once
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Bitmap.h"

namespace kv::platform {

// A menu entry: a command item (id > 0, no children) or a popup/submenu (children).
struct MenuItemTemplate {
  std::string text;
  int id = 0;
  std::vector<MenuItemTemplate> children;
  bool rightAligned = false;  // a menu-bar popup placed at the right end (the "Help" popups)
  bool isPopup() const { return !children.empty(); }
};

struct MenuTemplate {
  std::string name;
  std::vector<MenuItemTemplate> bar;  // the menu-bar popups, left to right
};

// Dialog coordinates are dialog units: 1 horizontal unit = 2 px, 1 vertical unit = 2 px.
struct DialogControl {
  enum class Kind { Text, CentredText, Button, Icon, Frame, Edit, List };
  Kind kind = Kind::Text;
  int id = -1;
  int x = 0, y = 0, width = 0, height = 0;
  std::string text;
};

struct DialogTemplate {
  std::string name;
  std::string caption;
  int x = 0, y = 0, width = 0, height = 0;  // relative to the parent's client area
  std::string font;                           // empty: the system font
  int fontPoints = 0;                         // size of font; 0 with the system font
  std::vector<DialogControl> controls;
};

struct ResourceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Resources {
 public:
  // Reads the whole text now; throws ResourceError naming the line and the fault.
  static Resources parse(std::string_view text);
  // Finds where each template of the text starts and reads a template when it is first
  // looked up, so that a run reads only what it shows. A fault in a template is thrown
  // (ResourceError) by the lookup that reads it; `text` must outlive the resources.
  static Resources index(std::string_view text);

  Resources();
  Resources(Resources&&) noexcept;
  Resources& operator=(Resources&&) noexcept;
  ~Resources();

  // Throws ResourceError listing every one of these menus and dialogs that is missing.
  void checkComplete(std::span<const std::string_view> menus,
                     std::span<const std::string_view> dialogs) const;

  const MenuTemplate* menu(std::string_view name) const;
  const DialogTemplate* dialog(std::string_view name) const;
  std::vector<std::string> menuNames() const;
  std::vector<std::string> dialogNames() const;

  // Pictures from PNG files that outlive the resources, decoded on first use; a picture
  // that is missing or does not decode is an empty bitmap (nothing is drawn).
  void addPicture(std::string_view name, std::string_view png);
  const Bitmap& picture(std::string_view name) const;
  // The application icon (the ICON control of a dialog): drawn 32 x 32 at scale 1, and
  // at the scales given a drawing of their own (32 * scale pixels square). Its corner
  // pixel's colour is the ground around the icon, meant to be see-through.
  void addIcon(int scale, std::string_view png);
  // The drawing for a frame `scale` times finer; an empty bitmap at a scale without one.
  const Bitmap& iconDrawnAt(int scale) const;
  // The finest drawing, for the window system to scale down.
  const Bitmap& largestIcon() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kv::platform
