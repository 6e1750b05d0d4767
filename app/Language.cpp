/*
 * Keeps the program's current language, English or French, and turns its English messages into
 * that language. The choice can come from the --lang option, the settings file or the environment;
 * useLanguage puts it into force by setting both the shared current language and the platform's
 * translator. Messages are written in English and looked up whole, so the parts that vary, such as
 * file names and option values, are first put in double quotes. In English those messages pass
 * through unchanged. A message for which no translation is found is shown in English.
 */
#include "app/Language.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

#include "app/Catalogue.h"
#include "app/SafeFile.h"
#include "platform/Translate.h"

namespace kv::app {
namespace {

// English until useLanguage is called; the reference returned lets that function assign to it.
Language& current() {
  static Language language = Language::English;
  return language;
}

// Matched exactly and only at the start of a line, both when the choice is read and when the old
// one is dropped.
constexpr std::string_view kLanguageKey = "language=";

}  // namespace

// Only these exact names are known: "FR" or "fr_FR" gives no language. What languageName writes
// must be accepted here, or a remembered choice could not be read back.
std::optional<Language> languageNamed(std::string_view name) {
  if (name == "en") return Language::English;
  if (name == "fr") return Language::French;
  return std::nullopt;
}

std::string_view languageName(Language language) {
  return language == Language::French ? "fr" : "en";
}

// The first variable that is set and not empty decides, even if it names a third language:
// LANGUAGE=de with LANG=fr_FR gives English. Only the first two characters count, so "fr_CA.UTF-8"
// and "fr:en" both give French.
Language languageOfEnvironment(const std::function<const char*(const char*)>& getenv) {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = getenv(name);
    if (!value || !*value) continue;
    return std::string_view(value).substr(0, 2) == "fr" ? Language::French : Language::English;
  }
  return Language::English;
}

// A relative XDG_CONFIG_HOME is ignored, as it would depend on the folder the program was started
// in. An empty path means that no place is known, which the functions taking the path allow for.
std::filesystem::path settingsFile() {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME");
      xdg && *xdg && std::filesystem::path(xdg).is_absolute())
    return std::filesystem::path(xdg) / "korvalen" / "settings";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".config" / "korvalen" / "settings";
  return {};
}

