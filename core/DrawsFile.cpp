// Reading and writing the draws file's text. The reader trusts nothing: every fault is
// reported with its line and a reason a user can act on, and nothing half-read is returned.
// A file is read in one walk over its bytes: the common line (digits, dashes and commas of
// the expected date and seven numbers) is read in place, and only a line that is anything
// else is split into fields to find what is wrong with it, or to read what an editor made
// of it (blanks around the fields, leading zeros).
#include "core/DrawsFile.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "core/CsvFields.h"
#include "core/DrawHistory.h"

namespace kv::core {

namespace {

constexpr int kFieldCount = 1 + kNumbersPerDraw;
constexpr size_t kLongestShown = 30;
constexpr size_t kDateLength = 10;  // YYYY-MM-DD
// Of the common line: a date and seven numbers of one or two digits.
constexpr size_t kShortestDrawLine = kDateLength + 2 * kNumbersPerDraw;
constexpr size_t kLongestDrawLine = kDateLength + 3 * kNumbersPerDraw;

// The dates of the draw schedule in archive order, as YYYY-MM-DD. A date is the last one
// moved on by the days between their half-weeks while that stays within the 28 days every
// month has; otherwise the calendar walks there from the last Saturday's date. Either way a
// date costs as much at the end of a long archive as at its start.
class ScheduleDates {
 public:
  // Moves to the date of archive index 0, then 1, 2, ... on each call.
  void next() {
    const int halfWeek = halfWeekOfArchiveDraw(index_++);
    const int days = dayOfHalfWeek(halfWeek) - dayOfHalfWeek(halfWeek_);
    halfWeek_ = halfWeek;
    if (index_ > 1 && day_ + days <= kDaysOfEveryMonth) {
      day_ += days;
    } else {
      const Date date = dateOfHalfWeek(saturday_, halfWeek - saturdayHalfWeek_);
      day_ = date.day();
      month_ = date.month();
      year_ = date.year();
      putTwoDigits(&text_[0], year_ / 100);
      putTwoDigits(&text_[2], year_ % 100);
      putTwoDigits(&text_[5], month_);
    }
    putTwoDigits(&text_[8], day_);
    if (halfWeek % 2 == 0) {
      saturday_ = {year_, month_, day_};
      saturdayHalfWeek_ = halfWeek;
    }
  }
  // The current date as the draws file writes it (every year of the schedule has four
  // digits: the last draw a file may hold falls in the 2290s).
  std::string_view text() const { return {text_, sizeof text_}; }

 private:
  static constexpr int kDaysOfEveryMonth = 28;
  // Days from the first Saturday: half-week 2n is the Saturday n weeks on, 2n + 1 the
  // Wednesday after it.
  static int dayOfHalfWeek(int halfWeek) {
    const auto h = static_cast<unsigned>(halfWeek);  // never negative
    return static_cast<int>(7 * (h >> 1) + 4 * (h & 1));
  }
  static void putTwoDigits(char* at, int value) {
    at[0] = static_cast<char>('0' + value / 10);
    at[1] = static_cast<char>('0' + value % 10);
  }

  int index_ = 0;
  int halfWeek_ = 0;
  int day_ = 0;
  int month_ = 0;
  int year_ = 0;
  Date saturday_ = ArchiveEpoch;
  int saturdayHalfWeek_ = 0;
  char text_[10] = {'0', '0', '0', '0', '-', '0', '0', '-', '0', '0'};
};

// A line of exactly the expected date and seven distinct numbers 1..49 of one or two
// digits, with nothing around them, read into `record`. False for any other line, which
// parseDrawLine then judges: it accepts every line this one does, the same way.
bool readCommonLine(std::string_view line, std::string_view expectedDate, DrawRecord& record) {
  if (line.size() < kShortestDrawLine || line.size() > kLongestDrawLine ||
      std::memcmp(line.data(), expectedDate.data(), kDateLength) != 0)
    return false;
  const char* p = line.data() + kDateLength;
  const char* const end = line.data() + line.size();
  std::uint64_t seen = 0;
  for (std::uint8_t& number : record.numbers) {
    if (end - p < 2 || p[0] != ',') return false;
    unsigned value = static_cast<unsigned char>(p[1]) - unsigned{'0'};
    const unsigned second = end - p > 2 ? static_cast<unsigned char>(p[2]) - unsigned{'0'} : 10;
    if (value > 9) return false;
    if (second <= 9) {
      value = value * 10 + second;
      p += 3;
    } else {
      p += 2;
    }
    const std::uint64_t bit = std::uint64_t{1} << (value & 63);
    if (value - 1 >= unsigned{kHighestNumber} || (seen & bit) != 0) return false;
    seen |= bit;
    number = static_cast<std::uint8_t>(value);
  }
  return p == end;
}

std::optional<std::string> dateReason(std::string_view field, std::string_view expected) {
  if (!readIsoDate(field)) return quoted(field) + " is not a date of the form YYYY-MM-DD";
  if (field == expected) return std::nullopt;
  return "expected " + std::string(expected) + " but found " + std::string(field);
}

// One draw line of text; the reason it is not one, if any.
std::optional<std::string> parseDrawLine(std::string_view line, std::string_view expected,
                                         DrawRecord& record) {
  CsvFields fields(CsvFields::Quotes::Plain);
  fields.split(line);
  if (fields.size() != kFieldCount)
    return "expected 8 fields (a date and seven numbers) but found " +
           std::to_string(fields.size());
  if (auto reason = dateReason(fields[0], expected)) return reason;
  std::array<bool, kHighestNumber + 1> seen{};
  for (int j = 1; j <= kNumbersPerDraw; ++j) {
    std::uint8_t& number = record.at(j);
    if (auto reason = parseLotteryNumber(fields[static_cast<size_t>(j)], number)) return reason;
    if (seen[number]) return std::to_string(number) + " appears twice";
    seen[number] = true;
  }
  return std::nullopt;
}

ParsedDraws failure(int line, std::string reason) {
  return ParsedDraws{{}, DrawsFileError{line, std::move(reason)}};
}

void appendNumber(std::string& text, int value) {
  char digits[16];
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  text.append(digits, static_cast<size_t>(end - digits));
}

}  // namespace

std::optional<std::string> parseLotteryNumber(std::string_view field, std::uint8_t& number) {
  if (field.empty()) return "a number is missing";
  int value = 0;
  for (char ch : field) {
    if (ch < '0' || ch > '9') return quoted(field) + " is not a number";
    if (value <= kHighestNumber) value = value * 10 + (ch - '0');
  }
  if (value < 1 || value > kHighestNumber)
    return std::string(field.substr(0, kLongestShown)) + " is not a number from 1 to 49";
  number = static_cast<std::uint8_t>(value);
  return std::nullopt;
}

std::string quoted(std::string_view text) {
  std::string shown(text.substr(0, kLongestShown));
  if (text.size() > kLongestShown) shown += "...";
  return "\"" + shown + "\"";
}

std::optional<std::string> nonTextReason(std::string_view line) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (char ch : line) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte == '\t' || (byte >= 0x20 && byte < 0x7F)) continue;
    return std::string("the line holds the byte 0x") + kHex[byte >> 4] + kHex[byte & 0xF] +
           ", which is not text";
  }
  return std::nullopt;
}

