// A gettext catalogue (the .mo file msgfmt makes from po/fr.po, carried in the program) and
// the translation of a text the program shows through it.
//
// A text is looked up as written; then without its leading and trailing blanks; then as a
// pattern, its dates, numbers, shares in words ("less than 1 %") and quoted texts replaced by
// %1, %2... in order ("Past %1 Years - %2 Draws"),
// which the translation puts back where its language wants them, dates and decimals written
// the French way. A message composed of parts is last taken apart at ": ", "; " or ". ":
// a pattern whose %N (the last or the first) stands for the other side, found on its own;
// or at a reason in parentheses, "(%N)" in the pattern and the reason found on its own. A text of numbers alone is only written the French way (decimal comma, a
// no-break space before %).
#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace kv::app {

class Catalogue {
 public:
  // Reads the .mo bytes; nullopt when they are not a catalogue.
  static std::optional<Catalogue> fromMo(std::string_view bytes);
  // The French catalogue built into the program.
  static const Catalogue& french();

  // The translation of exactly this text, or nullptr.
  const std::string* find(std::string_view english) const;
  // The text to show for `english` (itself when the catalogue has nothing for it).
  std::string translate(std::string_view english) const;
  size_t size() const { return entries_.size(); }

  // Texts with letters that found no translation, for the tests' check that every text
  // the program shows has one.
  const std::set<std::string>& misses() const { return misses_; }
  void clearMisses() const { misses_.clear(); }

 private:
  // The translation of `text` (no blanks around it), unspaced; nullopt when none is found.
  std::optional<std::string> lookup(std::string_view text, int depth) const;

  std::map<std::string, std::string, std::less<>> entries_;
  mutable std::set<std::string> misses_;
};

// Dates and numbers the French way, each alone.
std::string frenchDate(std::string_view weekday, int day, std::string_view month, int year);
std::string frenchNumber(std::string_view number);

}  // namespace kv::app
