// A window's menu at run time: which command items are grayed.
#include "platform/Menu.h"

namespace kv::platform {

namespace {

bool contains(const std::vector<MenuItemTemplate>& items, int id) {
  for (const MenuItemTemplate& item : items) {
    if (item.isPopup() ? contains(item.children, id) : item.id == id) return true;
  }
  return false;
}

}  // namespace

bool Menu::has(int id) const { return id > 0 && contains(template_.bar, id); }

void Menu::enable(int id, bool enabled) {
  if (!has(id)) return;
  if (enabled)
    grayed_.erase(id);
  else
    grayed_.insert(id);
}

}  // namespace kv::platform
