// The templates of a resource text by name, each read on first use (or all at once), and
// the pictures, each decoded on first use.
#include "platform/Resources.h"

#include <cctype>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include "platform/Png.h"
#include "platform/ResourceReader.h"

namespace kv::platform {

namespace {

// Makes the map keys, so "Main" and "MAIN" are one name. It has to be applied both when adding and
// when looking up.
std::string upperCase(std::string_view name) {
  std::string key(name);
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return key;
}

// A template's text and, once read, the template.
template <class T>
struct Slot {
  // Its text is a view into the resource text, which must still exist when the template is read.
  reader::TemplateText where;
  // Filled only after a read succeeds. A faulty template leaves it empty, so each further lookup
  // reads again and throws again.
  std::optional<T> read;
};

template <class T>
using Slots = std::map<std::string, Slot<T>>;  // keyed by upper-case name

struct Picture {
  // Not owned: the PNG bytes must last at least until the first lookup decodes them.
  std::string_view png;
  std::optional<Bitmap> decoded;
};

}  // namespace

// Lookups hand out pointers and references into these maps. They stay valid because a map never
// moves its entries and no entry is erased.
struct Resources::Impl {
  Slots<MenuTemplate> menus;
  Slots<DialogTemplate> dialogs;
  Slots<MenuItemTemplate> popups;
  std::map<std::string, Picture> pictures;  // keyed by upper-case name
  // The ascending order of the keys is what largestIcon() relies on.
  std::map<int, Picture> icons;             // keyed by scale
  // Lookups read and decode on first use: one at a time, whichever thread asks.
  std::mutex mutex;

  void add(const reader::TemplateText& t) {
    const auto put = [&](auto& slots, const char* what) {
      // Each kind has its own map, so a menu and a dialog may share a name, while two menus
      // differing only in case are refused.
      std::string key = upperCase(t.name);
      if (slots.count(key))
        throw ResourceError(reader::lineError(t.line, std::string("second ") + what + " named " + t.name));
      slots[std::move(key)].where = t;
    };
    switch (t.kind) {
      case reader::TemplateText::Kind::Menu: return put(menus, "menu");
      case reader::TemplateText::Kind::Dialog: return put(dialogs, "dialog");
      case reader::TemplateText::Kind::Popup: return put(popups, "popup");
    }
  }

  // What a template starting at `user` may USE: a popup defined above it.
  reader::PopupLookup popupsFor(size_t user) {
    // Offsets in the text decide. A menu at 500 may use a popup at 200, but a popup at 100 may
    // not. As every use points backwards, popups cannot use each other in a circle and the nested
    // reads come to an end.
    return [this, user](const std::string& name, int line) -> const MenuItemTemplate& {
      const auto found = popups.find(upperCase(name));
      const auto refuse = [&](const std::string& why) {
        throw ResourceError(reader::lineError(line, "popup " + name + why));
      };
      // refuse() throws, so the entry is not touched below when there is none.
      if (found == popups.end()) refuse(" is not defined");
      if (found->second.where.offset == user) refuse(" uses itself");
      if (found->second.where.offset > user) refuse(" is used before its definition");
      // May read that popup first, which can lead to further popups. This runs while the public
      // lookup holds the mutex, so nothing on this path may lock it again.
      return popup(found->second);
    };
  }

  // popupsFor() gets this menu's own offset, which limits USE to the popups above it.
  const MenuTemplate& menu(Slot<MenuTemplate>& s) {
    if (!s.read) s.read = reader::readMenu(s.where, popupsFor(s.where.offset));
    return *s.read;
  }
  const DialogTemplate& dialog(Slot<DialogTemplate>& s) {
    if (!s.read) s.read = reader::readDialog(s.where);
    return *s.read;
  }
  const MenuItemTemplate& popup(Slot<MenuItemTemplate>& s) {
    if (!s.read) s.read = reader::readPopup(s.where, popupsFor(s.where.offset));
    return *s.read;
  }

  // Reads a template added before.
  void read(const reader::TemplateText& t) {
    // The template must have been added: at() throws for an unknown key.
    const std::string key = upperCase(t.name);
    switch (t.kind) {
      case reader::TemplateText::Kind::Menu: menu(menus.at(key)); break;
      case reader::TemplateText::Kind::Dialog: dialog(dialogs.at(key)); break;
      case reader::TemplateText::Kind::Popup: popup(popups.at(key)); break;
    }
  }

  // Gives null for an unknown name only; a fault in a template that exists is thrown by readSlot.
  // The caller holds the mutex.
  template <class T, class Read>
  const T* find(Slots<T>& slots, std::string_view name, Read readSlot) {
    const auto found = slots.find(upperCase(name));
    return found == slots.end() ? nullptr : &(this->*readSlot)(found->second);
  }

