// A window's menu bar at run time: a copy of its template with the grayed state of
// each command item.
#pragma once
#include <set>
#include <string>

#include "platform/Resources.h"

namespace kv::platform {

class Menu {
 public:
  Menu() = default;
  explicit Menu(const MenuTemplate& t) : template_(t) {}

  const MenuTemplate& layout() const { return template_; }
  const std::string& name() const { return template_.name; }
  // True when some item of the menu (at any depth) has this command id.
  bool has(int id) const;
  // Gray or enable a command item; an id the menu does not have is ignored.
  void enable(int id, bool enabled);
  bool enabled(int id) const { return has(id) && !grayed_.count(id); }

 private:
  MenuTemplate template_;
  std::set<int> grayed_;
};

}  // namespace kv::platform
