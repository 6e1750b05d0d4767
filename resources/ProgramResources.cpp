/*
 * Builds the resource table inside a function-local static, so the first caller pays for indexing
 * korvalen.res and adding the pictures, and later callers get the same object.
 */
#include "resources/ProgramResources.h"

namespace kv::resources {

const platform::Resources& program() {
  static const platform::Resources resources = [] {
    platform::Resources r = platform::Resources::index(embeddedFile("korvalen.res"));
    r.addPicture("BITMAP_1", embeddedFile("logo.png"));  // the main window's logo
    r.addIcon(1, embeddedFile("icon.png"));
    r.addIcon(2, embeddedFile("korvalen-64.png"));
    r.addIcon(4, embeddedFile("korvalen-128.png"));
    r.addIcon(8, embeddedFile("korvalen-256.png"));
    return r;
  }();
  return resources;
}

}  // namespace kv::resources
