// Finds the program's font through fontconfig and loads it with FreeType. The face's file
// is remembered between runs with its identity (device, inode, size, modification time):
// while the file is that very file, it is used as it is; a file changed since is checked
// again (its own family and style, as fontconfig reads them from the file). Either way
// fontconfig's configuration is not read at all, which is most of the cost of a short run;
// fontconfig itself is mapped only when it is needed, so such a run does not map it (nor
// the XML reader it brings) at all.
#include "platform/Font.h"

#include <fontconfig/fontconfig.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "platform/FreeTypeFont.h"
#include "platform/LoadedLibrary.h"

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

// The fontconfig functions the face's lookup uses, taken from the library when first needed.
#define KV_FONTCONFIG_FUNCTIONS(X)                                                            \
  X(InitLoadConfigAndFonts) X(ConfigDestroy) X(ConfigSubstitute) X(DefaultSubstitute)       \
  X(FontMatch) X(FreeTypeQuery) X(PatternCreate) X(PatternDestroy) X(PatternAddString)      \
  X(PatternGetString) X(StrCmpIgnoreCase)
struct Fontconfig {
#define KV_FONTCONFIG_MEMBER(name) decltype(&::Fc##name) name = nullptr;
  KV_FONTCONFIG_FUNCTIONS(KV_FONTCONFIG_MEMBER)
#undef KV_FONTCONFIG_MEMBER
};

// The loaded library; throws, saying why and which package to install, when it cannot be.
const Fontconfig& fontconfig() {
  constexpr const char* kLibraryName = "libfontconfig.so.1";
  static std::string failure;
  static const Fontconfig* loaded = [] () -> const Fontconfig* {
    static Fontconfig fc;
    void* handle = openLibrary(kLibraryName, "libfontconfig1", &failure);
    if (!handle) return nullptr;
    bool ok = true;
#define KV_FONTCONFIG_TAKE(name) ok = takeSymbol(handle, fc.name, "Fc" #name, kLibraryName, &failure) && ok;
    KV_FONTCONFIG_FUNCTIONS(KV_FONTCONFIG_TAKE)
#undef KV_FONTCONFIG_TAKE
    return ok ? &fc : nullptr;
  }();
  if (!loaded) throw std::runtime_error("the font cannot be looked up: " + failure);
  return *loaded;
}

// True when one of the values the pattern holds for `object` is `wanted`, ignoring case
// (a face may carry several family and style names, in several languages).
bool holdsValue(FcPattern* pattern, const char* object, const char* wanted) {
  const Fontconfig& fc = fontconfig();
  FcChar8* value = nullptr;
  for (int i = 0; fc.PatternGetString(pattern, object, i, &value) == FcResultMatch; ++i)
    if (fc.StrCmpIgnoreCase(value, reinterpret_cast<const FcChar8*>(wanted)) == 0) return true;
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
  const Fontconfig& fc = fontconfig();
  FcConfig* config = fc.InitLoadConfigAndFonts();
  if (!config) throw std::runtime_error("fontconfig could not load its configuration");
  std::string file;
  if (FcPattern* wanted = fc.PatternCreate()) {
    fc.PatternAddString(wanted, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.family));
    fc.PatternAddString(wanted, FC_STYLE, reinterpret_cast<const FcChar8*>(face.style));
    fc.ConfigSubstitute(config, wanted, FcMatchPattern);
    fc.DefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = fc.FontMatch(config, wanted, &result)) {
      FcChar8* path = nullptr;
      if (holdsValue(match, FC_FAMILY, face.family) && holdsValue(match, FC_STYLE, face.style) &&
          fc.PatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
        file = reinterpret_cast<const char*>(path);
      fc.PatternDestroy(match);
    }
    fc.PatternDestroy(wanted);
  }
  fc.ConfigDestroy(config);
  if (file.empty()) throw std::runtime_error(faceMissing(face));
  return file;
}

// The cache names the face file on its second line and its identity on the third; the
// first holds the fontconfig settings of the run that wrote it, since another configuration
// may choose another file.
std::string configurationKey() {
  std::string key = "korvalen font cache 2";
  for (const char* name : {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT"}) {
    const char* value = std::getenv(name);
    key += std::string(";") + name + "=" + (value ? value : "");
  }
  return key;
}

std::filesystem::path& faceCache() {
  static std::filesystem::path file;
  return file;
}

// True when fontconfig's own reading of the file finds the face's family and style in it.
bool fileHoldsFace(const std::string& file, const FaceName& face) {
  const Fontconfig& fc = fontconfig();
  int faces = 0;
  FcPattern* pattern =
      fc.FreeTypeQuery(reinterpret_cast<const FcChar8*>(file.c_str()), 0, nullptr, &faces);
  if (!pattern) return false;
  const bool holds =
      holdsValue(pattern, FC_FAMILY, face.family) && holdsValue(pattern, FC_STYLE, face.style);
  fc.PatternDestroy(pattern);
  return holds;
}

// The file's device, inode, size and modification time; empty when it cannot be read.
std::string fileIdentity(const std::string& file) {
  struct stat status {};
  if (stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return {};
  return std::to_string(status.st_dev) + " " + std::to_string(status.st_ino) + " " +
         std::to_string(status.st_size) + " " + std::to_string(status.st_mtim.tv_sec) + "." +
         std::to_string(status.st_mtim.tv_nsec);
}

// Written whole or not at all (a temporary file renamed over the old one); a cache that
// cannot be written only costs the next run the lookup.
void rememberFaceFile(const std::string& file) {
  const std::filesystem::path& cache = faceCache();
  if (cache.empty()) return;
  std::error_code ignored;
  std::filesystem::create_directories(cache.parent_path(), ignored);
  std::filesystem::path temporary = cache;
  temporary += ".new";
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << configurationKey() << '\n' << file << '\n' << fileIdentity(file) << '\n';
    if (!out.flush()) return;
  }
  std::filesystem::rename(temporary, cache, ignored);
}

std::string cachedFaceFile(const FaceName& face) {
  if (faceCache().empty()) return {};
  std::ifstream in(faceCache());
  std::string key, file, identity;
  if (!std::getline(in, key) || key != configurationKey() || !std::getline(in, file)) return {};
  std::getline(in, identity);
  const std::string now = fileIdentity(file);
  if (now.empty()) return {};
  if (now == identity) return file;
  if (!fileHoldsFace(file, face)) return {};
  rememberFaceFile(file);  // the same face in a file changed since: its new identity
  return file;
}

const std::string& systemFaceFile() {
  static const std::string file = [] {
    std::string cached = cachedFaceFile(kSystemFace);
    if (!cached.empty()) return cached;
    std::string found = findFaceFile(kSystemFace);
    rememberFaceFile(found);
    return found;
  }();
  return file;
}

}  // namespace

void Font::setFaceCache(std::filesystem::path file) { faceCache() = std::move(file); }

Font& Font::system() {
  static FreeTypeFont font(systemFaceFile(), kSystemFontPixelSize);
  return font;
}

std::unique_ptr<Font> Font::fromFile(const std::string& path, int pixelSize) {
  return std::make_unique<FreeTypeFont>(path, pixelSize);
}

}  // namespace kv::platform
