// The program's resources: menus, dialog templates and pictures, embedded at build time
// from resources/ and looked up by name, case-insensitively.
#pragma once
#include <map>
#include <optional>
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
  // Parses the text of a resource file; throws ResourceError naming the line and the fault.
  static Resources parse(std::string_view text);
  // The resources built into the program (parsed and checked once).
  static const Resources& embedded();
  // Throws ResourceError listing every menu and dialog the program needs that is missing.
  void checkComplete() const;

  const MenuTemplate* menu(std::string_view name) const;
  const DialogTemplate* dialog(std::string_view name) const;
  std::vector<std::string> menuNames() const;
  std::vector<std::string> dialogNames() const;

 private:
  std::map<std::string, MenuTemplate> menus_;      // keyed by upper-case name
  std::map<std::string, DialogTemplate> dialogs_;  // keyed by upper-case name
};

// The logo "BITMAP_1" (130 x 106) and the 32 x 32 application icon, from embedded PNGs.
const Bitmap& logoBitmap();
const Bitmap& iconBitmap();
// The application icon at the largest size it is drawn at (256 x 256), for the window
// system. Its corner pixel's colour is the ground around the icon, meant to be see-through.
const Bitmap& largeIconBitmap();
// The application icon drawn at `scale` times its 32 x 32 pixels, for a frame drawn that
// much finer: drawn at scales 1, 2, 4 and 8; an empty bitmap at the others.
const Bitmap& iconBitmapDrawnAt(int scale);

// Raw bytes of an embedded file of resources/ (generated at build time); empty if absent.
std::string_view embeddedResource(std::string_view fileName);

}  // namespace kv::platform