  static const Bitmap& decoded(Picture& p) {
    // A failed decode is stored as an empty bitmap, so it is not tried again at each lookup.
    if (!p.decoded) p.decoded = decodePng(p.png).value_or(Bitmap{});
    return *p.decoded;
  }
};

// These members are defined here because unique_ptr needs the complete Impl to destroy it, and the
// header only declares it.
Resources::Resources() : impl_(std::make_unique<Impl>()) {}
// The moved-from object is left without an Impl and may then only be assigned to or destroyed.
// Pointers handed out earlier stay valid, since the Impl itself does not move.
Resources::Resources(Resources&&) noexcept = default;
Resources& Resources::operator=(Resources&&) noexcept = default;
Resources::~Resources() = default;

Resources Resources::index(std::string_view text) {
  Resources r;
  // An open template runs to the end of the text and so is the last one; the popups it may use
  // have been added by then.
  for (const reader::TemplateText& t : reader::splitTemplates(text)) {
    r.impl_->add(t);
    // A template left open takes in every one below it, which would go unnoticed (or be
    // missed as missing): it is read now, to report its fault.
    if (!t.closed) r.impl_->read(t);
  }
  return r;
}

Resources Resources::parse(std::string_view text) {
  Resources r;
  const std::vector<reader::TemplateText> templates = reader::splitTemplates(text);
  // All are added before any is read. A popup used too early is thus reported as used before its
  // definition rather than as not defined, and a repeated name is reported ahead of any fault
  // inside a template.
  for (const reader::TemplateText& t : templates) r.impl_->add(t);
  // In the text's order, so that the fault reported is the first one.
  for (const reader::TemplateText& t : templates) r.impl_->read(t);
  return r;
}

// Looks at names only and reads no template, so a faulty one still counts as present.
void Resources::checkComplete(std::span<const std::string_view> menus,
                              std::span<const std::string_view> dialogs) const {
  std::string missing;
  for (std::string_view name : menus)
    if (!impl_->menus.count(upperCase(name))) missing += " menu " + std::string(name) + ";";
  for (std::string_view name : dialogs)
    if (!impl_->dialogs.count(upperCase(name))) missing += " dialog " + std::string(name) + ";";
  if (!missing.empty()) {
    // Each entry ends in ';' and the last one is dropped: " menu Main; dialog About;" becomes
    // "missing resources: menu Main; dialog About".
    missing.pop_back();
    throw ResourceError("missing resources:" + missing);
  }
}

// Const although it may read and store a template: the state lies behind impl_. The result may be
// used after the lock is released, as a template once read is not replaced.
const MenuTemplate* Resources::menu(std::string_view name) const {
  std::lock_guard lock(impl_->mutex);
  return impl_->find(impl_->menus, name, &Impl::menu);
}

const DialogTemplate* Resources::dialog(std::string_view name) const {
  std::lock_guard lock(impl_->mutex);
  return impl_->find(impl_->dialogs, name, &Impl::dialog);
}

// Sorted by upper-case name, not in the order of the text, but spelled as the text has them.
std::vector<std::string> Resources::menuNames() const {
  std::vector<std::string> names;
  for (const auto& [key, slot] : impl_->menus) names.push_back(slot.where.name);
  return names;
}

std::vector<std::string> Resources::dialogNames() const {
  std::vector<std::string> names;
  for (const auto& [key, slot] : impl_->dialogs) names.push_back(slot.where.name);
  return names;
}

// Adding a name again replaces the picture and its decoded bitmap, which ends any reference
// picture() gave out for it. No lock is taken, so add pictures before other threads look them up.
void Resources::addPicture(std::string_view name, std::string_view png) {
  impl_->pictures[upperCase(name)] = Picture{png, {}};
}

const Bitmap& Resources::picture(std::string_view name) const {
  // Static, so that the reference returned for an unknown name stays valid.
  static const Bitmap none;
  std::lock_guard lock(impl_->mutex);
  const auto found = impl_->pictures.find(upperCase(name));
  return found == impl_->pictures.end() ? none : Impl::decoded(found->second);
}

// The rules of addPicture() hold here too, with the scale as the key.
void Resources::addIcon(int scale, std::string_view png) { impl_->icons[scale] = Picture{png, {}}; }

const Bitmap& Resources::iconDrawnAt(int scale) const {
  static const Bitmap none;
  std::lock_guard lock(impl_->mutex);
  // Only the exact scale matches; with drawings at 1 and 4, asking for 2 gives the empty bitmap.
  const auto found = impl_->icons.find(scale);
  return found == impl_->icons.end() ? none : Impl::decoded(found->second);
}

const Bitmap& Resources::largestIcon() const {
  static const Bitmap none;
  std::lock_guard lock(impl_->mutex);
  // The last entry has the highest scale; with no icons there is no last entry, hence the test.
  return impl_->icons.empty() ? none : Impl::decoded(impl_->icons.rbegin()->second);
}

}  // namespace kv::platform
