#include "app/Catalogue.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <vector>

namespace kv::app {

std::string_view embeddedFrenchMo();  // generated at build time from po/fr.po

namespace {

constexpr std::array<std::string_view, 7> kWeekdays = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 7> kJours = {"dimanche", "lundi",    "mardi", "mercredi",
                                                    "jeudi",    "vendredi", "samedi"};
constexpr std::array<std::string_view, 12> kMonths = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<std::string_view, 12> kMois = {
    "janvier", "février", "mars",      "avril",   "mai",      "juin",
    "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};

uint32_t word(std::string_view bytes, size_t at, bool swapped) {
  uint32_t w = 0;
  std::memcpy(&w, bytes.data() + at, 4);
  if (swapped) w = __builtin_bswap32(w);
  return w;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
}

// The word of `names` that `text` holds at `at`, as its index; -1 if none.
template <size_t N>
int nameAt(std::string_view text, size_t at, const std::array<std::string_view, N>& names) {
  for (size_t i = 0; i < N; ++i)
    if (text.substr(at, names[i].size()) == names[i] &&
        (at + names[i].size() == text.size() || !isLetter(text[at + names[i].size()])))
      return static_cast<int>(i);
  return -1;
}

size_t skipBlanks(std::string_view text, size_t at) {
  while (at < text.size() && text[at] == ' ') ++at;
  return at;
}

// A date written the program's way at `at`: "[Weekday ]Month D, YYYY". Its length and its
// French form, or 0.
size_t dateAt(std::string_view text, size_t at, std::string& french) {
  size_t i = at;
  std::string_view weekday;
  if (const int w = nameAt(text, i, kWeekdays); w >= 0) {
    weekday = kJours[static_cast<size_t>(w)];
    i = skipBlanks(text, i + kWeekdays[static_cast<size_t>(w)].size());
  }
  const int m = nameAt(text, i, kMonths);
  if (m < 0) return 0;
  i = skipBlanks(text, i + kMonths[static_cast<size_t>(m)].size());
  int day = 0;
  const size_t dayStart = i;
  while (i < text.size() && isDigit(text[i]) && i - dayStart < 2) day = day * 10 + (text[i++] - '0');
  if (i == dayStart || i + 1 >= text.size() || text[i] != ',') return 0;
  i = skipBlanks(text, i + 1);
  int year = 0;
  const size_t yearStart = i;
  while (i < text.size() && isDigit(text[i]) && i - yearStart < 4) year = year * 10 + (text[i++] - '0');
  if (i - yearStart != 4 || (i < text.size() && isDigit(text[i]))) return 0;
  french = frenchDate(weekday, day, kMois[static_cast<size_t>(m)], year);
  return i - at;
}

// Shares said in words: each is one argument of the sentence it is in, translated on its own.
constexpr std::array<std::string_view, 3> kShares = {"less than %1 %", "more than %1 %",
                                                     "at most %1 %"};

// A share of kShares at `at`: its length, and its French in `french`; 0 if none.
size_t shareAt(const Catalogue& catalogue, std::string_view text, size_t at, std::string& french) {
  for (const std::string_view share : kShares) {
    const std::string_view lead = share.substr(0, share.find('%'));
    if (text.substr(at, lead.size()) != lead) continue;
    size_t end = at + lead.size();
    const size_t digits = end;
    while (end < text.size() && isDigit(text[end])) ++end;
    if (end == digits || text.substr(end, 2) != " %") continue;
    const std::string* found = catalogue.find(share);
    const std::string number(text.substr(digits, end - digits));
    french = found ? std::string(*found) : std::string(share);
    french.replace(french.find("%1"), 2, number);
    return end + 2 - at;
  }
  return 0;
}

bool isoDateAt(std::string_view text, size_t at) {
  if (at + 10 > text.size() || (at + 10 < text.size() && isDigit(text[at + 10]))) return false;
  for (size_t k = 0; k < 10; ++k)
    if (k == 4 || k == 7 ? text[at + k] != '-' : !isDigit(text[at + k])) return false;
  return true;
}

// The length of a draw's six numbers written with a blank between them ("1 3 6 11 27 47")
// at `at`, or 0: they are one argument, so that a message naming two draws fits a pattern.
size_t sixNumbersAt(std::string_view text, size_t at) {
  size_t i = at;
  for (int n = 0; n < 6; ++n) {
    if (n > 0) {
      if (i >= text.size() || text[i] != ' ') return 0;
      ++i;
    }
    const size_t start = i;
    while (i < text.size() && isDigit(text[i])) ++i;
    if (i == start || i - start > 2) return 0;
  }
  const bool more = i + 1 < text.size() && (text[i] == ' ' || text[i] == '.') && isDigit(text[i + 1]);
  return more || (i < text.size() && isDigit(text[i])) ? 0 : i - at;
}

// `text` with its dates and numbers replaced by %1, %2...; their French forms in `args`.
std::string patternOf(const Catalogue& catalogue, std::string_view text,
                      std::vector<std::string>& args) {
  std::string pattern;
  size_t i = 0;
  while (i < text.size()) {
    std::string date;
    if ((i == 0 || text[i - 1] == ' ') && args.size() < 9) {
      if (const size_t n = shareAt(catalogue, text, i, date); n > 0) {
        args.push_back(date);
        pattern += "%" + std::to_string(args.size());
        i += n;
        continue;
      }
    }
    if ((i == 0 || text[i - 1] == ' ') && args.size() < 9)
      if (const size_t n = sixNumbersAt(text, i); n > 0) {
        args.emplace_back(text.substr(i, n));
        pattern += "%" + std::to_string(args.size());
        i += n;
        continue;
      }
    const bool wordStart = i == 0 || !isLetter(text[i - 1]);
    if (wordStart && args.size() < 9) {
      if (const size_t n = dateAt(text, i, date); n > 0) {
        args.push_back(date);
        pattern += "%" + std::to_string(args.size());
        i += n;
        continue;
      }
    }
    // A quoted text (what the user typed, say) is shown as it is, in French quotes.
    if (text[i] == '"' && args.size() < 9) {
      const size_t close = text.find('"', i + 1);
      if (close != std::string_view::npos) {
        args.push_back("\xC2\xAB " + std::string(text.substr(i + 1, close - i - 1)) + " \xC2\xBB");
        pattern += "%" + std::to_string(args.size());
        i = close + 1;
        continue;
      }
    }
    // A date written as in the files (2026-11-04) stays so.
    if (wordStart && args.size() < 9 && isoDateAt(text, i)) {
      args.emplace_back(text.substr(i, 10));
      pattern += "%" + std::to_string(args.size());
      i += 10;
      continue;
    }
    // A byte written in hexadecimal (0x1F) stays so.
    if (wordStart && args.size() < 9 && text.substr(i, 2) == "0x" && i + 2 < text.size() &&
        std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
      size_t end = i + 2;
      while (end < text.size() && std::isxdigit(static_cast<unsigned char>(text[end]))) ++end;
      args.emplace_back(text.substr(i, end - i));
      pattern += "%" + std::to_string(args.size());
      i = end;
      continue;
    }
    if (isDigit(text[i]) && args.size() < 9) {
      size_t end = i;
      while (end < text.size() && isDigit(text[end])) ++end;
      if (end + 1 < text.size() && text[end] == '.' && isDigit(text[end + 1])) {
        ++end;
        while (end < text.size() && isDigit(text[end])) ++end;
      }
      args.push_back(frenchNumber(text.substr(i, end - i)));
      pattern += "%" + std::to_string(args.size());
      i = end;
      continue;
    }
    pattern += text[i++];
  }
  return pattern;
}

std::string fill(std::string_view translation, const std::vector<std::string>& args) {
  std::string out;
  for (size_t i = 0; i < translation.size(); ++i) {
    if (translation[i] == '%' && i + 1 < translation.size() && translation[i + 1] >= '1' &&
        translation[i + 1] <= '9') {
      const size_t k = static_cast<size_t>(translation[i + 1] - '1');
      if (k < args.size()) {
        out += args[k];
        ++i;
        continue;
      }
    }
    out += translation[i];
  }
  return out;
}

// French typography: a no-break space before "%", ":" and "»" and after "«" where a blank
// is written there.
// A number written right against "%" stays so: its English layout left no room for one.
std::string frenchSpacing(std::string text) {
  static const std::string nbsp = "\xC2\xA0";
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool mark = c == '%' || (c == ':' && i > 0 && text[i - 1] == ' ') ||
                      text.compare(i, 2, "\xC2\xBB") == 0;  // a closing guillemet
    if (c == ' ' && !out.empty() && out.size() >= 2 &&
        out.compare(out.size() - 2, 2, "\xC2\xAB") == 0) {  // after an opening one
      out += nbsp;
      continue;
    }
    if (mark && !out.empty() && out.back() == ' ') {
      out.back() = nbsp[0];
      out += nbsp[1];
    }
    out += c;
  }
  return out;
}

bool hasLetter(std::string_view text) {
  for (char c : text)
    if (isLetter(c)) return true;
  return false;
}

}  // namespace

std::string frenchDate(std::string_view weekday, int day, std::string_view month, int year) {
  std::string out;
  if (!weekday.empty()) out = std::string(weekday) + " ";
  out += day == 1 ? std::string("1er") : std::to_string(day);
  return out + " " + std::string(month) + " " + std::to_string(year);
}

std::string frenchNumber(std::string_view number) {
  std::string out(number);
  for (size_t i = 1; i + 1 < out.size(); ++i)
    if (out[i] == '.' && isDigit(out[i - 1]) && isDigit(out[i + 1])) out[i] = ',';
  return out;
}

std::optional<Catalogue> Catalogue::fromMo(std::string_view bytes) {
  if (bytes.size() < 28) return std::nullopt;
  bool swapped = false;
  if (word(bytes, 0, false) == 0xde120495u)
    swapped = true;
  else if (word(bytes, 0, false) != 0x950412deu)
    return std::nullopt;
  const uint32_t count = word(bytes, 8, swapped);
  const uint32_t originals = word(bytes, 12, swapped);
  const uint32_t translations = word(bytes, 16, swapped);
  auto stringAt = [&](uint32_t table, uint32_t i) -> std::optional<std::string_view> {
    const uint64_t entry = uint64_t{table} + uint64_t{i} * 8;
    if (entry + 8 > bytes.size()) return std::nullopt;
    const uint32_t length = word(bytes, entry, swapped);
    const uint32_t offset = word(bytes, entry + 4, swapped);
    if (uint64_t{offset} + length > bytes.size()) return std::nullopt;
    return bytes.substr(offset, length);
  };
  Catalogue catalogue;
  for (uint32_t i = 0; i < count; ++i) {
    const auto id = stringAt(originals, i);
    const auto text = stringAt(translations, i);
    if (!id || !text) return std::nullopt;
    // The header (empty id), texts with a context and the plural forms are not the
    // program's: it has one form of every text.
    if (id->empty() || id->find('\x04') != std::string_view::npos ||
        id->find('\0') != std::string_view::npos || text->empty())
      continue;
    catalogue.entries_.emplace(std::string(*id), std::string(*text));
  }
  return catalogue;
}

const Catalogue& Catalogue::french() {
  static const Catalogue catalogue = fromMo(embeddedFrenchMo()).value_or(Catalogue{});
  return catalogue;
}

const std::string* Catalogue::find(std::string_view english) const {
  const auto found = entries_.find(english);
  return found == entries_.end() ? nullptr : &found->second;
}

namespace {

// A message the program composes of parts: a reason after "cannot read FILE: ", a sentence
// after another, a refusal before "; nothing was imported".
constexpr std::array<std::string_view, 3> kSeparators = {": ", "; ", ". "};
// How many times a message is taken apart, at most.
constexpr int kSplitDepth = 4;

// Where `text` has a separator outside the quoted texts: its position and the separator.
std::vector<std::pair<size_t, std::string_view>> separatorsOf(std::string_view text) {
  std::vector<std::pair<size_t, std::string_view>> found;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '"') quoted = !quoted;
    if (quoted) continue;
    for (const std::string_view separator : kSeparators)
      if (text.substr(i, separator.size()) == separator) found.emplace_back(i, separator);
  }
  return found;
}