ValueLines::ValueLines(std::string_view text, std::string_view header)
    : lines_(text), header_(header) {
  if (lines_.empty()) error_ = DrawsFileError{1, "the file is empty"};
}

ValueLines::Judged ValueLines::judge(std::string_view line) {
  const int lineNumber = lines_.number();
  if (lineNumber > 1 && trimBlanks(line).empty()) {
    if (firstBlankLine_ == 0) firstBlankLine_ = lineNumber;
    return Judged::Skipped;
  }
  if (firstBlankLine_ != 0) {
    error_ = DrawsFileError{firstBlankLine_, "the line is empty"};
    return Judged::Fault;
  }
  if (lineNumber > 1) return Judged::ValueLine;
  if (auto reason = nonTextReason(line)) {
    error_ = DrawsFileError{1, *reason};
    return Judged::Fault;
  }
  if (line != header_) {
    error_ = DrawsFileError{
        1, "expected the header " + std::string(header_) + " but found " + quoted(line)};
    return Judged::Fault;
  }
  return Judged::Skipped;
}

ParsedDraws parseDrawsFile(std::string_view text) {
  ParsedDraws parsed;
  parsed.records.reserve(
      std::min(text.size() / (kShortestDrawLine + 1) + 1, size_t{kMaxArchiveCount}));
  ValueLines lines(text, kDrawsFileHeader);
  ScheduleDates dates;
  std::string_view line;
  while (lines.next(line)) {
    dates.next();
    const std::string_view expected = dates.text();
    DrawRecord& record = parsed.records.emplace_back();
    const bool roomLeft = parsed.records.size() <= size_t{kMaxArchiveCount};
    if (roomLeft && readCommonLine(line, expected, record)) continue;
    std::optional<std::string> reason = nonTextReason(line);
    if (!reason && !roomLeft)
      reason = "the file holds more than " + std::to_string(kMaxArchiveCount) + " draws";
    if (!reason) reason = parseDrawLine(line, expected, record);
    if (reason) return failure(lines.number(), std::move(*reason));
  }
  if (lines.error()) return failure(lines.error()->line, lines.error()->reason);
  const int count = static_cast<int>(parsed.records.size());
  if (count < kBuiltInArchiveCount)
    return failure(count + 2, "the file ends after " + std::to_string(count) +
                                       " draws, but it must hold at least the " +
                                       std::to_string(kBuiltInArchiveCount) +
                                       " draws of the built-in history");
  return parsed;
}

std::string serializeDrawsFile(const std::vector<DrawRecord>& records) {
  std::string text;
  text.reserve(kDrawsFileHeader.size() + 1 + records.size() * (kLongestDrawLine + 1));
  text += kDrawsFileHeader;
  text += '\n';
  ScheduleDates dates;
  for (const DrawRecord& record : records) {
    dates.next();
    text += dates.text();
    for (auto n : record.numbers) {
      text += ',';
      appendNumber(text, n);
    }
    text += '\n';
  }
  return text;
}

std::string archiveDrawDate(int index) {
  return isoDate(dateOfArchiveDraw(index));
}

}  // namespace kv::core
