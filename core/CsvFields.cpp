// Splitting a CSV line: a bare field runs to the next comma; a quoted one to its closing
// quote, after which only blanks may come before the comma.
#include "core/CsvFields.h"

namespace kv::core {

bool CsvFields::split(std::string_view line) {
  count_ = 0;
  reason_ = nullptr;
  unquoted_.clear();
  for (;;) {
    if (quotes_ == Quotes::Honoured) {
      const size_t lead = line.find_first_not_of(" \t");
      line.remove_prefix(lead == std::string_view::npos ? line.size() : lead);
    }
    const bool quoted = quotes_ == Quotes::Honoured && line.starts_with('"');
    if (quoted && !takeQuoted(line)) return false;
    const size_t comma = line.find(',');
    const std::string_view beforeComma = trimBlanks(line.substr(0, comma));
    if (!quoted) {
      keep(beforeComma);
    } else if (!beforeComma.empty()) {
      return fail("a quoted field is followed by more text before the next comma");
    }
    if (comma == std::string_view::npos) return true;
    line.remove_prefix(comma + 1);
  }
}

bool CsvFields::takeQuoted(std::string_view& rest) {
  const size_t start = 1;
  size_t k = start;
  bool doubled = false;
  for (;; ++k) {
    if (k >= rest.size()) return fail("a quoted field is not closed");
    if (rest[k] != '"') continue;
    if (k + 1 < rest.size() && rest[k + 1] == '"') {
      doubled = true;
      ++k;
      continue;
    }
    break;
  }
  const std::string_view inside = rest.substr(start, k - start);
  if (!doubled) {
    keep(inside);
  } else {
    // Enough room for every field of the line at once, so that no earlier view moves.
    if (unquoted_.empty()) unquoted_.reserve(rest.size());
    const size_t from = unquoted_.size();
    for (size_t i = 0; i < inside.size(); ++i) {
      unquoted_ += inside[i];
      if (inside[i] == '"') ++i;
    }
    keep(std::string_view(unquoted_).substr(from));
  }
  rest.remove_prefix(k + 1);
  return true;
}

}  // namespace kv::core
