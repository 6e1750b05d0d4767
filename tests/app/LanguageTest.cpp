// The language of the program: how it is chosen and remembered, and how a text finds its
// French through the catalogue (exactly, framed by blanks, or as a pattern of its dates
// and numbers).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/Catalogue.h"
#include "app/Language.h"
#include "platform/Translate.h"

namespace kv::app {
namespace {

namespace fs = std::filesystem;

// The cases fix the order of precedence: LANGUAGE goes before LC_ALL and LANG, LC_ALL before LANG,
// and LC_MESSAGES before LANG. A variable that is set but empty is passed over, and of a list such
// as fr:en the first entry counts. With nothing set, or with the C locale, the language is
// English.
TEST(LanguageChoice, TheFirstVariableSetDecides) {
  struct Case {
    std::map<std::string, std::string> env;
    Language expected;
  };
  const Case cases[] = {
      {{}, Language::English},
      {{{"LANG", "fr_CA.UTF-8"}}, Language::French},
      {{{"LANG", "en_CA.UTF-8"}}, Language::English},
      {{{"LANG", "C"}}, Language::English},
      {{{"LC_ALL", "fr_FR"}, {"LANG", "en_US"}}, Language::French},
      {{{"LANGUAGE", "en"}, {"LC_ALL", "fr_CA"}}, Language::English},
      {{{"LANGUAGE", "fr:en"}, {"LANG", "en_US"}}, Language::French},
      {{{"LANGUAGE", ""}, {"LC_MESSAGES", "fr_BE"}, {"LANG", "en_US"}}, Language::French},
      {{{"LC_MESSAGES", "en_GB"}, {"LANG", "fr_CA"}}, Language::English},
  };
  for (const Case& c : cases) {
    // The lookup stands in for getenv and, like it, gives null for an unset variable, so the real
    // environment of the test run plays no part. The returned pointer stays valid because it
    // points into the case's own map.
    const Language got = languageOfEnvironment([&](const char* name) -> const char* {
      const auto found = c.env.find(name);
      return found == c.env.end() ? nullptr : found->second.c_str();
    });
    EXPECT_EQ(got, c.expected) << (c.env.empty() ? "" : c.env.begin()->second);
  }
}

// Both spellings, "--lang fr" and "--lang=fr", are taken out wherever they stand, and the other
// arguments keep their order. When the option is repeated the last one wins. An unknown language
// and a missing value are both errors.
TEST(LanguageChoice, TheOptionIsTakenOutOfTheCommandLine) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> rest;
    std::optional<Language> chosen;
    bool error;
  };
  const Case cases[] = {
      {{"report", "expected"}, {"report", "expected"}, std::nullopt, false},
      {{"--lang", "fr", "report", "expected"}, {"report", "expected"}, Language::French, false},
      {{"check", "1", "--lang=en"}, {"check", "1"}, Language::English, false},
      {{"--lang", "fr", "--lang", "en"}, {}, Language::English, false},
      {{"--lang", "de"}, {}, std::nullopt, true},
      {{"--lang"}, {}, std::nullopt, true},
  };
  for (Case c : cases) {
    // takeLanguageOption changes the vector it is given, so it works on a copy and c.args[0] can
    // still label a failure. Each case therefore needs at least one argument.
    std::vector<std::string> args = c.args;
    const LanguageOption option = takeLanguageOption(args);
    EXPECT_EQ(!option.error.empty(), c.error) << c.args[0];
    // After an error, neither the remaining arguments nor the choice is checked.
    if (c.error) continue;
    EXPECT_EQ(args, c.rest);
    EXPECT_EQ(option.chosen, c.chosen);
  }
}

