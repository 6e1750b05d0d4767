// The reader of the resource language, one template at a time: the text is first split
// into its templates (cheaply: only their first words and braces are looked at), and a
// template is read in full when it is wanted. Used by Resources.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Resources.h"

namespace kv::platform::reader {

struct TemplateText {
  enum class Kind { Menu, Dialog, Popup };
  Kind kind = Kind::Menu;
  std::string name;
  std::string_view text;  // from its keyword to its closing brace
  size_t offset = 0;      // where it starts in the whole text
  int line = 0;           // the line it starts on
  bool closed = true;     // false: its braces run to the end of the text
};

std::string lineError(int line, const std::string& reason);

// Every template of the text, in order; throws ResourceError for a fault found between
// templates (a word that starts none, a missing name).
std::vector<TemplateText> splitTemplates(std::string_view text);

// The popup named by a USE at `line` of a template; throws ResourceError when there is
// none the template may use.
using PopupLookup = std::function<const MenuItemTemplate&(const std::string& name, int line)>;

// Read one template in full; throw ResourceError naming the line and the fault.
MenuTemplate readMenu(const TemplateText& t, const PopupLookup& usePopup);
DialogTemplate readDialog(const TemplateText& t);
MenuItemTemplate readPopup(const TemplateText& t, const PopupLookup& usePopup);

}  // namespace kv::platform::reader
