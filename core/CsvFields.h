// The fields of one line of a CSV file, split in place: each field is a view of the line
// without the blanks around it, so that splitting a line allocates nothing. Where quotes
// are honoured a field may stand in double quotes ("" inside them is one quote); such a
// field is a view of the text between its quotes, or of the splitter's own copy when it
// holds a doubled quote (that copy is reused from line to line).
#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/TextLines.h"

namespace kv::core {

class CsvFields {
 public:
  enum class Quotes { Plain, Honoured };
  // More fields than this are counted but not kept: no file the program reads has as many.
  static constexpr size_t kMostKept = 16;

  explicit CsvFields(Quotes quotes) : quotes_(quotes) {}

  // Splits `line`, whose fields and their views last until the next split. False when a
  // quoted field is not well formed; reason() then says how.
  bool split(std::string_view line);
  // Every field of the line, kept or not.
  size_t size() const { return count_; }
  // Field k, for k below both size() and kMostKept.
  std::string_view operator[](size_t k) const { return kept_[k]; }
  const char* reason() const { return reason_; }

 private:
  bool fail(const char* reason) {
    reason_ = reason;
    return false;
  }
  void keep(std::string_view field) {
    if (count_ < kMostKept) kept_[count_] = field;
    ++count_;
  }
  // A quoted field at the start of `rest`, which goes past its closing quote.
  bool takeQuoted(std::string_view& rest);

  Quotes quotes_;
  std::array<std::string_view, kMostKept> kept_{};
  size_t count_ = 0;
  const char* reason_ = nullptr;
  std::string unquoted_;  // the quoted fields of the current line that held a doubled quote
};

}  // namespace kv::core
