// Finds the program's font through fontconfig and loads it with FreeType.
#include "platform/Font.h"

#include <fontconfig/fontconfig.h>

#include <stdexcept>

#include "platform/FreeTypeFont.h"

namespace kv::platform {

namespace {

// A face by its fontconfig family and style, with the Debian package that installs it.
struct FaceName {
  const char* family;
  const char* style;
  const char* package;
};

// A bold condensed proportional face of about 7 px average width, 8 px digits and a
// 15 px line, like the system font the window layouts were made for.
constexpr FaceName kSystemFace{"DejaVu Sans Condensed", "Bold", "fonts-dejavu-extra"};
constexpr int kSystemFontPixelSize = 12;

// True when one of the values the pattern holds for `object` is `wanted`, ignoring case
// (a face may carry several family and style names, in several languages).
bool holdsValue(FcPattern* pattern, const char* object, const char* wanted) {
  FcChar8* value = nullptr;
  for (int i = 0; FcPatternGetString(pattern, object, i, &value) == FcResultMatch; ++i)
    if (FcStrCmpIgnoreCase(value, reinterpret_cast<const FcChar8*>(wanted)) == 0) return true;
  return false;
}

std::string faceMissing(const FaceName& face) {
  return std::string("the font ") + face.family + " " + face.style +
         " is not installed (install the Debian package " + face.package + ")";
}

// The file of exactly the named face. fontconfig always answers with its nearest face,
// another family or style when the one asked for is missing; drawing with that one
// would break every layout, so the family and style of its answer are checked.
std::string findFaceFile(const FaceName& face) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) throw std::runtime_error("fontconfig could not load its configuration");
  std::string file;
  if (FcPattern* wanted = FcPatternCreate()) {
    FcPatternAddString(wanted, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.family));
    FcPatternAddString(wanted, FC_STYLE, reinterpret_cast<const FcChar8*>(face.style));
    FcConfigSubstitute(config, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, wanted, &result)) {
      FcChar8* path = nullptr;
      if (holdsValue(match, FC_FAMILY, face.family) && holdsValue(match, FC_STYLE, face.style) &&
          FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
        file = reinterpret_cast<const char*>(path);
      FcPatternDestroy(match);
    }
    FcPatternDestroy(wanted);
  }
  FcConfigDestroy(config);
  if (file.empty()) throw std::runtime_error(faceMissing(face));
  return file;
}

}  // namespace

Font& Font::system() {
  static FreeTypeFont font(findFaceFile(kSystemFace), kSystemFontPixelSize);
  return font;
}

std::unique_ptr<Font> Font::fromFile(const std::string& path, int pixelSize) {
  return std::make_unique<FreeTypeFont>(path, pixelSize);
}

}  // namespace kv::platform
