#include "platform/Translate.h"

#include <algorithm>

#include "platform/Utf8.h"

namespace kv::platform {
namespace {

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
  return installed()(text);
}

void TranslatingDC::textOut(int x, int y, std::string_view text, int count) {
  const size_t shown = std::min(text.size(), static_cast<size_t>(std::max(count, 0)));
  // The font draws Latin-1; translations are UTF-8.
  const std::string translated = displayText(tr(text.substr(0, shown)));
  target_.textOut(x, y, translated, static_cast<int>(translated.size()));
}

}  // namespace kv::platform
