// The lines of a text file as the user's editor shows them: LF or CRLF line ends, a
// missing final line end, and a leading UTF-8 byte order mark are all taken in stride.
#pragma once
#include <cstring>
#include <string_view>

namespace kv::core {

class TextLines {
 public:
  explicit TextLines(std::string_view text) : rest_(text) {
    if (rest_.starts_with(kByteOrderMark)) rest_.remove_prefix(kByteOrderMark.size());
  }

  // The next line without its line end; false when the text is used up.
  bool next(std::string_view& line) {
    if (rest_.empty()) return false;
    const char* start = rest_.data();
    const auto* end = static_cast<const char*>(std::memchr(start, '\n', rest_.size()));
    size_t length = rest_.size();
    if (end != nullptr) {
      length = static_cast<size_t>(end - start);
      rest_ = std::string_view(end + 1, rest_.size() - length - 1);
    } else {
      rest_ = {};
    }
    if (length > 0 && start[length - 1] == '\r') --length;
    line = std::string_view(start, length);
    ++number_;
    return true;
  }
  // The 1-based number of the line `next` returned last (0 before the first).
  int number() const { return number_; }
  // True when nothing but a byte order mark was there to begin with, or nothing at all.
  bool empty() const { return number_ == 0 && rest_.empty(); }

 private:
  static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  std::string_view rest_;
  int number_ = 0;
};

// The text without the blanks and tabs around it.
inline std::string_view trimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace kv::core
