// The language of the program: English as written, or French through the catalogue built
// in. Chosen by --lang, else the choice remembered from the main window's menu, else the
// environment (the first of LANGUAGE, LC_ALL, LC_MESSAGES, LANG that is set).
#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace kv::app {

enum class Language { English, French };

// "en" or "fr"; nullopt for anything else.
std::optional<Language> languageNamed(std::string_view name);
std::string_view languageName(Language language);

// French when the first of the variables that is set and not empty begins with "fr".
Language languageOfEnvironment(const std::function<const char*(const char*)>& getenv);

// The settings file: $XDG_CONFIG_HOME/korvalen/settings, else ~/.config/korvalen/settings
// (empty when neither is known).
std::filesystem::path settingsFile();
// The language remembered in `file` ("language=fr"); nullopt when none is.
std::optional<Language> rememberedLanguage(const std::filesystem::path& file);
// Remembers it, keeping the file's other lines; the reason when it could not be written.
std::optional<std::string> rememberLanguage(const std::filesystem::path& file, Language language);

// Takes every "--lang X" and "--lang=X" out of `args`; the language named last, or the
// mistake in the words of the command line.
struct LanguageOption {
  std::optional<Language> chosen;
  std::string error;
};
LanguageOption takeLanguageOption(std::vector<std::string>& args);

// Every text from now on in this language.
void useLanguage(Language language);
Language currentLanguage();

// The program's texts in the current language: the translation of `english`, and that of a
// pattern with %1, %2... filled in with `args` (as written: the caller formats numbers).
std::string tr(std::string_view english);
std::string trf(std::string_view english, const std::vector<std::string>& args);
// A message naming files or folders as the user wrote them: each name kept as it is (in
// French quotes), the rest translated.
std::string trNaming(std::string_view message, const std::vector<std::string>& names);
// A message of the command line in the current language: what the user typed (the option
// it begins with, 'quoted' words, the value an option needs, the "try" advice, the files
// in `names`) kept as it is.
std::string trCommandLine(std::string_view message, const std::vector<std::string>& names = {});
// A text of many lines (a --help), each line translated on its own.
std::string translatedLines(std::string_view text);

// A stream buffer that writes each line written to it to `target` as a message of the
// command line in the current language (what the user typed kept as written): the
// messages of code that only knows a stream, as the headless run's about its script.
class TranslatedLinesBuffer : public std::streambuf {
 public:
  explicit TranslatedLinesBuffer(std::ostream& target) : target_(target) {}
  ~TranslatedLinesBuffer() override { sync(); }

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  std::ostream& target_;
  std::string line_;
};

}  // namespace kv::app
