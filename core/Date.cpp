// Dates written as YYYY-MM-DD, the one form the draws file, the results files and the
// command line use.
#include "core/Date.h"

namespace kv::core {

namespace {

int digitsValue(std::string_view s) {
  int value = 0;
  for (char ch : s) value = value * 10 + (ch - '0');
  return value;
}

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

std::string isoDate(const Date& date) {
  return std::to_string(date.year()) + "-" + twoDigits(date.month()) + "-" + twoDigits(date.day());
}

std::optional<Date> readIsoDate(std::string_view s) {
  if (s.size() != 10 || s[4] != '-' || s[7] != '-') return std::nullopt;
  for (size_t k : {0, 1, 2, 3, 5, 6, 8, 9})
    if (s[k] < '0' || s[k] > '9') return std::nullopt;
  return Date{digitsValue(s.substr(0, 4)), digitsValue(s.substr(5, 2)), digitsValue(s.substr(8, 2))};
}

}  // namespace kv::core
