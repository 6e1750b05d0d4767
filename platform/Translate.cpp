#include "platform/Translate.h"

#include <algorithm>

#include "platform/Utf8.h"

namespace kv::platform {
namespace {

// Leads a text that the paint DC writes without translating it again.
constexpr char kAsIs = '\x1f';

Translator& installed() {
  static Translator translator;
  return translator;
}
int& version() {
  static int v = 0;
  return v;
}

}  // namespace

void setTranslator(Translator translator) {
  installed() = std::move(translator);
  ++version();
}

bool translating() { return static_cast<bool>(installed()); }
int translationVersion() { return version(); }

std::string tr(std::string_view text) {
  if (!installed() || text.empty()) return std::string(text);
  if (text[0] == kAsIs) return std::string(text.substr(1));
  return installed()(text);
}

std::string trf(std::string_view pattern, const std::vector<std::string>& args) {
  const std::string translated = installed() ? installed()(pattern) : std::string(pattern);
  std::string out;
  for (size_t i = 0; i < translated.size(); ++i) {
    const char next = i + 1 < translated.size() ? translated[i + 1] : '\0';
    if (translated[i] == '%' && next >= '1' && next <= '9' &&
        static_cast<size_t>(next - '1') < args.size()) {
      // An argument translated already (marked as shown as is) goes in without its mark.
      const std::string& arg = args[static_cast<size_t>(next - '1')];
      out += !arg.empty() && arg[0] == kAsIs ? arg.substr(1) : arg;
      ++i;
    } else {
      out += translated[i];
    }
  }
  return shownAsIs(std::move(out));
}

std::string shownAsIs(std::string text) {
  return installed() ? kAsIs + text : text;
}

void TranslatingDC::textOut(int x, int y, std::string_view text, int count) {
  const size_t shown = std::min(text.size(), static_cast<size_t>(std::max(count, 0)));
  // The font draws Latin-1; translations are UTF-8.
  const std::string translated = displayText(tr(text.substr(0, shown)));
  target_.textOut(x, y, translated, static_cast<int>(translated.size()));
}

}  // namespace kv::platform
