// The program's own resources: the menus and dialogs of korvalen.res, the logo and the
// application icon, embedded into the binary at build time.
#pragma once
#include <string_view>

#include "platform/Resources.h"

namespace kv::resources {

// Indexed on the first call; each template is read when first looked up and each picture
// decoded when first drawn, so a run reads only what it shows.
const platform::Resources& program();

// Raw bytes of an embedded file of resources/ (generated at build time); empty if absent.
std::string_view embeddedFile(std::string_view fileName);

}  // namespace kv::resources