TEST(LanguageChoice, TheSettingsFileRemembersTheLanguageAndKeepsItsOtherLines) {
  // The process id keeps test runs at the same time apart, and the removal clears what an earlier
  // process with the same id may have left.
  const fs::path folder = fs::temp_directory_path() / ("kv-language-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  const fs::path file = folder / "korvalen" / "settings";
  // A settings file that does not exist means that no language is remembered; it is not an error.
  EXPECT_EQ(rememberedLanguage(file), std::nullopt);
  // An empty result means success. The folder "korvalen" does not exist yet, so remembering has to
  // create it along with the file.
  ASSERT_EQ(rememberLanguage(file, Language::French), std::nullopt);
  EXPECT_EQ(rememberedLanguage(file), Language::French);
  {
    // Appended after the language line that is already there, which makes the order in the check
    // below meaningful.
    std::ofstream(file, std::ios::app) << "other=kept\n";
  }
  ASSERT_EQ(rememberLanguage(file, Language::English), std::nullopt);
  EXPECT_EQ(rememberedLanguage(file), Language::English);
  std::ifstream in(file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The old language line is gone and the new one stands at the end, after the line that was kept.
  // Exactly one language line remains, so a change of language does not pile up entries.
  EXPECT_EQ(text, "other=kept\nlanguage=en\n");
  {
    // Opening without append empties the file first, leaving an unknown code as its only line.
    // That reads as no choice at all.
    std::ofstream(file) << "language=xx\n";
  }
  EXPECT_EQ(rememberedLanguage(file), std::nullopt);
  fs::remove_all(folder);
}

TEST(FrenchCatalogue, IsBuiltInAndSwitchesEveryText) {
  EXPECT_GT(Catalogue::french().size(), 0u);
  // This entry is the name of the other language: the English program shows "Français" and the
  // French one shows "English". It therefore shows at once which language is in force.
  ASSERT_NE(Catalogue::french().find("Français"), nullptr);
  useLanguage(Language::French);
  EXPECT_EQ(platform::tr("Français"), "English");
  // The language is shared by the whole process, so it is set back to English for the tests that
  // follow.
  useLanguage(Language::English);
  EXPECT_EQ(platform::tr("Français"), "Français");
  EXPECT_FALSE(platform::translating());
}

// A catalogue made by hand in the .mo layout msgfmt writes (little-endian).
std::string moOf(const std::vector<std::pair<std::string, std::string>>& entries) {
  // Appends the lowest byte first, whatever the byte order of the machine: 28 becomes the bytes 1c
  // 00 00 00.
  auto word = [](std::string& out, uint32_t w) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((w >> (8 * i)) & 0xff);
  };
  const uint32_t n = static_cast<uint32_t>(entries.size());
  std::string head, tables, strings;
  // The header is seven words of four bytes, 28 in all. Two tables follow with eight bytes for
  // each entry, a length and an offset, and then the strings. With one entry the tables start at
  // 28 and 36 and the strings at 44.
  const uint32_t originals = 28, translations = originals + 8 * n, data = translations + 8 * n;
  std::vector<std::pair<uint32_t, uint32_t>> idAt, textAt;
  uint32_t at = data;
  // Offsets count from the start of the file. The stored length leaves out the closing zero byte,
  // but `at` steps over it: "Exit" at 44 has length 4, so the next string starts at 49.
  for (const auto& [id, text] : entries) {
    idAt.push_back({static_cast<uint32_t>(id.size()), at});
    strings += id + '\0';
    at += static_cast<uint32_t>(id.size()) + 1;
  }
  // The translations follow after all the originals, so `at` simply carries on. Both loops must
  // run over the entries in the same order, because an original and its translation are matched by
  // their position in the two tables.
  for (const auto& [id, text] : entries) {
    textAt.push_back({static_cast<uint32_t>(text.size()), at});
    strings += text + '\0';
    at += static_cast<uint32_t>(text.size()) + 1;
  }
  // The words of the header in order: the magic number of .mo files, the format revision, the
  // number of entries, the offsets of the two tables, and a size and offset of zero because there
  // is no hash table. Entries are written in the order given, not sorted.
  word(head, 0x950412de);
  word(head, 0);
  word(head, n);
  word(head, originals);
  word(head, translations);
  word(head, 0);
  word(head, 0);
  // The comma operator runs its left side first, so each pair is written as length, then offset.
  for (auto [length, offset] : idAt) word(tables, length), word(tables, offset);
  for (auto [length, offset] : textAt) word(tables, length), word(tables, offset);
  return head + tables + strings;
}

TEST(FrenchCatalogue, FindsTextsExactlyFramedOrAsPatterns) {
  // The entry with the empty original is the catalogue's own header, which names the character
  // set. "Untranslated" has an empty translation and must behave like a text that is missing. The
  // French texts are written with ordinary blanks before colons and inside guillemets; the
  // expected results have no-break spaces there.
  const auto catalogue = Catalogue::fromMo(moOf({
      {"", "Content-Type: text/plain; charset=UTF-8\n"},
      {"Exit", "Quitter"},
      {"Number:", "Numéro :"},
      {"See", "Voir « Quitter »"},
      {"Past %1 Years - %2 Draws", "%1 dernières années - %2 tirages"},
      {"Added %1 draws, %2 to %3.", "%1 tirages ajoutés, du %2 au %3."},
      {"p = %1", "p = %1"},
      {"%1 is not a date.", "%1 n'est pas une date."},
      {"In %1 of periods.", "Dans %1 des périodes."},
      {"less than %1 %", "moins de %1 %"},
      {"cannot read %1: %2", "impossible de lire %1 : %2"},
      {"Is a directory", "c'est un dossier"},
      {"%1; nothing was imported", "%1; rien n'a été importé"},
      {"%1 is not a number", "%1 n'est pas un nombre"},
      {"The file %1 is damaged at line %2: %3", "Le fichier %1 est endommagé à la ligne %2 : %3"},
      {"Untranslated", ""},
  }));
  ASSERT_TRUE(catalogue);
  struct Case {
    std::string english, french;
  };
  // What fills a pattern is translated as well: in "In less than 1 % of periods." the pattern "In
  // %1 of periods." takes "less than 1 %", which has an entry of its own. Long dates become French
  // and decimal points become commas, but an ISO date and "40%" stay as they are. The split
  // literal before "32 juin" is needed because a hex escape would otherwise take in the digits 3
  // and 2.
  const Case cases[] = {
      {"Exit", "Quitter"},
      {"  Exit ", "  Quitter "},
      {"Number:", "Numéro\xC2\xA0:"},
      {"See", "Voir «\xC2\xA0Quitter\xC2\xA0»"},
      {"Past 2 Years - 208 Draws", "2 dernières années - 208 tirages"},
      {"Added 3 draws, Saturday June 12, 1982 to Wednesday November  4, 2026.",
       "3 tirages ajoutés, du samedi 12 juin 1982 au mercredi 4 novembre 2026."},
      {"Saturday June 12, 1982", "samedi 12 juin 1982"},
      {"  Tuesday February 1, 1983  ", "  mardi 1er février 1983  "},
      {"p = 0.012", "p = 0,012"},
      {"\"32 juin\" is not a date.", "\xC2\xAB\xC2\xA0" "32 juin\xC2\xA0\xC2\xBB n'est pas une date."},
      {"In less than 1 % of periods.", "Dans moins de 1\xC2\xA0% des périodes."},
      {"12.5", "12,5"},
      {"95 %", "95\xC2\xA0%"},
      {"40%", "40%"},
      {"1982-06-12", "1982-06-12"},
      // Composed of parts, each found on its own; a separator inside quotes is no separator.
      {"cannot read \"a: b\": Is a directory",
       "impossible de lire «\u00A0a: b\u00A0»\u00A0: c'est un dossier"},
      {"cannot read \"x\": Is a directory; nothing was imported",
       "impossible de lire «\u00A0x\u00A0»\u00A0: c'est un dossier; rien n'a été importé"},
      {"The file \"f\" is damaged at line 5: \"a1\" is not a number.",
       "Le fichier «\u00A0f\u00A0» est endommagé à la ligne 5\u00A0: «\u00A0a1\u00A0» n'est pas un nombre."},
      {"cannot read \"x\": Some new error", "cannot read \"x\": Some new error"},
      {"Untranslated", "Untranslated"},
      {"Nothing like it", "Nothing like it"},
  };
  for (const Case& c : cases) EXPECT_EQ(catalogue->translate(c.english), c.french) << c.english;
  // The set must match exactly, so it also shows that plain dates and numbers are not counted as
  // misses. A miss is recorded with its quoted name replaced by %1, so the same message about
  // different files gives one entry. This check has to come before the next call, which adds
  // another miss.
  EXPECT_EQ(catalogue->misses(), (std::set<std::string>{"Untranslated", "Nothing like it",
                                                         "cannot read %1: Some new error"}));
  // Numbers are replaced in the same way, so 12 is recorded as %1.
  catalogue->translate("Nothing like 12 of it");
  EXPECT_TRUE(catalogue->misses().count("Nothing like %1 of it"));
}

// The files' messages, composed of the program's parts and the system's reasons, in the
// catalogue built in: French with the names as written, and as they were in English.
TEST(FrenchCatalogue, FilesMessagesAreComposedInFrenchWithTheirNamesAsWritten) {
  // The names are handed over apart from the message because the English text does not quote them.
  // In French each one appears between guillemets, unchanged.
  struct Case {
    std::string english;
    std::vector<std::string> names;
    std::string french;
  };
  // Names are awkward on purpose. "/h/.d.csv.lock" contains the other name "d.csv" and must still
  // be quoted as a whole, and "GDK_SCALE=1.5" keeps its point although a number 1.5 in a text
  // would become 1,5. Reasons can be nested: "Permission denied" sits inside the lock file's
  // reason, which sits inside the message, and each level is translated. If one reason is unknown,
  // the whole message stays English, so no sentence mixes the two languages.
  const Case cases[] = {
      {"x.csv, line 2: 2026-11-04 would be draw 32768, more than the 32767 draws the program can "
       "hold; nothing was imported",
       {"x.csv"},
       "«\u00A0x.csv\u00A0», ligne 2\u00A0: le 2026-11-04 serait le tirage 32768, plus que les "
       "32767 tirages que le programme peut garder; rien n'a été importé"},
      {"The draws file /h/d.csv cannot be read: Permission denied.", {"/h/d.csv"},
       "Le fichier des tirages «\u00A0/h/d.csv\u00A0» ne peut pas être lu\u00A0: permission refusée."},
      {"The tickets file /h/t.csv is damaged at line 4: expected 6 numbers but found 5 fields. The "
       "Ticket Checker starts with no lines; the file is kept and will be moved aside before lines "
       "are saved.",
       {"/h/t.csv"},
       "Le fichier des billets «\u00A0/h/t.csv\u00A0» est endommagé à la ligne 4\u00A0: 6 numéros "
       "étaient attendus, mais la ligne a 5 champs. Le vérificateur de billets part sans grille; le "
       "fichier est gardé et sera mis de côté avant l'enregistrement des grilles."},
      {"The draws file d.csv is in use by another Korvalen run (an import or a headless run). This "
       "window shows the draws as they were when it opened and saves nothing; start Korvalen again "
       "when that run has ended to enter draws.",
       {"d.csv"},
       "Le fichier des tirages «\u00A0d.csv\u00A0» est utilisé par une autre exécution de Korvalen "
       "(une importation ou une exécution sans affichage). Cette fenêtre montre les tirages tels "
       "qu'ils étaient à son ouverture et n'enregistre rien; relancez Korvalen quand cette "
       "exécution sera finie pour entrer des tirages."},
      // A window's save failures, however many reasons they give.
      {"Could not save the draws to /h/d.csv: it is a folder, not a file of draws", {"/h/d.csv"},
       "Impossible d'enregistrer les tirages dans «\u00A0/h/d.csv\u00A0»\u00A0: c'est un dossier, "
       "pas un fichier de tirages"},
      {"Could not save the lines to t.csv: No space left on device; the damaged file was left where "
       "it is",
       {"t.csv"},
       "Impossible d'enregistrer les grilles dans «\u00A0t.csv\u00A0»\u00A0: plus d'espace libre "
       "sur le périphérique; le fichier endommagé est resté à sa place"},
      {"Could not save the draws to d.csv: it was changed by another program after Korvalen read "
       "it; start Korvalen again to read the file as it is now",
       {"d.csv"},
       "Impossible d'enregistrer les tirages dans «\u00A0d.csv\u00A0»\u00A0: un autre programme "
       "l'a modifié après que Korvalen l'a lu; relancez Korvalen pour lire le fichier tel qu'il "
       "est maintenant"},
      {"Could not save the draws to d.csv: it could not be kept aside (Permission denied)",
       {"d.csv"},
       "Impossible d'enregistrer les tirages dans «\u00A0d.csv\u00A0»\u00A0: il n'a pas pu être "
       "mis de côté (permission refusée)"},
      // A reason in parentheses, itself with one.
      {"The draws file d.csv cannot be locked (the lock file /h/.d.csv.lock cannot be opened "
       "(Permission denied)), so Korvalen could not be sure to be its only writer. This window "
       "shows the draws and saves nothing.",
       {"d.csv", "/h/.d.csv.lock"},
       "Le fichier des tirages «\u00A0d.csv\u00A0» ne peut pas être verrouillé (le fichier de "
       "verrou «\u00A0/h/.d.csv.lock\u00A0» ne peut pas être ouvert (permission refusée))\u00A0: "
       "Korvalen ne peut donc pas être sûr d'en être le seul rédacteur. Cette fenêtre montre les "
       "tirages et n'enregistre rien."},
      {"The draws file d.csv cannot be locked (the lock file /h/.d.csv.lock is a FIFO), so Korvalen "
       "could not be sure to be its only writer. This window shows the draws and saves nothing.",
       {"d.csv", "/h/.d.csv.lock"},
       "Le fichier des tirages «\u00A0d.csv\u00A0» ne peut pas être verrouillé (le fichier de "
       "verrou «\u00A0/h/.d.csv.lock\u00A0» est une FIFO)\u00A0: Korvalen ne peut donc pas être "
       "sûr d'en être le seul rédacteur. Cette fenêtre montre les tirages et n'enregistre rien."},
      {"Korvalen is open on the draws file d.csv in another window, which could not be brought to "
       "the front (it does not answer). This window shows the draws and saves nothing.",
       {"d.csv"},
       "Korvalen est ouvert sur le fichier des tirages «\u00A0d.csv\u00A0» dans une autre fenêtre, "
       "qui n'a pas pu être amenée au premier plan (elle ne répond pas). Cette fenêtre montre les "
       "tirages et n'enregistre rien."},
      {"The draws file d.csv cannot be locked (Some new reason), so Korvalen could not be sure to "
       "be its only writer. This window shows the draws and saves nothing.",
       {"d.csv"},
       "The draws file d.csv cannot be locked (Some new reason), so Korvalen could not be sure to "
       "be its only writer. This window shows the draws and saves nothing."},
      // Two draws' numbers in one message.
      {"Saturday December 14, 1996 is stored as 5 12 19 26 33 40, bonus 44, but the published draw "
       "of that day is 14 15 32 38 40 46, bonus 3. Nothing was added, and the draws file was left "
       "as it is.",
       {},
       "Le tirage du samedi 14 décembre 1996 est conservé comme 5 12 19 26 33 40, complémentaire "
       "44, mais le tirage publié de ce jour est 14 15 32 38 40 46, complémentaire 3. Rien n'a été "
       "ajouté, et le fichier des tirages est resté tel quel."},
      // The desktop's notes on its scale, the setting as written.
      {"GDK_SCALE=1.5 is not a whole number from 1 to 8; it is passed over", {"GDK_SCALE=1.5"},
       "«\u00A0GDK_SCALE=1.5\u00A0» n'est pas un nombre entier de 1 à 8; ce réglage est ignoré"},
      {"--scale 4 does not fit the 1366 x 740 screen area; using scale 1", {"--scale 4"},
       "«\u00A0--scale 4\u00A0» ne tient pas dans la zone d'écran de 1366 x 740; l'échelle 1 est "
       "utilisée"},
      // A reason the catalogue does not know: the whole message as it is.
      {"cannot read x.csv: Some new reason", {"x.csv"}, "cannot read x.csv: Some new reason"},
  };
  for (const Case& c : cases) {
    // The language is switched within each case, so the loop ends in English and leaves the shared
    // setting as the other tests expect it.
    useLanguage(Language::French);
    EXPECT_EQ(trNaming(c.english, c.names), c.french) << c.english;
    useLanguage(Language::English);
    // In English the message comes back exactly as it went in, with no quotes added around the
    // names.
    EXPECT_EQ(trNaming(c.english, c.names), c.english);
  }
}

TEST(FrenchCatalogue, BytesThatAreNoCatalogueAreRefused) {
  std::string good = moOf({{"Exit", "Quitter"}});
  EXPECT_TRUE(Catalogue::fromMo(good));
  EXPECT_FALSE(Catalogue::fromMo(""));
  // Forty bytes are enough for the 28-byte header, so it is the wrong magic number that must be
  // noticed here, not the length.
  EXPECT_FALSE(Catalogue::fromMo(std::string(40, 'x')));
  // The whole catalogue has 57 bytes, and the last 8 are "Quitter" with its closing zero. With
  // these cut off, the header and both tables are intact, but the translation's offset, 49, now
  // points at the very end of the data. The reader has to check the strings' positions against the
  // size, not just the header.
  EXPECT_FALSE(Catalogue::fromMo(good.substr(0, good.size() - 8)));  // strings cut short
}

}  // namespace
}  // namespace kv::app
