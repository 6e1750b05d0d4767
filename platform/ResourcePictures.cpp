// The pictures among the resources, decoded from their embedded PNG files once.
// Kept apart from the text resources so that reading menus and dialogs needs no PNG code.
#include "platform/Png.h"
#include "platform/Resources.h"

namespace kv::platform {

namespace {

// An undecodable picture leaves an empty bitmap (nothing is drawn); the resource
// tests catch it long before a user could.
Bitmap decodeEmbedded(std::string_view fileName) {
  return decodePng(embeddedResource(fileName)).value_or(Bitmap{});
}

}  // namespace

const Bitmap& logoBitmap() {
  static const Bitmap logo = decodeEmbedded("logo.png");
  return logo;
}

const Bitmap& iconBitmap() {
  static const Bitmap icon = decodeEmbedded("icon.png");
  return icon;
}

const Bitmap& largeIconBitmap() {
  static const Bitmap icon = decodeEmbedded("korvalen-256.png");
  return icon;
}

const Bitmap& iconBitmapDrawnAt(int scale) {
  static const Bitmap icon64 = decodeEmbedded("korvalen-64.png");
  static const Bitmap icon128 = decodeEmbedded("korvalen-128.png");
  static const Bitmap none;
  switch (scale) {
    case 1: return iconBitmap();
    case 2: return icon64;
    case 4: return icon128;
    case 8: return largeIconBitmap();
    default: return none;
  }
}

}  // namespace kv::platform