// Where `text` has a text in parentheses after a blank, outside the quoted texts: the
// positions of its "(" and of the ")" that closes it.
std::vector<std::pair<size_t, size_t>> parenthesesOf(std::string_view text) {
  std::vector<std::pair<size_t, size_t>> found;
  bool quoted = false;
  size_t open = 0;
  int depth = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '"') quoted = !quoted;
    if (quoted) continue;
    if (text[i] == '(' && (depth > 0 || (i > 0 && text[i - 1] == ' '))) {
      if (depth++ == 0) open = i;
    } else if (text[i] == ')' && depth > 0 && --depth == 0) {
      found.emplace_back(open, i);
    }
  }
  return found;
}

}  // namespace

std::optional<std::string> Catalogue::lookup(std::string_view text, int depth) const {
  if (const std::string* exact = find(text)) return *exact;
  std::vector<std::string> args;
  const std::string pattern = patternOf(*this, text, args);
  if (!args.empty()) {
    if (const std::string* found = find(pattern)) return fill(*found, args);
    if (!hasLetter(pattern)) return fill(pattern, args);
  }
  if (depth == 0) return std::nullopt;
  // Taken apart: one side a pattern of the catalogue, the other a text found on its own.
  for (const auto& [at, separator] : separatorsOf(text)) {
    const std::string_view head = text.substr(0, at);
    const std::string_view tail = text.substr(at + separator.size());
    std::vector<std::string> headArgs;
    std::string headPattern = patternOf(*this, head, headArgs);
    headPattern += std::string(separator) + "%" + std::to_string(headArgs.size() + 1);
    if (const std::string* found = headArgs.size() < 9 ? find(headPattern) : nullptr)
      if (auto shown = lookup(tail, depth - 1)) {
        headArgs.push_back(std::move(*shown));
        return fill(*found, headArgs);
      }
    std::vector<std::string> tailArgs(1);  // %1 is the head
    const std::string tailPattern = "%1" + std::string(separator) + patternOf(*this, tail, tailArgs);
    if (const std::string* found = find(tailPattern))
      if (auto shown = lookup(head, depth - 1)) {
        tailArgs[0] = std::move(*shown);
        return fill(*found, tailArgs);
      }
  }
  // A reason in parentheses, "X cannot be locked (R), so...": a pattern with %N for it,
  // the reason found on its own.
  for (const auto& [open, close] : parenthesesOf(text)) {
    std::vector<std::string> headArgs;
    std::string outer = patternOf(*this, text.substr(0, open + 1), headArgs);
    outer += "%" + std::to_string(headArgs.size() + 1);
    std::vector<std::string> tailArgs;
    outer += patternOf(*this, text.substr(close), tailArgs);
    if (!tailArgs.empty() || headArgs.size() >= 9) continue;
    if (const std::string* found = find(outer))
      if (auto shown = lookup(text.substr(open + 1, close - open - 1), depth - 1)) {
        headArgs.push_back(std::move(*shown));
        return fill(*found, headArgs);
      }
  }
  // A sentence ends with a period in French too.
  if (text.size() > 1 && text.back() == '.' && text[text.size() - 2] != '.')
    if (auto shown = lookup(text.substr(0, text.size() - 1), depth - 1)) return *shown + ".";
  return std::nullopt;
}

std::string Catalogue::translate(std::string_view english) const {
  if (const std::string* exact = find(english)) return frenchSpacing(*exact);
  const size_t first = english.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::string(english);
  const size_t last = english.find_last_not_of(' ');
  const std::string_view lead = english.substr(0, first);
  const std::string_view trail = english.substr(last + 1);
  const std::string_view core = english.substr(first, last + 1 - first);
  if (const std::optional<std::string> shown = lookup(core, kSplitDepth))
    return std::string(lead) + frenchSpacing(*shown) + std::string(trail);
  if (hasLetter(core)) {
    std::vector<std::string> args;
    const std::string pattern = patternOf(*this, core, args);
    misses_.insert(args.empty() ? std::string(core) : pattern);
  }
  return std::string(english);
}

}  // namespace kv::app
