// Finds the program's font through fontconfig and loads it with FreeType.
#include "platform/Font.h"

#include <fontconfig/fontconfig.h>

#include <stdexcept>

#include "platform/FreeTypeFont.h"

namespace kv::platform {

namespace {

// A bold condensed proportional face of about 7 px average width, 8 px digits and a
// 15 px line, like the system font the window layouts were made for.
constexpr const char* kSystemFontPattern = "DejaVu Sans Condensed:bold";
constexpr int kSystemFontPixelSize = 12;

std::string findFontFile(const char* pattern) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) throw std::runtime_error("fontconfig could not load its configuration");
  std::string file;
  FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
  if (wanted) {
    FcConfigSubstitute(config, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, wanted, &result);
    FcChar8* path = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
      file = reinterpret_cast<const char*>(path);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(wanted);
  }
  FcConfigDestroy(config);
  if (file.empty())
    throw std::runtime_error(std::string("no usable font: fontconfig found no face for '") +
                             pattern + "' (install fonts-dejavu-core)");
  return file;
}

}  // namespace

Font& Font::system() {
  static FreeTypeFont font(findFontFile(kSystemFontPattern), kSystemFontPixelSize);
  return font;
}

std::unique_ptr<Font> Font::fromFile(const std::string& path, int pixelSize) {
  return std::make_unique<FreeTypeFont>(path, pixelSize);
}

}  // namespace kv::platform
