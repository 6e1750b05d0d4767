// The draws file: the archive as CSV text, one draw a line, oldest first, and back.
// Only text here; reading and writing the file is the application's business.
//
//   date,n1,n2,n3,n4,n5,n6,bonus
//   1982-06-12,3,11,12,14,41,43,13
//   ...
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Calendar.h"
#include "core/DrawRecord.h"
#include "core/TextLines.h"

namespace kv::core {

inline constexpr std::string_view kDrawsFileHeader = "date,n1,n2,n3,n4,n5,n6,bonus";

// What is wrong with a draws file, and where: line is the file's line number, 1 = header.
struct DrawsFileError {
  int line = 0;
  std::string reason;
  std::string text() const { return "line " + std::to_string(line) + ": " + reason; }
};

struct ParsedDraws {
  std::vector<DrawRecord> records;      // empty when error is set
  std::optional<DrawsFileError> error;  // the first fault found
};

// Accepts exactly the files whose dates follow the game's schedule from the first draw
// without a gap, whose lines hold seven distinct numbers 1..49, and which hold from
// kBuiltInArchiveCount to kMaxArchiveCount draws. CRLF line ends, a missing final line end,
// blank lines at the end and a leading UTF-8 byte order mark are accepted; blanks around a
// field are ignored.
ParsedDraws parseDrawsFile(std::string_view text);

// The file for `records` (numbers in stored order); parseDrawsFile gives them back.
std::string serializeDrawsFile(const std::vector<DrawRecord>& records);

// A field holding a number 1..49, or the reason it does not ("a number is missing", ...).
std::optional<std::string> parseLotteryNumber(std::string_view field, std::uint8_t& number);

// The lines of a file of one header line and lines of values, the way both of the
// program's CSV files are read: the header must be exactly `header`, control bytes in it
// and blank lines are faults (blank lines at the end excepted, where an editor may leave
// them). Each value line is handed out as it is: whether it holds only text is for the
// reader of its values to check (nonTextReason) before it judges anything else.
class ValueLines {
 public:
  ValueLines(std::string_view text, std::string_view header);
  // The next value line; false at the end of the file or at a fault, which error() holds.
  bool next(std::string_view& line) {
    if (error_) return false;
    while (lines_.next(line)) {
      // The common case first: a line of the body that starts with something else than a
      // blank, with no blank line before it.
      const bool plain = lines_.number() > 1 && firstBlankLine_ == 0 && !line.empty() &&
                         line.front() != ' ' && line.front() != '\t';
      if (plain) return true;
      switch (judge(line)) {
        case Judged::ValueLine: return true;
        case Judged::Skipped: break;
        case Judged::Fault: return false;
      }
    }
    return false;
  }
  // The 1-based line number of the line next() handed out last.
  int number() const { return lines_.number(); }
  const std::optional<DrawsFileError>& error() const { return error_; }

 private:
  enum class Judged { ValueLine, Skipped, Fault };
  // Any line but the common one: the header, blank lines, a line after blank lines.
  Judged judge(std::string_view line);

  TextLines lines_;
  std::string_view header_;
  int firstBlankLine_ = 0;  // of the blank lines since the last value line; 0: none
  std::optional<DrawsFileError> error_;
};

// A piece of a file as a message shows it: quoted, and cut after 30 characters.
std::string quoted(std::string_view text);
// A control character or a byte outside ASCII means a line is not text at all (binary
// data, another encoding): the reason to give rather than quote it.
std::optional<std::string> nonTextReason(std::string_view line);

// The draw schedule: the date of 0-based archive index `index` as YYYY-MM-DD.
std::string archiveDrawDate(int index);

}  // namespace kv::core