namespace {

// A settings file is a few short lines; anything far larger is not one.
constexpr std::uintmax_t kLargestSettings = 64 * 1024;

std::vector<std::string> settingsLines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  if (file.empty()) return lines;
  const FileText read = readWholeFile(file, kLargestSettings, "a settings file");
  if (!read.text) return lines;
  std::istringstream in(*read.text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

std::optional<Language> rememberedLanguage(const std::filesystem::path& file) {
  std::optional<Language> language;
  // The last language line wins, even when its value is unknown: "language=fr" followed by
  // "language=de" gives no language.
  for (const std::string& line : settingsLines(file))
    if (line.rfind(kLanguageKey, 0) == 0)
      language = languageNamed(std::string_view(line).substr(kLanguageKey.size()));
  return language;
}

std::optional<std::string> rememberLanguage(const std::filesystem::path& file,
                                            Language language) {
  if (file.empty()) return std::string("no home folder is known");
  std::string text;
  // Lines with other settings are kept in their order; every old language line is dropped and a
  // single new one goes at the end.
  for (const std::string& line : settingsLines(file))
    if (line.rfind(kLanguageKey, 0) != 0) text += line + "\n";
  text += std::string(kLanguageKey) + std::string(languageName(language)) + "\n";
  // An error here is ignored because a missing folder makes the write below fail, and that reports
  // the reason.
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  return writeFileSafely(file, text);
}

// Removes the option from args, so that later parsing does not meet it. On an error args is left
// untouched, and when the option is repeated the last one counts.
LanguageOption takeLanguageOption(std::vector<std::string>& args) {
  LanguageOption option;
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string value;
    if (args[i] == "--lang") {
      if (i + 1 == args.size()) {
        option.error = "--lang needs a language: en or fr";
        return option;
      }
      // The next argument is taken as the value whatever it looks like, so "--lang --import" is
      // refused for the language '--import'.
      value = args[++i];
    } else if (args[i].rfind("--lang=", 0) == 0) {
      value = args[i].substr(7);
    } else {
      rest.push_back(args[i]);
      continue;
    }
    option.chosen = languageNamed(value);
    if (!option.chosen) {
      option.error = "--lang takes en or fr, not '" + value + "'";
      return option;
    }
  }
  args = std::move(rest);
  return option;
}

// The two settings must change together: tr goes through the translator, while trCommandLine,
// trNaming and trf also ask for the current language.
void useLanguage(Language language) {
  current() = language;
  if (language == Language::French)
    platform::setTranslator(
        [](std::string_view text) { return Catalogue::french().translate(text); });
  else
    platform::setTranslator({});
}

Language currentLanguage() { return current(); }

namespace {

// The names to quote in a message, longest first (a name within another is not taken
// for it); a name with a quote of its own is left as it is.
std::vector<std::string> quotableNames(const std::vector<std::string>& names) {
  std::vector<std::string> longestFirst;
  for (const std::string& name : names)
    if (!name.empty() && name.find('"') == std::string::npos) longestFirst.push_back(name);
  // A dot does not count as part of a word, so of "/a/draws" and "/a/draws.txt" the shorter would
  // match inside the longer if it were tried first.
  std::sort(longestFirst.begin(), longestFirst.end(),
            [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  return longestFirst;
}

bool inWord(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'; }

// The name of `names` that `message` holds at `at` as a word of its own, or nullptr.
const std::string* nameAt(std::string_view message, size_t at, const std::vector<std::string>& names) {
  if (at > 0 && inWord(message[at - 1])) return nullptr;
  for (const std::string& name : names) {
    const size_t end = at + name.size();
    // The character after the name must not continue a word: "draws" is not found in "draws2", but
    // it is found before a colon or a full stop.
    if (message.substr(at, name.size()) == name && (end == message.size() || !inWord(message[end])))
      return &name;
  }
  return nullptr;
}

}  // namespace

// Quotes the changing parts and then asks for the translation of the result. For example, --lang
// takes en or fr, not 'de' becomes "--lang" takes en or fr, not "de".
std::string trCommandLine(std::string_view message, const std::vector<std::string>& names) {
  if (current() != Language::French) return std::string(message);
  const std::vector<std::string> files = quotableNames(names);
  std::string quoted;
  size_t i = 0;
  if (message.starts_with("--")) {  // the option the mistake is about
    // find gives npos, the largest size_t, when there is no match, so the message's own size is
    // the limit when neither mark occurs.
    const size_t end = std::min({message.find(' '), message.find(':'), message.size()});
    quoted = '"' + std::string(message.substr(0, end)) + '"';
    i = end;
  }
  while (i < message.size()) {
    const std::string_view rest = message.substr(i);
    // Tried before the other patterns, so a path holding blanks or an apostrophe is quoted as a
    // whole.
    if (const std::string* file = nameAt(message, i, files)) {
      quoted += '"' + *file + '"';
      i += file->size();
      continue;
    }
    // A single quote opens a value only at the start of a word; the apostrophe in "server's" is
    // copied as it is.
    const bool wordStart = i == 0 || message[i - 1] == ' ';
    size_t close = std::string_view::npos;
    size_t skip = 0;
    if (wordStart && rest.starts_with('\'')) {
      close = message.find('\'', i + 1);
      skip = 1;
    } else if (rest.starts_with("(try ")) {
      quoted += "(try ";
      i += 5;
      close = message.find(')', i);
    } else if (rest.starts_with(" needs ") && message.find(' ', i + 7) == std::string_view::npos) {
      quoted += " needs ";
      i += 7;
      close = message.size();
    }
    if (close == std::string_view::npos) {
      quoted += message[i++];
      continue;
    }
    // skip is 1 for a value in single quotes, which drops both of them. It is 0 otherwise, so the
    // bracket that closes "(try " is left for the next round to copy.
    quoted += '"' + std::string(message.substr(i + skip, close - i - skip)) + '"';
    i = close + skip;
  }
  const std::string shown = tr(quoted);
  // An unchanged text means no translation was found, so the message is tried without the added
  // quotes, which the user should not see.
  return shown == quoted ? tr(message) : shown;
}

std::string translatedLines(std::string_view text) {
  std::string out;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    out += tr(text.substr(start, end - start));
    // Only a line break that was there is written, so a text without a final one does not gain it.
    if (end < text.size()) out += '\n';
    start = end + 1;
  }
  return out;
}

TranslatedLinesBuffer::int_type TranslatedLinesBuffer::overflow(int_type c) {
  // Called with eof there is no character to store; not_eof gives a value that does not read as a
  // failure.
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  if (traits_type::to_char_type(c) == '\n') {
    target_ << trCommandLine(line_) << '\n';
    line_.clear();
  } else {
    line_ += traits_type::to_char_type(c);
  }
  return c;
}

int TranslatedLinesBuffer::sync() {
  // A line not yet ended is translated as it stands, and what follows counts as a new line. A
  // flush in the middle of a message would thus split it into two texts to look up.
  if (!line_.empty()) target_ << trCommandLine(line_);
  line_.clear();
  target_.flush();
  return 0;
}

std::string tr(std::string_view english) { return platform::tr(english); }

// Quotes only the given names, unlike trCommandLine, so single quotes and option names in the
// message stay as they are.
std::string trNaming(std::string_view message, const std::vector<std::string>& names) {
  if (current() != Language::French) return std::string(message);
  const std::vector<std::string> files = quotableNames(names);
  std::string quoted;
  for (size_t i = 0; i < message.size();) {
    if (const std::string* file = nameAt(message, i, files)) {
      quoted += '"' + *file + '"';
      i += file->size();
    } else {
      quoted += message[i++];
    }
  }
  std::string shown = tr(quoted);
  return shown == quoted ? std::string(message) : shown;
}

std::string trf(std::string_view english, const std::vector<std::string>& args) {
  const std::string pattern = current() == Language::French && Catalogue::french().find(english)
                                  ? *Catalogue::french().find(english)
                                  : std::string(english);
  std::string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    // %1 to %9 stand for args[0] to args[8]: "%1 of %2" with "3" and "49" gives "3 of 49". A
    // number without an argument stays as written. Inserted text is not scanned again, so a %
    // inside an argument is harmless, and a translation may use the arguments in another order.
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
        pattern[i + 1] <= '9' && static_cast<size_t>(pattern[i + 1] - '1') < args.size()) {
      out += args[static_cast<size_t>(pattern[i + 1] - '1')];
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

}  // namespace kv::app
